#pragma once
// Glyph outlines of a text laid out at a point, sized in drawing units.

#include "shared/GPFont.h"
#include "shared/Typy.h"

#include <QPainterPath>
#include <QString>

// Lines are split at CR LF, LF or CR and stacked downwards from origin.y (the
// top of the first line); each line starts at origin.x (align 0), is centred
// on it (1) or ends at it (2). The em size of font is the height in drawing
// units.
QPainterPath ObrysyNapisu(const QString& text, const TGPFont& font, TGPPointF origin, int align);
