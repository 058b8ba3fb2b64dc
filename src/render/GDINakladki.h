#pragma once
// The editor's marks over the canvas that belong to the view rather than to
// the selection: guide lines, the grid, the snap marker, the measuring line,
// and the rotation of the surface while objects are turned. All positions are
// device pixels on a surface without a world transform; a document point P
// is at (P.x * zoom + offsetX, P.y * zoom + offsetY).

#include "shared/GPGraphics.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QString>

class TFunGDINakladki {
public:
    // The "Guide" children of guides, each a line halfLength pixels either
    // side of its "Pos", turned by its "Angle"; the highlighted one in red.
    static void DrawGuides(TGPGraphics& g, const QDomNode& guides, const QDomNode& highlighted, float zoom,
                           int offsetX, int offsetY, float halfLength);

    // Grid lines over width x height pixels. The steps grow k-fold until
    // both are at least 10 pixels; every k-th line counted from the drawing
    // origin (at originX, originY) is drawn with the major colour.
    static void DrawGrid(TGPGraphics& g, float stepX, float stepY, int k, Colour minorColour, Colour majorColour,
                         float zoom, int originX, int originY, int width, int height);

    // A diagonal cross 26 pixels across centred on the document point p.
    static void DrawSnapMarker(TGPGraphics& g, TGPPointF p, float zoom, int offsetX, int offsetY, Colour colour);

    // The measuring line from p1 to p2 with its label beside p2.
    static void DrawMeasure(TGPGraphics& g, TGPPointF p1, TGPPointF p2, const QString& label);

    // From 1 degree up: the world transform becomes a rotation by angle
    // degrees (clockwise on screen) about centre. Smaller angles leave it.
    static void RotateSurface(TGPGraphics& g, float angle, TGPPointF centre);
};
