#pragma once
// The pictures a drag of the selection is shown with, made once when the
// drag starts so each mouse move only copies them: the active band's other
// objects (what lies between the selected ones in stacking order) on a
// canvas-sized raster, and the selection itself on a picture over its
// screen rectangle. Nothing here touches the document.

#include "document/DrzewoXml.h"
#include "editor/Widok.h"
#include "render/ZbiorWezlow.h"

#include <QImage>
#include <QPainter>
#include <QRect>

class TPodgladPrzeciagania {
public:
    // Pixels a picture of the selection may have; beyond it the resolution
    // drops (or a move draws the selection live).
    static constexpr double NajwiecejPikseli = 16.0e6;

    // The resolution, from the wanted one down to what the cap allows for a
    // picture over ekran.
    static double Rozdzielczosc(QSize ekran, double wanted);

    // The band's objects that are not selected, drawn with the view.
    void ZbudujTlo(const TListaWezlow& pasmoA, const TZbiorWezlow& zaznaczone, const TWidok& widok);
    // The selection over the screen rectangle ekran at resolution f: a
    // picture of (f x width + 1) x (f x height + 1) pixels.
    void ZbudujObraz(const TListaWezlow& zaznaczenie, const TWidok& widok, const QRect& ekran, double f);
    void Zwolnij();

    bool MaTlo() const { return !tlo_.isNull(); }
    bool MaObraz() const { return !obraz_.isNull(); }
    const QImage& Obraz() const { return obraz_; }
    double RozdzielczoscObrazu() const { return f_; }

    // On a surface without a world transform.
    void RysujTlo(QPainter& p) const;
    // The picture of the selection with its top-left corner at (x, y),
    // scaled by (sx, sy) as the selection's rectangle is (negative mirrors).
    void RysujObraz(QPainter& p, double x, double y, double sx = 1.0, double sy = 1.0) const;

private:
    QImage tlo_;   // null when the band holds nothing else
    QImage obraz_;
    double f_ = 1.0;
};
