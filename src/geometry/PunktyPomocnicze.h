#pragma once
// Snap candidates from the grid and from the crossings of guide lines.

#include "shared/DMPunkty.h"

#include <QDomNode>

class TFunMATHPunktyPomocnicze {
public:
    // Grid crossings over an area given in pixels at the given zoom, column
    // by column. The steps are multiplied by multiplier until the smaller is
    // at least 10 pixels; a grid that cannot get that coarse (multiplier
    // below 2, steps or zoom not positive) gives no points.
    static void GridPoints(float stepX, float stepY, int multiplier, float zoom, int x1, int y1, int x2, int y2,
                           TListaPunktow& points);
    // The crossings of the "Guide" children of guides, taken for every
    // ordered pair, so each crossing is listed twice. Parallel guides give none.
    static void GuideIntersections(const QDomNode& guides, TListaPunktow& points);
};
