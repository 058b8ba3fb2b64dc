#pragma once
// The circular arc between two end points whose height above the chord is a
// signed percentage of the chord's length.

#include "shared/Typy.h"

// The circle's bounding square and the arc's start and sweep in degrees,
// clockwise on screen from +x (the graphics layer's arc convention).
struct ArcGeometry {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    float StartAngle = 0.0f;
    float SweepAngle = 0.0f;

    TGPRectF Box() const { return { X, Y, Width, Height }; }
};

class TFunMATHLuki {
public:
    // The signed height: ratio percent of the chord, or 1 for coincident end
    // points.
    static float ArcHeight(TGPPointF p0, TGPPointF p1, float ratio);
    // The circle's radius; 0 when no finite circle exists (height 0: the arc
    // is its straight chord).
    static float ArcRadius(TGPPointF p0, TGPPointF p1, float height);
    // A radius of 0 is computed here; a straight chord is centred on its
    // midpoint.
    static TGPPointF ArcCenter(TGPPointF p0, TGPPointF p1, float ratio, float radius);
    // Runs clockwise from p0 to p1 for a positive ratio, the other way round
    // for a negative one. A straight chord (radius 0) gives an empty box at
    // its midpoint.
    static ArcGeometry ArcBox(TGPPointF p0, TGPPointF p1, float ratio);
};
