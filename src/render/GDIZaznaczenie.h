#pragma once
// Marks of the selection over the canvas: frames and handles of the selected
// objects, the node handles of the object being edited, the rubber band and
// the turned segment of a rotation. Positions are device pixels.

#include "render/Grip.h"
#include "shared/GPGraphics.h"
#include "shared/Typy.h"

#include <vector>

class TFunGDIZaznaczenie {
public:
    // One frame per rectangle, then the nine handles around their union;
    // each handle keeps its centre and hit rectangle. A union without size
    // leaves every handle cleared. Failures go to the log.
    static void DrawSelection(TGPGraphics& g, const std::vector<TGPRect>& rects, TSelectionGrips& grips);

    // The nine handles around rect alone, without frames (during a drag).
    static void DrawSelectionGrips(TGPGraphics& g, const TGPRect& rect, TSelectionGrips& grips);

    // Node handles in order; a selected one is ringed.
    static void DrawNodeGrips(TGPGraphics& g, const TVGrip& grips);

    // fine: the finer dash pattern.
    static void DrawRubberBand(TGPGraphics& g, const TGPRect& rect, bool fine);

    // The segment from a to b turned by angle degrees about a.
    static void DrawTurnedSegment(TGPGraphics& g, TGPPoint a, TGPPoint b, float angle);
};
