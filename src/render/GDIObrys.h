#pragma once
// The outline of a drawing node as one path: what is filled and stroked for
// a shape, and what hit areas and bounds are made of.

#include "shared/GPPath.h"

#include <QDomNode>

class TFunGDIObrys {
public:
    // A new path (odd-even fill) holding the outline of node and of every
    // node below it in document order; a "Text" contributes its glyph
    // outlines. Visibility is not consulted.
    static TGPPath BuildShapePath(const QDomNode& node);
};
