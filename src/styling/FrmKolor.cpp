/*
 * Implements the colour frame: a colour editor with an optional hatch panel below it, bound by
 * Inicjuj to a node list, a property name and the editor callback. Each edit from TEdytorKoloru
 * restarts a 100 ms single-shot timer, and its timeout runs ZapiszKolor to write the colour into
 * the nodes; the hatch panel has a second timer with its own writer. Inicjuj and Odswiez first
 * flush any pending write to the old nodes, then reread the average colour and reset which
 * controls are enabled. Each colour write ends with UstawDefWartosc and four commands sent through
 * the callback.
 */
#include "styling/FrmKolor.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "render/GDIPodglady.h"
#include "shared/IniFile.h"
#include "shared/Kodeki.h"
#include "styling/EdytorKoloru.h"
#include "styling/Form_Kolor.h"
#include "styling/WezlyStylu.h"
#include "styling/WyborDeseniu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This key sits inside the section named by objectName(), so the fill and outline frames keep
// separate pages.
const QString KluczStrony = QStringLiteral("DefTab");
// A node without the property reads as fully transparent black.
const QString BrakWlasciwosci = QStringLiteral("00000000");
constexpr int CzasZapisu = 100;
const QSize RozmiarPrzyciskuKoloru(26, 18);

// Both timers are single-shot at 100 ms; restarting one on each change delays the write until 100
// ms after the last change.
QTimer* UtworzTimer(const QString& nazwa, QObject* wlasciciel)
{
    auto* timer = new QTimer(wlasciciel);
    timer->setObjectName(nazwa);
    timer->setSingleShot(true);
    timer->setInterval(CzasZapisu);
    return timer;
}

} // namespace

// The hatch panel is built hidden inside the editor's bottom bar, and Inicjuj shows it only when
// desen is true.
TFrmKolor::TFrmKolor(const QString& nazwa, QWidget* parent)
    : QWidget(parent)
    , edytor_(new TEdytorKoloru(TEdytorKoloru::TRodzaj::Ramka, this))
    , panelDeseniu_(new QWidget(this))
    , wyborDeseniu_(new TWyborDeseniu(panelDeseniu_))
    , btnDesenKolor_(new QToolButton(panelDeseniu_))
    , timerZapiszDane_(UtworzTimer(QStringLiteral("TimerZapiszDane"), this))
    , timerZapiszDaneDesen_(UtworzTimer(QStringLiteral("TimerZapiszDaneDesen"), this))
{
    setObjectName(nazwa);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(edytor_);
    uklad->addStretch();

    btnDesenKolor_->setObjectName(QStringLiteral("btnDesenKolor"));
    btnDesenKolor_->setToolTip(QStringLiteral("Kolor"));
    btnDesenKolor_->setIconSize(RozmiarPrzyciskuKoloru);
    auto* ukladDeseniu = new QHBoxLayout(panelDeseniu_);
    ukladDeseniu->setContentsMargins(0, 0, 0, 0);
    ukladDeseniu->addWidget(new QLabel(QStringLiteral("Deseń:"), panelDeseniu_));
    ukladDeseniu->addWidget(wyborDeseniu_);
    ukladDeseniu->addWidget(btnDesenKolor_);
    edytor_->DolnyPasek()->addWidget(panelDeseniu_);
    panelDeseniu_->hide();

    // qOverload picks the no-argument start(), so each change restarts the timer with its 100 ms
    // interval.
    connect(edytor_, &TEdytorKoloru::Zmieniono, timerZapiszDane_, qOverload<>(&QTimer::start));
    connect(timerZapiszDane_, &QTimer::timeout, this, &TFrmKolor::ZapiszKolor);
    connect(timerZapiszDaneDesen_, &QTimer::timeout, this, &TFrmKolor::ZapiszDesen);
    connect(wyborDeseniu_, &TWyborDeseniu::Wybrano, this, &TFrmKolor::AOToolSelector1_OnSelect);
    connect(btnDesenKolor_, &QToolButton::clicked, this, &TFrmKolor::btnDesenKolor_OnClick);
    // With no nodes yet the frame starts disabled.
    UstawWlaczenie();
}

Colour TFrmKolor::Kolor() const
{
    return edytor_->Kolor();
}

void TFrmKolor::Inicjuj(const TListaWezlow& wezly, const QString& wlasciwosc, TWywolanie wywolanie, bool desen)
{
    // A pending write goes to the nodes and property it was made for before both are replaced.
    ZapiszZalegle();
    wezly_ = wezly;
    wlasciwosc_ = wlasciwosc;
    wywolanie_ = std::move(wywolanie);
    desen_ = desen;
    edytor_->ResetObrazow();
    panelDeseniu_->setVisible(desen_);
    // Hatch items are built only for a frame that shows the hatch panel.
    if (desen_)
        wyborDeseniu_->ZbudujElementy();
    WczytajKolor();
    UstawWlaczenie();
}

void TFrmKolor::Odswiez(const TListaWezlow& wezly)
{
    ZapiszZalegle();
    wezly_ = wezly;
    edytor_->ResetObrazow();
    WczytajKolor();
    UstawWlaczenie();
}

void TFrmKolor::ZapiszZalegle()
{
    // Each timer is stopped before its writer runs, so the write cannot happen a second time on
    // timeout.
    if (timerZapiszDane_->isActive()) {
        timerZapiszDane_->stop();
        ZapiszKolor();
    }
    if (timerZapiszDaneDesen_->isActive()) {
        timerZapiszDaneDesen_->stop();
        ZapiszDesen();
    }
}

void TFrmKolor::WczytajUstawienia(const TIniFile& ini)
{
    // With no stored page, page 0 is used.
    edytor_->UstawStrone(ini.ReadInteger(objectName(), KluczStrony, 0));
}

void TFrmKolor::ZapiszUstawienia(TIniFile& ini) const
{
    ini.WriteInteger(objectName(), KluczStrony, edytor_->Strona());
}

void TFrmKolor::WczytajKolor()
{
    WezlyStylu::TSredniaKolorow srednia;
    WezlyStylu::KazdyKsztalt(wezly_, [&](const QDomNode& w) {
        // PenColor is read from the pen; any other property is read as an attribute, and a node
        // lacking it adds transparent black to the average.
        srednia.Dodaj(wlasciwosc_ == WezlyStylu::PenColor ? TFunXML::ReadPen(w, Schemat::Pen).Color
                                                          : TFunXML::ReadColor(w, wlasciwosc_, BrakWlasciwosci));
    });
    edytor_->UstawKolor(srednia.Srednia());
    // The hatch is read after the colour, on every load and refresh.
    if (desen_)
        WczytajDesen();
}

void TFrmKolor::ZapiszKolor()
{
    timerZapiszDane_->stop();
    if (wezly_.isEmpty())
        return;
    const Colour kolor = Kolor();
    WezlyStylu::KazdyWezel(wezly_, [&](const QDomNode& w) {
        // For PenColor the whole pen is rewritten with only its colour changed, which keeps the
        // width and dash style. Other properties are set only on nodes that already carry the
        // attribute and are never added.
        if (wlasciwosc_ == WezlyStylu::PenColor && TFunXML::HasAttributeNamed(w, Schemat::Pen)) {
            TPenDesc pioro = TFunXML::ReadPen(w, Schemat::Pen);
            pioro.Color = kolor;
            TFunXML::WritePen(w, Schemat::Pen, pioro);
        } else if (TFunXML::HasAttributeNamed(w, wlasciwosc_)) {
            w.toElement().setAttribute(wlasciwosc_, TDMKodeki::ColorToStr(kolor, true));
        }
    });
    // The colour text is sent as the default value once per save, even if no node had the
    // property.
    Wyslij(Kanal::UstawDefWartosc, wlasciwosc_, TDMKodeki::ColorToStr(kolor, true));
    Wyslij(Kanal::GenerujAktualne);
    Wyslij(Kanal::Repaint);
    Wyslij(Kanal::ZmianyNaTRUE);
    Wyslij(Kanal::BudujListeObszarow);
}

void TFrmKolor::Wyslij(const QString& polecenie, const QString& p1, const QString& p2) const
{
    if (wywolanie_)
        wywolanie_(polecenie, p1, p2);
}

void TFrmKolor::UstawWlaczenie()
{
    // The editor and the hatch selector are enabled only while the node list is non-empty.
    edytor_->UstawWlaczony(Wlaczona());
    wyborDeseniu_->setEnabled(Wlaczona());
    PokazPrzyciskKoloru();
}
