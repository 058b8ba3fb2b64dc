/*
 * Builds the properties tool window and its plumbing: three tabs (two colour frames and a line
 * page), a 100 ms single-shot save timer for the line page, Escape handling, and loading and
 * saving of settings. Pokaz binds the node list and the editor callback, passes both to the colour
 * frames and loads the line summary. Aktualizuj takes a new node list and refreshes only the
 * current tab; the other tabs catch up through currentChanged when the user switches to them.
 * Before either call replaces wezly_, a pending line change is first written to the nodes it was
 * made on. Commands reach the editor only through the stored callback, so nothing is sent before
 * the first Pokaz.
 */
#include "styling/Form_Wlasciwosci.h"

#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "shared/IniFile.h"
#include "styling/FrmKolor.h"
#include "styling/PolaLinii.h"
#include "styling/WezlyStylu.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Settings section for the window position and the chosen tab; each colour frame keeps its own
// section named after its object name.
const QString Sekcja = QStringLiteral("TForm_Wlasciwosci");

} // namespace

TForm_Wlasciwosci::TForm_Wlasciwosci(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , zakladki_(new QTabWidget(this))
    , frmWypelnienie_(new TFrmKolor(QStringLiteral("FrmKolorWypelnienie")))
    , frmKontur_(new TFrmKolor(QStringLiteral("FrmKolorKontur")))
    , timerZapiszDane_(new QTimer(this))
{
    setObjectName(QStringLiteral("Form_Wlasciwosci"));
    setWindowTitle(QStringLiteral("Właściwości obiektu"));
    zakladki_->setObjectName(QStringLiteral("AdvOfficePager1"));
    zakladki_->addTab(frmWypelnienie_, QStringLiteral("Wypełnienie"));
    zakladki_->addTab(frmKontur_, QStringLiteral("Kontur"));
    zakladki_->addTab(UtworzZakladkeLinii(), QStringLiteral("Linia"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(zakladki_);
    // Aktualizuj refreshes only the visible tab, so a tab that becomes current must reread wezly_
    // here.
    connect(zakladki_, &QTabWidget::currentChanged, this, &TForm_Wlasciwosci::OdswiezZakladke);

    timerZapiszDane_->setObjectName(QStringLiteral("TimerZapiszDane"));
    // Each Zmiana restarts this single-shot timer, so spinning the width through 1.0, 1.1 and 1.2
    // within 100 ms leads to a single ZapiszDane with 1.2.
    timerZapiszDane_->setSingleShot(true);
    timerZapiszDane_->setInterval(100);
    connect(timerZapiszDane_, &QTimer::timeout, this, &TForm_Wlasciwosci::ZapiszDane);

    adjustSize();
}

// Stores the three editors in grubosc_, styl_ and zamknieta_. ZbudujStyle and PokazDane
// dereference these pointers, so this must run in the constructor before either of them.
QWidget* TForm_Wlasciwosci::UtworzZakladkeLinii()
{
    auto* strona = new QWidget;
    grubosc_ = new QDoubleSpinBox(strona);
    grubosc_->setObjectName(QStringLiteral("AdvSpinEdit1"));
    grubosc_->setDecimals(2);
    grubosc_->setSingleStep(0.1);
    // Values are held to 0–1000, so a larger average width is shown clamped to 1000.
    grubosc_->setRange(0.0, 1000.0);
    auto* styl = new TListaStylow(strona);
    styl->setObjectName(QStringLiteral("AdvTreeComboBox1"));
    // Matches the 100×10 dash samples drawn in ZbudujStyle.
    styl->setIconSize(QSize(100, 10));
    styl_ = styl;
    zamknieta_ = new TPoleZamkniecia(QStringLiteral("Zamknięta"), strona);
    zamknieta_->setObjectName(QStringLiteral("CheckBox1"));
    zamknieta_->setTristate(true);
    // Stays partly checked until WczytajDane sets the real state.
    zamknieta_->setCheckState(Qt::PartiallyChecked);
    auto* uklad = new QFormLayout(strona);
    uklad->addRow(QStringLiteral("Grubość:"), grubosc_);
    uklad->addRow(QStringLiteral("Styl:"), styl_);
    uklad->addRow(QString(), zamknieta_);

    // Each handler only records which property changed and restarts the timer; the node write
    // happens later in ZapiszDane.
    connect(grubosc_, &QDoubleSpinBox::valueChanged, this, [this] { Zmiana(WezlyStylu::PenWidth); });
    connect(styl, &TListaStylow::Zamknieto, this, [this] { Zmiana(WezlyStylu::PenDashStyle); });
    connect(styl, &QComboBox::activated, this, [this] { Zmiana(WezlyStylu::PenDashStyle); });
    // clicked fires only on user action, not on the setCheckState calls made in PokazDane.
    connect(zamknieta_, &QCheckBox::clicked, this, [this] { Zmiana(WezlyStylu::LineClosed); });
    return strona;
}

// The order matters: a pending change is flushed to the old nodes before wezly_ and the callback
// are replaced. pokazane_ lets ZapiszUstawienia store the position later.
void TForm_Wlasciwosci::Pokaz(const TListaWezlow& wezly, TWywolanie wywolanie)
{
    ZapiszZalegle();
    wezly_ = wezly;
    wywolanie_ = std::move(wywolanie);
    ZbudujStyle();
    pokazane_ = true;
    show();
    NaWierzch();
    // The fill frame edits Schemat::Fill with the hatch panel; the outline frame edits the pen
    // colour without it.
    frmWypelnienie_->Inicjuj(wezly_, Schemat::Fill, wywolanie_, true);
    frmKontur_->Inicjuj(wezly_, WezlyStylu::PenColor, wywolanie_, false);
    WczytajDane();
}

void TForm_Wlasciwosci::Aktualizuj(const TListaWezlow& wezly)
{
    ZapiszZalegle();
    wezly_ = wezly;
    // While hidden, only the list is stored; the next Pokaz or tab switch reads it.
    if (isVisible())
        OdswiezZakladke();
}

void TForm_Wlasciwosci::ZapiszZalegle()
{
    // A change still waiting belongs to the objects it was made on.
    if (timerZapiszDane_->isActive())
        ZapiszDane();
}

void TForm_Wlasciwosci::NaWierzch()
{
    raise();
    activateWindow();
}

void TForm_Wlasciwosci::OdswiezZakladke()
{
    // A hidden window skips refreshing; Pokaz rereads everything when it is shown.
    if (!isVisible())
        return;
    switch (zakladki_->currentIndex()) {
    case zakWypelnienie: frmWypelnienie_->Odswiez(wezly_); break;
    case zakKontur: frmKontur_->Odswiez(wezly_); break;
    // The line tab, index 2.
    default: WczytajDane(); break;
    }
}

void TForm_Wlasciwosci::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Sends KomponentyOnOff with Wylacz each time this window becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Wyslij(Kanal::KomponentyOnOff, Kanal::Wylacz);
}

void TForm_Wlasciwosci::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape hides the window; Escape with any modifier goes to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        aKlawiszESCExecute();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm_Wlasciwosci::aKlawiszESCExecute()
{
    // Hiding leaves a running save timer alone, so a pending change is still written.
    hide();
}

void TForm_Wlasciwosci::Wyslij(const QString& polecenie, const QString& p1, const QString& p2) const
{
    // Before the first Pokaz there is no callback and commands are dropped.
    if (wywolanie_)
        wywolanie_(polecenie, p1, p2);
}

void TForm_Wlasciwosci::WczytajUstawienia(const TIniFile& ini)
{
    // Without a stored place the desktop places the window when it opens.
    const QString lewa = QStringLiteral("OdLewej");
    const QString gora = QStringLiteral("OdGory");
    // If only one coordinate is stored, the other keeps the current value; for example,
    // OdLewej=200 alone gives move(200, y()).
    if (ini.ValueExists(Sekcja, lewa) || ini.ValueExists(Sekcja, gora))
        move(ini.ReadInteger(Sekcja, lewa, x()), ini.ReadInteger(Sekcja, gora, y()));
    // A stored tab out of range is clamped: 7 gives the line tab and -1 gives the fill tab.
    zakladki_->setCurrentIndex(std::clamp(ini.ReadInteger(Sekcja, QStringLiteral("DefTab"), 0), 0, int(zakLinia)));
    frmWypelnienie_->WczytajUstawienia(ini);
    frmKontur_->WczytajUstawienia(ini);
}

void TForm_Wlasciwosci::ZapiszUstawienia(TIniFile& ini) const
{
    // A window never shown nor placed has no place of its own to keep.
    if (pokazane_ || testAttribute(Qt::WA_Moved)) {
        ini.WriteInteger(Sekcja, QStringLiteral("OdLewej"), x());
        ini.WriteInteger(Sekcja, QStringLiteral("OdGory"), y());
    }
    // The tab is always written, even for a window that was never shown.
    ini.WriteInteger(Sekcja, QStringLiteral("DefTab"), zakladki_->currentIndex());
    frmWypelnienie_->ZapiszUstawienia(ini);
    frmKontur_->ZapiszUstawienia(ini);
}
