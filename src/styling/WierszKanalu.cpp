/*
 * Builds one channel row from fixed pixel offsets and turns presses, drags, held buttons and keys
 * into signals that carry a raw x, a step or a key code. The strip label and the marker frame are
 * watched through eventFilter. The - and + buttons share one single-shot timer that restarts
 * itself to repeat the step. PokazWartosc and PokazObraz are the way back in: the editor calls
 * them once it has worked out the value and drawn obraz_.
 */
#include "styling/WierszKanalu.h"

#include "styling/KanalyKoloru.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {

// Geometry of a row, left to right.
constexpr int LewaEtykiety = 4;
constexpr int SzerokoscEtykiety = 20;
constexpr int SzerokoscPrzycisku = 16;
constexpr int LewaMinusa = LewaEtykiety + SzerokoscEtykiety;
// The strip starts 2 pixels after the minus button: 4+20+16+2 = 42. The plus button follows at
// 42+130+2 = 174, the value at 194, and the row is 224 wide.
constexpr int XPaska = LewaMinusa + SzerokoscPrzycisku + 2;
constexpr int LewaPlusa = XPaska + TWierszKanalu::SzerokoscPaska + 2;
constexpr int LewaWartosci = LewaPlusa + SzerokoscPrzycisku + 4;
constexpr int SzerokoscWartosci = 28;
constexpr int SzerokoscWiersza = LewaWartosci + SzerokoscWartosci + 2;
constexpr int WysokoscWiersza = 22;
constexpr int SzerokoscZnacznika = 3;
// (22-14)/2 = 4, so the strip sits centred in the row height.
constexpr int GoraPaska = (WysokoscWiersza - TWierszKanalu::WysokoscPaska) / 2;

bool LewyPrzycisk(const QMouseEvent& e)
{
    // Tests the held-button state, which is what a move event carries.
    return e.buttons() & Qt::LeftButton;
}

bool KlawiszKanalu(int klawisz)
{
    // These are the six keys WartoscPoKlawiszu changes a value for; any other key, Tab included,
    // keeps the frame's usual handling.
    switch (klawisz) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

} // namespace

TWierszKanalu::TWierszKanalu(QChar litera, const QString& etykieta, const QString& podpowiedz, QWidget* parent)
    : QFrame(parent)
    , litera_(litera)
    , obraz_(SzerokoscPaska, WysokoscPaska)
    , pasek_(new QLabel(this))
    , znacznik_(new QFrame(this))
    , wartosc_(new QLabel(this))
    , timerPowtarzania_(new QTimer(this))
{
    const QString l(litera);
    setObjectName(l + QStringLiteral("Panel"));
    setFixedSize(SzerokoscWiersza, WysokoscWiersza);
    // The row must be able to take the focus for keyPressEvent and the focus frame in paintEvent
    // to work.
    setFocusPolicy(Qt::StrongFocus);

    auto* nazwa = new QLabel(etykieta, this);
    nazwa->setToolTip(podpowiedz);
    nazwa->setGeometry(LewaEtykiety, 0, SzerokoscEtykiety, WysokoscWiersza);

    // UtworzPrzycisk connects to timerPowtarzania_, which the initialiser list has already made.
    minus_ = UtworzPrzycisk(l + QStringLiteral("MinusButton"), QStringLiteral("−"), -1);
    minus_->setGeometry(LewaMinusa, (WysokoscWiersza - 18) / 2, SzerokoscPrzycisku, 18);

    pasek_->setObjectName(l + QStringLiteral("Image"));
    pasek_->setGeometry(XPaska, GoraPaska, SzerokoscPaska, WysokoscPaska);
    // The filter lets the row see presses and drags on the strip, which is only a label.
    pasek_->installEventFilter(this);

    auto* znacznik = static_cast<QFrame*>(znacznik_);
    znacznik->setObjectName(l + QStringLiteral("Shape"));
    znacznik->setFrameStyle(QFrame::Box | QFrame::Plain);
    znacznik->setAutoFillBackground(true);
    znacznik->setBackgroundRole(QPalette::Base);
    // The marker stands 2 pixels above and below the strip and starts at its left edge until
    // PokazWartosc moves it.
    znacznik->setGeometry(XPaska, GoraPaska - 2, SzerokoscZnacznika, WysokoscPaska + 4);
    znacznik->installEventFilter(this);
    // Kept above the strip label so it draws over it and gets the mouse where they overlap.
    znacznik->raise();

    plus_ = UtworzPrzycisk(l + QStringLiteral("PlusButton"), QStringLiteral("+"), 1);
    plus_->setGeometry(LewaPlusa, (WysokoscWiersza - 18) / 2, SzerokoscPrzycisku, 18);

    wartosc_->setObjectName(l + QStringLiteral("Value"));
    wartosc_->setGeometry(LewaWartosci, 0, SzerokoscWartosci, WysokoscWiersza);
    wartosc_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    timerPowtarzania_->setObjectName(l + QStringLiteral("TimerPowtarzania"));
    // Single-shot: the first timeout comes after PauzaPowtarzania, and each timeout restarts the
    // timer at OdstepPowtarzania.
    timerPowtarzania_->setSingleShot(true);
    connect(timerPowtarzania_, &QTimer::timeout, this, [this] {
        emit Krokiem(krokPowtarzania_);
        timerPowtarzania_->start(OdstepPowtarzania);
    });
    // The strip shows transparent until the editor draws obraz_ and calls PokazObraz.
    WyczyscObraz();
}

QToolButton* TWierszKanalu::UtworzPrzycisk(const QString& nazwa, const QString& tekst, int krok)
{
    auto* przycisk = new QToolButton(this);
    przycisk->setObjectName(nazwa);
    przycisk->setText(tekst);
    przycisk->setAutoRaise(true);
    // A click on a button leaves the keyboard focus where it was.
    przycisk->setFocusPolicy(Qt::NoFocus);
    przycisk->setProperty("tag", krok);
    connect(przycisk, &QToolButton::pressed, this, [this, krok] { PrzyciskWcisniety(krok); });
    // Release ends the repeat; UstawWlaczony stops it too when the row is switched off.
    connect(przycisk, &QToolButton::released, timerPowtarzania_, &QTimer::stop);
    return przycisk;
}

void TWierszKanalu::PrzyciskWcisniety(int krok)
{
    krokPowtarzania_ = krok;
    emit Krokiem(krok);
    timerPowtarzania_->start(PauzaPowtarzania);
}

int TWierszKanalu::LewaPaska() const
{
    return XPaska;
}

void TWierszKanalu::PokazObraz()
{
    // The pixmap is made from obraz_ here, so drawing into Obraz() shows only after this call.
    pasek_->setPixmap(QPixmap::fromImage(obraz_.qt()));
}

void TWierszKanalu::WyczyscObraz()
{
    obraz_.qt().fill(Qt::transparent);
    PokazObraz();
}

void TWierszKanalu::PokazWartosc(int wartosc, int maksimum)
{
    // For value 128 of 255, the offset is 128*128/255 = 64, so the marker's left edge lands at
    // 42+64 = 106.
    const int lewa = KanalyKoloru::PolozenieZnacznika(SzerokoscPaska, wartosc, maksimum, XPaska);
    znacznik_->move(lewa, znacznik_->y());
    wartosc_->setText(QString::number(wartosc));
}

void TWierszKanalu::UstawWlaczony(bool wlaczony)
{
    // A switched-off row hides the marker, and its disabled strip is passed over by eventFilter.
    znacznik_->setVisible(wlaczony);
    pasek_->setEnabled(wlaczony);
    minus_->setEnabled(wlaczony);
    plus_->setEnabled(wlaczony);
    if (!wlaczony)
        timerPowtarzania_->stop();
}

bool TWierszKanalu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const QEvent::Type typ = zdarzenie->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove)
        return QFrame::eventFilter(obiekt, zdarzenie);
    const auto& mysz = static_cast<const QMouseEvent&>(*zdarzenie);
    // x is in the coordinates of the widget that got the event: strip-relative for Paskiem,
    // marker-relative for Znacznikiem.
    const int x = int(mysz.position().x());
    if (obiekt == pasek_ && pasek_->isEnabled()) {
        // A press counts only for the left button, and a move only while it is held. Every press
        // or move on an enabled strip is consumed, even when nothing is emitted.
        if ((typ == QEvent::MouseButtonPress && mysz.button() == Qt::LeftButton) || LewyPrzycisk(mysz))
            emit Paskiem(x);
        return true;
    }
    // The marker reports only left-button drags; a plain press on it goes on to the base handler.
    if (obiekt == znacznik_ && typ == QEvent::MouseMove && LewyPrzycisk(mysz)) {
        emit Znacznikiem(x);
        return true;
    }
    return QFrame::eventFilter(obiekt, zdarzenie);
}

void TWierszKanalu::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The highlight frame is drawn only while the row has the focus; focusInEvent and
    // focusOutEvent call update so it appears and goes.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Highlight));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TWierszKanalu::keyPressEvent(QKeyEvent* event)
{
    if (!KlawiszKanalu(event->key())) {
        QFrame::keyPressEvent(event);
        return;
    }
    emit Klawiszem(event->key());
    // Accepted, so the key does not reach the parent.
    event->accept();
}

void TWierszKanalu::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void TWierszKanalu::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}
