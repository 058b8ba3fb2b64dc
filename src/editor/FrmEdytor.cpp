/*
 * Hosts the editor frame's lifetime and selection handling. The constructor connects the session,
 * the tool machine, the band cache and the move coalescer back to this frame, and sets up the
 * resize and text-window timers. PodlaczDokument replaces any attached document, then rebuilds the
 * rasters, hit areas, map and snap points in that order. OdlaczDokument stops pending work before
 * the session is released. Choosing a tool clears the selection through PoWyborzeNarzedzia, and
 * every selection change ends in ZmianaZaznaczenia, which tells the host and refreshes the style
 * windows. Warnings go through one replaceable message hook shared by all frames.
 */
#include "editor/FrmEdytor.h"

#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "editor/RozszerzenieWezlow.h"
#include "editor/Usuwanie.h"
#include "render/FunGDI.h"
#include "shared/ui/TDMUI.h"
#include "shared/ui/Sygnal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyleHints>

namespace {

// The default message sink: an information box titled with the application name.
void PokazWOknie(QWidget* rodzic, const QString& tekst)
{
    QMessageBox::information(rodzic, QApplication::applicationName(), tekst);
}

// The hook is a function-local static, so it is set up on first use and is the same for every
// frame.
TFrmEdytor::TPokazKomunikat& PokazKomunikat()
{
    static TFrmEdytor::TPokazKomunikat pokaz = PokazWOknie;
    return pokaz;
}

} // namespace

// The tool machine, the band cache and the move coalescer get callbacks that lead back to this
// frame, so tool changes, band drawing and coalesced mouse moves end up in PoWyborzeNarzedzia,
// RysujPasmo and PrzetworzRuch.
TFrmEdytor::TFrmEdytor(QWidget* parent)
    : QWidget(parent)
    , sesja_(QGuiApplication::styleHints()->startDragDistance())
    , maszyna_(*this, [this] { PoWyborzeNarzedzia(); })
    , pasma_([this](TGPGraphics& g, const QDomNode& korzen, int od, int do_, const QString& pasmo) {
        return RysujPasmo(g, korzen, od, do_, pasmo);
    })
    , koalescencja_([this](const TKoalescencjaRuchu::TRuch& ruch) { PrzetworzRuch(ruch); })
{
    setObjectName("FrmEdytor");
    // The frame stays hidden until PodlaczDokument has a document to show.
    setVisible(false);
    setAutoFillBackground(false);
    // paintEvent clears and fills the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive without a pressed button, which keeps the snap marker and the status bar
    // position up to date.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Without a primary screen the widget keeps its default size.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        resize(ekran->availableGeometry().size());
    progPrzeciagania_ = QGuiApplication::styleHints()->startDragDistance();
    czasDwukliku_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Each restart within 200 ms pushes the timeout back, so a burst of resizes ends in a single
    // TimerOnResize_OnTimer call.
    timerOnResize_.setSingleShot(true);
    timerOnResize_.setInterval(OpoznienieZmianyRozmiaruMs);
    connect(&timerOnResize_, &QTimer::timeout, this, &TFrmEdytor::TimerOnResize_OnTimer);
    timerFocusNaFOT_ = new QTimer(this);
    timerFocusNaFOT_->setObjectName(QStringLiteral("TimerFocusNaFOT"));
    timerFocusNaFOT_->setSingleShot(true);
    timerFocusNaFOT_->setInterval(OpoznienieFocusNaFOTMs);
    // The pointer is checked again at timeout because the host may have replaced the windows in
    // the meantime.
    connect(timerFocusNaFOT_, &QTimer::timeout, this, [this] {
        if (oknoTekstowe_)
            oknoTekstowe_->NaWierzch();
    });
    ZbudujPolecenia();
    sesja_.RozszerzenieWyboru = std::make_unique<TRozszerzenieWezlow>(sesja_);
}

TFrmEdytor::~TFrmEdytor() = default;

void TFrmEdytor::UstawPokazKomunikat(TPokazKomunikat pokaz)
{
    // An empty function brings back the message box.
    PokazKomunikat() = pokaz ? std::move(pokaz) : PokazWOknie;
}

void TFrmEdytor::PodlaczDokument(QDomDocument* dokument, TPowiadom powiadom, bool dopasuj)
{
    // Detaching first stops the old document's pending moves, timers and tool state before the new
    // one comes in.
    if (sesja_.Podlaczona())
        OdlaczDokument();
    mapa_.Zwolnij();
    // On failure the frame returns with the map already released, no rasters and no change in
    // visibility.
    if (!sesja_.Podlacz(dokument, std::move(powiadom)))
        return;
    UtworzRastry();
    sesja_.BudujListeObszarow();
    mapa_.Wczytaj(sesja_.WezelMapy);
    // With dopasuj the view is reset and then fitted to the whole drawing with margin 1.2;
    // otherwise the current view is kept and the map and layers are redrawn.
    if (dopasuj) {
        sesja_.Widok.ZresetujWidok();
        Dopasuj(false, MarginesDopasowania);
    } else {
        UstawWidok();
        RysujMape();
        OdswiezWarstwy(true);
    }
    sesja_.BudujPunktyPrzyciagania();
    // The current tool starts afresh on the new drawing.
    maszyna_.ZmienStan(nullptr);
    setVisible(true);
}

void TFrmEdytor::OdlaczDokument()
{
    // The coalescer is stopped before the machine and the session, so no queued move reaches a
    // tool after the session is gone.
    koalescencja_.Zatrzymaj();
    timerOnResize_.stop();
    maszyna_.Zakoncz();
    sesja_.Odlacz();
    pasma_.Zwolnij();
    mapa_.Zwolnij();
    obrazMapy_ = QImage();
    liczbaWszystkich_ = 0;
}

void TFrmEdytor::UstawNarzedzie(const QString& nazwa) { maszyna_.UstawNarzedzie(nazwa); }

void TFrmEdytor::PoWyborzeNarzedzia()
{
    if (!sesja_.Podlaczona())
        return;
    // A new tool starts with nothing selected, current or under creation, with no grips, no node
    // editing and no scale-to mode.
    sesja_.Zaznaczenie.Wyczysc();
    sesja_.AktualnyElement = sesja_.TworzonyElement = QDomNode();
    for (TGrip& uchwyt : sesja_.Uchwyty)
        uchwyt.Clear();
    sesja_.ZakonczEdycjeWezlow();
    sesja_.TrybSkalujDo = false;
    ZmianaZaznaczenia(true);
    sesja_.BudujListeObszarow();
    // Only tools other than Kanal::aWybor rebuild the snap points here.
    if (maszyna_.Narzedzie() != Kanal::aWybor)
        sesja_.BudujPunktyPrzyciagania();
}

void TFrmEdytor::UstawOpcje(const QString& nazwa, bool wartosc)
{
    // Repaints only when Ustaw reports that the option changed.
    if (sesja_.Opcje.Ustaw(nazwa, wartosc))
        update();
}

bool TFrmEdytor::MoznaUsunac() const { return TUsuwanie::MoznaUsunac(sesja_); }

bool TFrmEdytor::Zajety() const
{
    // Busy while the tool state says so, while an element is being created or while node editing
    // is active.
    return maszyna_.Stan().Zajety() || !sesja_.TworzonyElement.isNull() || sesja_.EdycjaWezlow.Aktywna();
}

bool TFrmEdytor::AktualnyToGrupa() const { return sesja_.AktualnyElement.nodeName() == Schemat::Group; }

void TFrmEdytor::UstawKursor(Qt::CursorShape kursor)
{
    setCursor(kursor == Qt::CrossCursor ? TDMUI::Kursor(TDMUI::KursorKrzyz) : QCursor(kursor));
}

bool TFrmEdytor::WarstwaDostepna()
{
    const bool dostepna = sesja_.WarstwaDostepna();
    // An unavailable layer beeps and shows KomunikatWarstwy; the caller still gets false.
    if (!dostepna)
        Ostrzez(KomunikatWarstwy);
    return dostepna;
}

void TFrmEdytor::Ostrzez(const QString& tekst)
{
    TSygnal::Beep();
    PokazKomunikat()(this, tekst);
}

void TFrmEdytor::ZmianaZaznaczenia(bool zPrzerysowaniem)
{
    // When zPrzerysowaniem is set, the bounds are recomputed and a repaint is queued;
    // OdswiezWarstwy gets the opposite flag.
    if (zPrzerysowaniem) {
        ObliczGranice();
        update();
    }
    // Sorted before the notifications, so the host sees the selection in stacking order.
    sesja_.Zaznaczenie.Sortuj();
    sesja_.Powiadom(Kanal::ElementAktualny, QString(), sesja_.AktualnyElement);
    sesja_.Powiadom(Kanal::KomponentyOnOff);
    UstalZakres();
    OdswiezWarstwy(!zPrzerysowaniem);
    AktualizujOkno(oknoWlasciwosci_);
    AktualizujOkno(oknoTekstowe_);
}

void TFrmEdytor::UstawZaznaczenie(const TListaWezlow& wezly, const QDomNode& aktualny)
{
    // The previous selection is replaced, not extended.
    sesja_.Zaznaczenie.Wyczysc();
    for (const QDomNode& wezel : wezly)
        sesja_.Zaznaczenie.Dodaj(wezel);
    sesja_.AktualnyElement = aktualny;
    ZmianaZaznaczenia(true);
}

void TFrmEdytor::ObliczGranice() { sesja_.ObliczGranice(); }
