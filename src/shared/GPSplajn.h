#pragma once
// Cardinal splines as chains of cubic Bézier pieces, one piece for each pair
// of neighbouring points, so every given point is a piece boundary (node
// editing inserts points between pieces).

#include "shared/Typy.h"

// Points of the chain: P0, then for each piece its two control points and
// its end point. Open curves clamp the tangents at the ends; closed curves
// wrap around and end with a piece back to P0. Open curves need at least two
// points and closed ones three, else the result is empty.
TVGPointF CardinalBeziers(const TVGPointF& points, bool closed, float tension = 0.5f);
