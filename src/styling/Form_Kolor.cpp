/*
 * Wraps a window-kind colour editor in a raised frame inside a popup, places it by the caller's
 * button and turns the editor's signals into calls to the stored receiver. Every colour or page
 * change restarts one single-shot 100 ms timer, so a drag reports only once it has paused for 100
 * ms, and the timeout sends the editor's colour under the caller's name. A double-click on the
 * spectrum reports at once and closes. Hiding sends 0 and FormClose once per opening, guarded by
 * otwarte_, which PokazKolor sets. The page shown is kept under DefTab in the ini section.
 */
#include "styling/Form_Kolor.h"

#include "shared/IniFile.h"
#include "styling/EdytorKoloru.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Sekcja = QStringLiteral("TForm_Kolor");
const QString KluczStrony = QStringLiteral("DefTab");
// Pixels kept clear of the work area's right and bottom edges; the top and left edges are not
// checked.
constexpr int Margines = 2;

} // namespace

TForm_Kolor::TForm_Kolor(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , edytor_(new TEdytorKoloru(TEdytorKoloru::TRodzaj::Okno, this))
    , timerWykonajCB_(new QTimer(this))
{
    setObjectName(QStringLiteral("Form_Kolor"));
    setWindowTitle(QStringLiteral("Kolor"));
    // A popup has no title bar: a raised frame sets it off what it covers.
    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* wnetrze = new QVBoxLayout(ramka);
    wnetrze->setContentsMargins(2, 2, 2, 2);
    wnetrze->addWidget(edytor_);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);
    timerWykonajCB_->setObjectName(QStringLiteral("TimerWykonajCB"));
    timerWykonajCB_->setSingleShot(true);
    // A restart before the 100 ms run out pushes the report back, so a run of quick changes gives
    // one report.
    timerWykonajCB_->setInterval(100);
    connect(timerWykonajCB_, &QTimer::timeout, this, &TForm_Kolor::TimerWykonajCB_OnTimer);
    connect(edytor_, &TEdytorKoloru::Zmieniono, this, &TForm_Kolor::Zmiana);
    // A page switch also restarts the timer, so the receiver hears the current colour again.
    connect(edytor_, &TEdytorKoloru::ZmienionoStrone, this, &TForm_Kolor::Zmiana);
    connect(edytor_, &TEdytorKoloru::PodwojnieKliknietoSpektrum, this, &TForm_Kolor::Image2_OnDblClick);
    // Starts on the RGB page; WczytajUstawienia may pick another later.
    edytor_->UstawStrone(0);
    adjustSize();
}

// Example: anchor (900,500) 30x20, popup 200x300, area (0,0) 1024x768. Left 900+200 exceeds 1022,
// so left becomes 1024-200-2 = 822. Top 520+300 exceeds 766, so top becomes 500-300 = 200. The
// result is (822,200).
QPoint TForm_Kolor::Polozenie(const QRect& kotwica, const QSize& rozmiar, const QRect& obszarRoboczy)
{
    // Right and bottom as the edges just past the rectangles.
    const int prawaObszaru = obszarRoboczy.x() + obszarRoboczy.width();
    const int dolObszaru = obszarRoboczy.y() + obszarRoboczy.height();
    int lewa = kotwica.x();
    int gora = kotwica.y() + kotwica.height();
    if (lewa + rozmiar.width() > prawaObszaru - Margines)
        lewa = prawaObszaru - rozmiar.width() - Margines;
    if (gora + rozmiar.height() > dolObszaru - Margines)
        gora = kotwica.y() - rozmiar.height();
    return { lewa, gora };
}

void TForm_Kolor::PokazKolor(const QRect& kotwica, Colour kolor, QWidget* rodzic, TOdbiorca odbiorca,
                             const QString& nazwa)
{
    odbiorca_ = std::move(odbiorca);
    nazwa_ = nazwa;
    // Uses the screen under the anchor's centre, then the parent's screen, then the primary
    // screen; with none found the popup keeps its last place.
    QScreen* ekran = QGuiApplication::screenAt(kotwica.center());
    if (!ekran)
        ekran = rodzic ? rodzic->screen() : QGuiApplication::primaryScreen();
    // Sized before placing, so Polozenie gets the current size.
    adjustSize();
    if (ekran)
        move(Polozenie(kotwica, size(), ekran->availableGeometry()));
    edytor_->UstawKolor(kolor);
    timerWykonajCB_->start();
    otwarte_ = true;
    show();
    activateWindow();
}

void TForm_Kolor::Zmiana()
{
    timerWykonajCB_->start();
}

void TForm_Kolor::TimerWykonajCB_OnTimer()
{
    timerWykonajCB_->stop();
    Zglos(edytor_->Kolor(), nazwa_);
}

void TForm_Kolor::Image2_OnDblClick()
{
    // This report replaces the one the press before it started.
    timerWykonajCB_->stop();
    Zglos(edytor_->Kolor(), nazwa_);
    // Closing runs hideEvent while otwarte_ is still true, so the receiver gets this colour and
    // then 0 with FormClose.
    close();
}

void TForm_Kolor::Zglos(Colour kolor, const QString& nazwa) const
{
    // Before the first PokazKolor there is no receiver and reports are dropped.
    if (odbiorca_)
        odbiorca_(kolor, nazwa);
}

void TForm_Kolor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only the first hide after an opening reports; a hide with no opening before it says nothing.
    if (!otwarte_)
        return;
    otwarte_ = false;
    Zglos(0, FormClose);
}

void TForm_Kolor::WczytajUstawienia(const TIniFile& ini)
{
    // With no stored key the RGB page (0) is shown.
    edytor_->UstawStrone(ini.ReadInteger(Sekcja, KluczStrony, 0));
}

void TForm_Kolor::ZapiszUstawienia(TIniFile& ini) const
{
    ini.WriteInteger(Sekcja, KluczStrony, edytor_->Strona());
}
