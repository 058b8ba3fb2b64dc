#pragma once
// Straight lines in double precision: construction, crossings, distances.

#include "shared/Typy.h"

// y = (dy/dx)·x + b, or x = const when vertical (then dx, dy and b are 0).
struct LineEq {
    bool vertical = false;
    double x = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    double b = 0.0;
};

class TFunMATHProste {
public:
    // The angle runs clockwise on screen from +x; exactly 90 and 270 are vertical.
    static LineEq LineFromAngle(TGPPointF p, float angle);
    static LineEq LineFromPoints(TGPPointF p1, TGPPointF p2);
    static LineEq LineFromDirection(TGPPointF p, TGPPointF direction);
    // False for lines whose slopes differ by less than 0.001 (parallel).
    static bool IntersectLines(const LineEq& l1, const LineEq& l2, TGPPointF& crossing);
    // Signed distance of q from the line p0-p1, with the sign that makes
    // Normal(p1 - p0, d, clockwise) lead from q onto the line. A non-zero
    // minMagnitude pushes smaller magnitudes out to it.
    static float PointLineDistance(TGPPointF p0, TGPPointF p1, TGPPointF q, float minMagnitude, bool absolute);
    static TGPPointF ProjectPointOnLine(TGPPointF p0, TGPPointF p1, TGPPointF q);
};
