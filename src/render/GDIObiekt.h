#pragma once
// Drawing one document object: its outline filled with its brush and
// stroked with its pen, or, for a group, each of its members.

#include "shared/GPBrush.h"
#include "shared/GPGraphics.h"
#include "shared/GPPath.h"

#include <QDomNode>

#include <atomic>

class TFunGDIObiekt {
public:
    // Shapes and groups drawn by DrawObject; callers reset it before a paint
    // and read it after. Atomic: an export may draw in several threads.
    static inline std::atomic<int> DrawnCount = 0;

    // A shape, or a group through all its members whatever their own
    // "Visible"; anything else draws nothing.
    static void DrawObject(TGPGraphics& g, const QDomNode& node);
    // The node's "Fill", or its hatch over that fill colour.
    static void FillShape(TGPGraphics& g, const QDomNode& node, const TGPPath& path);
    // The node's "Pen"; an object that would show nothing at all gets a red
    // dotted hairline instead, on every surface.
    static void StrokeShape(TGPGraphics& g, const QDomNode& node, const TGPPath& path);
    // Solid colour for hatchStyle -1, else the hatch in hatchColour over
    // colour.
    static TGPBrush MakeFillBrush(Colour colour, Colour hatchColour, int hatchStyle);
};
