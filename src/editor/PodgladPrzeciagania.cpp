/*
 * Builds the drag pictures once and blits them on each move. ZbudujTlo draws the band's unselected
 * nodes into a canvas-sized raster using the view transform. ZbudujObraz draws the selection into
 * a picture covering its screen rectangle at resolution f, and RysujObraz scales that picture back
 * by 1/f.
 */
#include "editor/PodgladPrzeciagania.h"

#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/GPImage.h"

#include <cmath>

namespace {

void Przygotuj(TGPGraphics& g)
{
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
}

} // namespace

double TPodgladPrzeciagania::Rozdzielczosc(QSize ekran, double wanted)
{
    // The count includes the +1 pixel ZbudujObraz adds. With wanted 2 over 3000x2000, this is 6001
    // x 4001 ≈ 24.0e6 > 16e6, so the result is 2 x sqrt(16/24.0) ≈ 1.63.
    const double piksele = (wanted * ekran.width() + 1.0) * (wanted * ekran.height() + 1.0);
    if (piksele <= NajwiecejPikseli)
        return wanted;
    return wanted * std::sqrt(NajwiecejPikseli / piksele);
}

void TPodgladPrzeciagania::ZbudujTlo(const TListaWezlow& pasmoA, const TZbiorWezlow& zaznaczone, const TWidok& widok)
{
    // Reset first so that, when no other objects exist, MaTlo stays false.
    tlo_ = QImage();
    TListaWezlow inne;
    for (const QDomNode& wezel : pasmoA)
        if (!zaznaczone.Zawiera(wezel))
            inne << wezel;
    if (inne.isEmpty() || widok.Rozmiar().isEmpty())
        return;
    TGPImage raster(widok.Rozmiar().width(), widok.Rozmiar().height());
    {
        TGPGraphics g(raster);
        Przygotuj(g);
        g.SetTransform(widok.Transformacja());
        for (const QDomNode& wezel : inne)
            TFunGDI::DrawObject(g, wezel);
    }
    tlo_ = raster.qt();
}

void TPodgladPrzeciagania::ZbudujObraz(const TListaWezlow& zaznaczenie, const TWidok& widok, const QRect& e, double f)
{
    TGPImage obraz(int(f * e.width()) + 1, int(f * e.height()) + 1);
    {
        TGPGraphics g(obraz);
        Przygotuj(g);
        const QPoint p = widok.Przesuniecie();
        const double skala = f * double(widok.Skala());
        // The translation puts the rectangle's corner at the origin: with f 2, offset (100, 50)
        // and e at (120, 60), it is (-40, -20).
        g.SetTransform(QTransform(skala, 0, 0, skala, f * (p.x() - e.x()), f * (p.y() - e.y())));
        TFunGDI::DrawList(g, zaznaczenie);
    }
    obraz_ = obraz.qt();
    f_ = f;
}

void TPodgladPrzeciagania::Zwolnij()
{
    tlo_ = QImage();
    obraz_ = QImage();
    f_ = 1.0;
}

void TPodgladPrzeciagania::RysujTlo(QPainter& p) const
{
    if (!tlo_.isNull())
        p.drawImage(0, 0, tlo_);
}

void TPodgladPrzeciagania::RysujObraz(QPainter& p, double x, double y, double sx, double sy) const
{
    if (obraz_.isNull())
        return;
    const QTransform zapisana = p.transform();
    // Composed with the painter's transform; dividing by f_ undoes the picture's resolution.
    p.setTransform(QTransform(sx / f_, 0, 0, sy / f_, x, y), true);
    p.drawImage(0, 0, obraz_);
    p.setTransform(zapisana);
}
