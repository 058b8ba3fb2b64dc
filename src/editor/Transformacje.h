#pragma once
// The arithmetic of the selection tool's drags, free of widgets and of the
// document: the offset of a move with its axis lock, the rotation angle
// with its 15-degree steps, the target rectangle of a scale for each grip
// and modifier combination, and the factors a finished scale applies.
// Results are always finite, also for bounds without width or height.

#include "render/Grip.h"
#include "shared/Typy.h"

#include <QPoint>

namespace Transformacje {

struct TPrzesuniecieRuchu {
    float Dx = 0.0f;
    float Dy = 0.0f;
    // The axis the lock holds: its offset was zeroed by Ctrl.
    bool BlokadaX = false;
    bool BlokadaY = false;
};

// Raw offset of a move in drawing units from the press to the mouse; with
// Ctrl the smaller axis is zeroed (equal ones both stay).
TPrzesuniecieRuchu PrzesuniecieRuchu(QPoint wcisniecie, QPoint mysz, float skala, bool ctrl);

// Whole degrees from the centre towards the mouse, clockwise on the screen
// from +x (0 right, 90 down), 0..360; with Ctrl in steps of 15 degrees.
int KatObrotu(QPoint srodek, QPoint mysz, bool ctrl);

// Grip roles.
bool UchwytLewy(int uchwyt);
bool UchwytGorny(int uchwyt);
bool UchwytNarozny(int uchwyt);
// The fixed point of a free scale with the grip, on the bounds o.
TGPPointF Kotwica(int uchwyt, const TGPRectF& o);

struct TModyfikatorySkali {
    bool WzgledemSrodka = false; // Shift
    bool Proporcjonalnie = false; // Ctrl (always for a single text)
};

// The target rectangle (x, y, width, height) when grip 1..8 is dragged to
// the drawing point m from the bounds o. A width or height turns negative
// when the mouse crosses the anchor (a mirror). A dimension o does not have
// stays zero, and keeping proportions needs both, so it is then off.
TGPRectF ProstokatSkalowania(int uchwyt, TGPPointF m, const TGPRectF& o, TModyfikatorySkali modyfikatory);

struct TSkala {
    float Sx = 1.0f;
    float Sy = 1.0f;
    float S = 1.0f;  // mean of the two, for font sizes, paddings and pens
    float Dx = 0.0f; // shift after scaling about the bounds' corner
    float Dy = 0.0f;
};

// From the bounds o to the target t; a dimension o lacks keeps factor 1.
TSkala Skala(const TGPRectF& o, const TGPRectF& t);

// Corner-wise, with negative sizes turned positive.
TGPRectF Znormalizowany(const TGPRectF& r);
QRect Znormalizowany(const QRect& r);

} // namespace Transformacje
