#pragma once
// Elliptical arcs as chains of cubic Bézier pieces of at most a quarter turn.

#include "shared/Typy.h"

// Arc of the ellipse inscribed in box, from startDeg through sweepDeg, both in
// degrees clockwise on screen (y down). The angles are polar angles seen from
// the centre, so on an ellipse the arc starts where the ray at startDeg meets
// it. Sweeps beyond a full turn are clamped to +/-360. Result: start point,
// then two control points and an end point per piece; empty for a box without
// area or non-finite angles.
TVGPointF ArcBeziers(const TGPRectF& box, float startDeg, float sweepDeg);
