// The view of the editor frame: zoom, fit, pan, resize and the rebuild of
// what depends on the view.
#include "editor/FrmEdytor.h"

#include "render/FunGDI.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

TGPRectF Suma(const TGPRectF& a, const TGPRectF& b)
{
    if (a.Width <= 0 || a.Height <= 0)
        return b;
    const float lewa = std::min(a.X, b.X);
    const float gora = std::min(a.Y, b.Y);
    const float prawa = std::max(a.X + a.Width, b.X + b.Width);
    const float dol = std::max(a.Y + a.Height, b.Y + b.Height);
    return { lewa, gora, prawa - lewa, dol - gora };
}

TGPRectF Rzeczywisty(const TGPRect& r) { return { float(r.X), float(r.Y), float(r.Width), float(r.Height) }; }

} // namespace

TGPRectF TFrmEdytor::GraniceDopasowania(bool tylkoZaznaczenie) const
{
    TGPRectF granice;
    if (tylkoZaznaczenie) {
        if (!sesja_.Zaznaczenie.Pusta())
            granice = Rzeczywisty(TFunGDI::NodeBounds(sesja_.Zaznaczenie.Lista()));
    } else {
        granice = Rzeczywisty(TFunGDI::NodeBounds(sesja_.Korzen));
    }
    if (mapa_.Rysowana())
        granice = Suma(granice, mapa_.Prostokat());
    return granice;
}

void TFrmEdytor::Dopasuj(bool tylkoZaznaczenie, float margines)
{
    if (!sesja_.Podlaczona())
        return;
    sesja_.Widok.UstawRozmiar(size());
    sesja_.Widok.Dopasuj(GraniceDopasowania(tylkoZaznaczenie), margines);
    ZmianaWidoku();
}

void TFrmEdytor::Powieksz(QPoint kotwica, int kierunek, bool szybko)
{
    if (!sesja_.Podlaczona())
        return;
    sesja_.Widok.Powieksz(kotwica, kierunek, szybko);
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
