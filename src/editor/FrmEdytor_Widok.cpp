// The view of the editor frame: zoom, fit, pan, resize and the rebuild of
// what depends on the view.
#include "editor/FrmEdytor.h"

#include "render/FunGDI.h"

#include <QPainter>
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
        if (!zaznaczenie_.Pusta())
            granice = Rzeczywisty(TFunGDI::NodeBounds(zaznaczenie_.Lista()));
    } else {
        granice = Rzeczywisty(TFunGDI::NodeBounds(korzen_));
    }
    if (mapa_.Rysowana())
        granice = Suma(granice, mapa_.Prostokat());
    return granice;
}

void TFrmEdytor::Dopasuj(bool tylkoZaznaczenie, float margines)
{
    if (!dokument_)
        return;
    widok_.UstawRozmiar(size());
    widok_.Dopasuj(GraniceDopasowania(tylkoZaznaczenie), margines);
    ZmianaWidoku();
}

void TFrmEdytor::Powieksz(QPoint kotwica, int kierunek, bool szybko)
{
    if (!dokument_)
        return;
    widok_.Powieksz(kotwica, kierunek, szybko);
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
    widok_.UstawRozmiar(size());
    pasma_.Uniewaznij();
    emit WidokZmieniony();
}

void TFrmEdytor::RysujMape()
{
    obrazMapy_ = QImage();
    if (!mapa_.Rysowana())
        return;
    obrazMapy_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    obrazMapy_.fill(Qt::transparent);
    QPainter painter(&obrazMapy_);
    mapa_.Rysuj(painter, widok_);
}

void TFrmEdytor::OdswiezWarstwy(bool zPrzerysowaniem)
{
    pasma_.Uniewaznij();
    if (zPrzerysowaniem) {
        ObliczGranice();
        update();
    }
}

void TFrmEdytor::UstalZakres() { pasma_.UstawZakres(TPasma::UstalZakres(grupa_, zaznaczenie_)); }

void TFrmEdytor::UtworzRastry()
{
    widok_.UstawRozmiar(size());
    pasma_.UstawRozmiar(size());
}

void TFrmEdytor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    timerOnResize_.stop();
    if (dokument_)
        timerOnResize_.start();
}

void TFrmEdytor::TimerOnResize_OnTimer()
{
    timerOnResize_.stop();
    if (!dokument_)
        return;
    UtworzRastry();
    ZmianaWidoku();
}
