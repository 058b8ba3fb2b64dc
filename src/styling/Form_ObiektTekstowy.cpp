/*
 * Builds the text window: a toolbar with font, size, style and alignment buttons, colour and
 * properties buttons, and a padding spin, above a plain-text edit. Its actions belong to the
 * window and are found again by object name through Akcja. Every control's change goes to Zmiana
 * under a property name; the 100 ms single-shot timer then runs ZapiszDane, and the 5 s history
 * timer runs ZglosZmiany. Pokaz and Aktualizuj first write any pending change to the old text,
 * then take the new nodes and reload the controls. Activation mutes the beep; deactivation writes
 * what is pending and closes the history run.
 */
#include "styling/Form_ObiektTekstowy.h"

#include "app/ikony/Ikony.h"
#include "editor/Kanal.h"
#include "shared/IniFile.h"
#include "shared/ui/PolozenieOkna.h"
#include "shared/ui/Sygnal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TForm_ObiektTekstowy::TForm_ObiektTekstowy(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , timerZapiszDane_(new QTimer(this))
    , timerZapiszDoHistorii_(new QTimer(this))
{
    setObjectName(QStringLiteral("Form_ObiektTekstowy"));
    setWindowTitle(QStringLiteral("Obiekt Tekstowy"));
    UtworzAkcje();

    tekst_ = new QTextEdit(this);
    tekst_->setObjectName(QStringLiteral("RichEdit1"));
    tekst_->setAcceptRichText(false); // pasted text arrives plain
    tekst_->setLineWrapMode(QTextEdit::NoWrap);
    tekst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    tekst_->setFont(font);
    tekst_->installEventFilter(this);
    // The menu holds the window's own Cut, Copy and Paste actions, and their enabled state is
    // refreshed just before it opens.
    tekst_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tekst_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        UstawDostepnosc();
        QMenu menu(this);
        menu.addActions({ Akcja("aWytnij"), Akcja("aKopiuj"), Akcja("aWklej") });
        menu.exec(tekst_->viewport()->mapToGlobal(p));
    });

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(UtworzPasek());
    uklad->addWidget(tekst_, 1);
    resize(460, 200);

    timerZapiszDane_->setObjectName(QStringLiteral("TimerZapiszDane"));
    timerZapiszDane_->setSingleShot(true);
    timerZapiszDane_->setInterval(100);
    connect(timerZapiszDane_, &QTimer::timeout, this, &TForm_ObiektTekstowy::ZapiszDane);
    timerZapiszDoHistorii_->setObjectName(QStringLiteral("TimerZapiszDoHistorii"));
    timerZapiszDoHistorii_->setInterval(5000);
    // A repeating timer stopped in its own handler fires once per start. ZapiszHistorie starts it
    // only when it is not running, so the 5 s count from the first change of a run, not the last.
    connect(timerZapiszDoHistorii_, &QTimer::timeout, this, [this] {
        timerZapiszDoHistorii_->stop();
        ZglosZmiany();
    });

    PolaczZmiany();
    connect(tekst_, &QTextEdit::selectionChanged, this, &TForm_ObiektTekstowy::UstawDostepnosc);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TForm_ObiektTekstowy::UstawDostepnosc);
    // With no nodes yet, the load clears and disables every control.
    WczytajTekst();
}

TForm_ObiektTekstowy::~TForm_ObiektTekstowy()
{
    // Gone while active, it would never hear of its deactivation.
    if (isActiveWindow())
        TSygnal::Wycisz(false);
}

QAction* TForm_ObiektTekstowy::NowaAkcja(const QString& nazwa, const QString& tekst, const QKeySequence& skrot,
                                         bool zaznaczana)
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(nazwa);
    a->setShortcut(skrot);
    // The window's own keys; the main window's stay its own.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    a->setCheckable(zaznaczana);
    // Added to the window so its WidgetWithChildrenShortcut keys work while focus is in any child.
    addAction(a);
    return a;
}

QAction* TForm_ObiektTekstowy::Akcja(const QString& nazwa) const
{
    // Null for an unknown name; callers use the result directly, so names must match those given
    // in UtworzAkcje.
    return findChild<QAction*>(nazwa, Qt::FindDirectChildrenOnly);
}

void TForm_ObiektTekstowy::UtworzAkcje()
{
    // All three style buttons report FontStyle; the write reads all three checks together.
    const auto styl = [this] { Zmiana(FontStyle); };
    connect(NowaAkcja("aBold", "Pogrubienie", Qt::CTRL | Qt::Key_B, true), &QAction::triggered, this, styl);
    connect(NowaAkcja("aItalic", "Pochylenie", Qt::CTRL | Qt::Key_I, true), &QAction::triggered, this, styl);
    connect(NowaAkcja("aUnderline", "Podkreślenie", Qt::CTRL | Qt::Key_U, true), &QAction::triggered, this, styl);
    const struct {
        const char* Nazwa;
        const char* Tekst;
        QKeyCombination Skrot;
    } wyrownania[] = { { "aDoLewej", "Do lewej", Qt::CTRL | Qt::Key_L },
                       { "aDoSrodka", "Do środka", Qt::CTRL | Qt::Key_E },
                       { "aDoPrawej", "Do prawej", Qt::CTRL | Qt::Key_R } };
    // The index is the stored alignment: 0 left, 1 centre, 2 right. UstawWyrownanie unchecks the
    // other two, so the three act as one group.
    for (int i = 0; i < 3; ++i)
        connect(NowaAkcja(wyrownania[i].Nazwa, QString::fromUtf8(wyrownania[i].Tekst), wyrownania[i].Skrot, true),
                &QAction::triggered, this, [this, i] {
                    UstawWyrownanie(i);
                    Zmiana(TextAlign);
                });
    connect(NowaAkcja("aKolor", "Kolor czcionki", {}, false), &QAction::triggered, this,
            &TForm_ObiektTekstowy::aKolorExecute);
    connect(NowaAkcja("aWlasciw", "Właściwości obiektu", {}, false), &QAction::triggered, this,
            &TForm_ObiektTekstowy::aWlasciwExecute);
    connect(NowaAkcja("aWytnij", "Wytnij", QKeySequence::Cut, false), &QAction::triggered, this,
            [this] { tekst_->cut(); });
    connect(NowaAkcja("aKopiuj", "Kopiuj", QKeySequence::Copy, false), &QAction::triggered, this,
            [this] { tekst_->copy(); });
    connect(NowaAkcja("aWklej", "Wklej", QKeySequence::Paste, false), &QAction::triggered, this,
            [this] { tekst_->paste(); });
    connect(NowaAkcja("aKlawiszESC", QString(), Qt::Key_Escape, false), &QAction::triggered, this, &QWidget::hide);
}

QWidget* TForm_ObiektTekstowy::UtworzPasek()
{
    auto* pasek = new QWidget(this);
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    czcionka_ = new QFontComboBox(pasek);
    czcionka_->setObjectName(QStringLiteral("AdvFontSelector1"));
    czcionka_->setFontFilters(QFontComboBox::AllFonts);
    czcionka_->setMaxVisibleItems(16);
    czcionka_->setEditable(false);
    uklad->addWidget(czcionka_, 1);
    // One decimal with steps of 0.1, from 0 to 10000, for both the size and the padding.
    const auto spin = [pasek, uklad](const char* nazwa, const char* podpowiedz) {
        auto* s = new QDoubleSpinBox(pasek);
        s->setObjectName(QString::fromLatin1(nazwa));
        s->setToolTip(QString::fromUtf8(podpowiedz));
        s->setDecimals(1);
        s->setSingleStep(0.1);
        s->setRange(0.0, 10000.0);
        uklad->addWidget(s);
        return s;
    };
    rozmiar_ = spin("AdvSpinEdit1", "Rozmiar czcionki");
    const auto przycisk = [this, pasek, uklad](const char* akcja) {
        auto* b = new QToolButton(pasek);
        b->setDefaultAction(Akcja(QString::fromLatin1(akcja)));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        uklad->addWidget(b);
        return b;
    };
    // The icon is set before the button takes the action as its default, so the button shows it.
    for (const char* a : { "aBold", "aItalic", "aUnderline", "aDoLewej", "aDoSrodka", "aDoPrawej" }) {
        Akcja(QString::fromLatin1(a))->setIcon(IkonaAkcji(QString::fromLatin1(a)));
        przycisk(a);
    }
    btnFontColor_ = przycisk("aKolor");
    btnFontColor_->setObjectName(QStringLiteral("btnFontColor"));
    // PokazKolorCzcionki draws the colour swatch at this icon size.
    btnFontColor_->setIconSize(QSize(20, 14));
    Akcja("aWlasciw")->setIcon(IkonaAkcji(QStringLiteral("aWlasciwosci")));
    przycisk("aWlasciw");
    margines_ = spin("AdvSpinEdit2", "Margines wewnętrzny");
    return pasek;
}

void TForm_ObiektTekstowy::PolaczZmiany()
{
    connect(czcionka_, &QFontComboBox::currentFontChanged, this, [this] { Zmiana(FontName); });
    connect(rozmiar_, &QDoubleSpinBox::valueChanged, this, [this] { Zmiana(FontSize); });
    connect(margines_, &QDoubleSpinBox::valueChanged, this, [this] { Zmiana(TextPadding); });
    connect(tekst_, &QTextEdit::textChanged, this, [this] { Zmiana(Text); });
}

void TForm_ObiektTekstowy::BlokujZmiany(bool blokuj)
{
    // The document is blocked as well as the edit, so setPlainText during a load raises no Text
    // change.
    for (QObject* o : std::initializer_list<QObject*> { czcionka_, rozmiar_, margines_, tekst_->document() })
        o->blockSignals(blokuj);
    tekst_->blockSignals(blokuj);
}

void TForm_ObiektTekstowy::Pokaz(const TListaWezlow& wezly, TWywolanie wywolanie)
{
    // Written while edytowany_ still points at the old text, so the pending change lands there.
    ZapiszZalegle();
    wezly_ = wezly;
    wywolanie_ = std::move(wywolanie);
    // Cleared so the first change on the new text starts a new run; a history timer still running
    // reports for the old text first.
    wlasciwoscHistorii_.clear();
    // Lets ZapiszUstawienia store the placement of a window that has been shown.
    pokazane_ = true;
    show();
    WczytajTekst();
    tekst_->setFocus();
}

void TForm_ObiektTekstowy::Aktualizuj(const TListaWezlow& wezly)
{
    // A hidden window ignores selection changes; Pokaz reloads when it opens.
    if (!isVisible())
        return;
    ZapiszZalegle();
    wezly_ = wezly;
    wlasciwoscHistorii_.clear();
    WczytajTekst();
}

void TForm_ObiektTekstowy::NaWierzch()
{
    raise();
    activateWindow();
    tekst_->setFocus();
}

void TForm_ObiektTekstowy::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Letters the edit refuses would beep at every key.
    TSygnal::Wycisz(isActiveWindow());
    if (isActiveWindow()) {
        // On activation nothing is written; the editor is only told to switch its components off.
        Wyslij(Kanal::KomponentyOnOff, Kanal::Wylacz);
        return;
    }
    // The click that took the focus away may act on the text next (the
    // text tool drops a text it finds empty): the letters go in first.
    ZapiszZalegle();
    // An empty property reports a history run still waiting at once and leaves the timer stopped.
    ZapiszHistorie(QString());
}

bool TForm_ObiektTekstowy::eventFilter(QObject* obiekt, QEvent* event)
{
    // A key without Ctrl or Alt typed in the text is the text's, whatever
    // single-key shortcut (tools, page keys) the main window binds to it.
    if (obiekt == tekst_ && event->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Shift does not count, so Shift+A stays a letter in the text.
        const auto modyfikatory = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Escape is left out so the window's Escape action can still hide it.
        if (modyfikatory == Qt::NoModifier && k->key() != Qt::Key_Escape) {
            // An accepted ShortcutOverride makes Qt deliver the key to the edit as a key press
            // instead of running the shortcut.
            k->accept();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, event);
}

void TForm_ObiektTekstowy::closeEvent(QCloseEvent* event)
{
    // Closing writes a change still waiting, as deactivation does.
    ZapiszZalegle();
    QWidget::closeEvent(event);
}

void TForm_ObiektTekstowy::Wyslij(const QString& polecenie, const QString& p1, const QString& p2) const
{
    // Before the first Pokaz there is no callback and commands are dropped.
    if (wywolanie_)
        wywolanie_(polecenie, p1, p2);
}

void TForm_ObiektTekstowy::WczytajUstawienia(const TIniFile& ini)
{
    // Without a stored place the desktop places the window when it opens.
    if (ini.ValueExists(metaObject()->className(), QStringLiteral("OdLewej")))
        TDMPolozenieOkna::LoadWindowPlacement(ini, *this, true, false);
}

void TForm_ObiektTekstowy::ZapiszUstawienia(TIniFile& ini) const
{
    // A window never shown and never moved stores no placement, so the desktop keeps placing it.
    if (pokazane_ || testAttribute(Qt::WA_Moved))
        TDMPolozenieOkna::SaveWindowPlacement(ini, *this, true, false);
}
