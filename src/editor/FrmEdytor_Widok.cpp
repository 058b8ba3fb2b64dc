// The view of the editor frame: zoom, fit, pan, resize and the rebuild of
// what depends on the view.
#include "editor/FrmEdytor.h"

#include "render/FunGDI.h"

#include <QResizeEvent>

#include <optional>

namespace {

// Converts the integer bounds to float; no bounds give empty bounds.
TWidok::TGranice Rzeczywiste(const std::optional<TGPRect>& r)
{
    if (!r)
        return std::nullopt;
    return TGPRectF { float(r->X), float(r->Y), float(r->Width), float(r->Height) };
}

} // namespace

// The bounds cover either the selection or the whole root. An empty selection leaves them empty in
// selection mode, and a drawn map widens them in either mode.
TWidok::TGranice TFrmEdytor::GraniceDopasowania(bool tylkoZaznaczenie) const
{
    TWidok::TGranice granice;
    if (tylkoZaznaczenie) {
        if (!sesja_.Zaznaczenie.Pusta())
            granice = Rzeczywiste(TFunGDI::NodeBoundsIfAny(sesja_.Zaznaczenie.Lista()));
    } else {
        granice = Rzeczywiste(TFunGDI::NodeBoundsIfAny(sesja_.Korzen));
    }
    if (mapa_.Rysowana())
        granice = TWidok::Suma(granice, mapa_.Prostokat());
    return granice;
}

void TFrmEdytor::Dopasuj(bool tylkoZaznaczenie, float margines)
{
    if (!sesja_.Podlaczona())
        return;
    // The size is set first, so the fit uses the current canvas size.
    sesja_.Widok.UstawRozmiar(size());
    sesja_.Widok.Dopasuj(GraniceDopasowania(tylkoZaznaczenie), margines);
    ZmianaWidoku();
}

void TFrmEdytor::Powieksz(QPoint kotwica, int kierunek, bool szybko)
{
    if (!sesja_.Podlaczona())
        return;
    sesja_.Widok.Powieksz(kotwica, kierunek, szybko);
    // The active tool state adjusts to the new zoom before the dependents are rebuilt.
    maszyna_.Obsluz([this](TStanNarzedzia& stan) { stan.ZmianaWidoku(*this); });
    ZmianaWidoku();
}

void TFrmEdytor::ZmianaWidoku()
{
    UstawWidok();
    RysujMape();
    OdswiezWarstwy(true);
}

void TFrmEdytor::UstawWidok()
{
    sesja_.Widok.UstawRozmiar(size());
    pasma_.Uniewaznij();
    // The grid candidates and the node handles follow the view.
    if (sesja_.Podlaczona())
        sesja_.PrzebudujDlaWidoku();
    sesja_.EdycjaWezlow.PrzeliczWezly(sesja_.Widok);
    emit WidokZmieniony();
}

void TFrmEdytor::OdswiezWarstwy(bool zPrzerysowaniem)
{
    pasma_.Uniewaznij();
    if (zPrzerysowaniem) {
        ObliczGranice();
        update();
    }
}

void TFrmEdytor::UstalZakres() { pasma_.UstawZakres(TPasma::UstalZakres(sesja_.Grupa, sesja_.Zaznaczenie)); }

void TFrmEdytor::UtworzRastry()
{
    sesja_.Widok.UstawRozmiar(size());
    pasma_.UstawRozmiar(size());
}

void TFrmEdytor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each resize restarts the timer, so rasters are rebuilt only once resizing pauses; with a
    // detached session the timer just stops.
    timerOnResize_.stop();
    if (sesja_.Podlaczona())
        timerOnResize_.start();
}

void TFrmEdytor::TimerOnResize_OnTimer()
{
    timerOnResize_.stop();
    if (!sesja_.Podlaczona())
        return;
    UtworzRastry();
    ZmianaWidoku();
}
