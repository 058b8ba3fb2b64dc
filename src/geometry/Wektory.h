#pragma once
// Vectors, distances, rotations and polar points in the drawing's single
// precision. Angles are in degrees; y grows downward.

#include "shared/Typy.h"

class TFunMATHWektory {
public:
    static TGPPointF Vector(TGPPointF p1, TGPPointF p2);
    static float VectorLength(TGPPointF v);
    static float Distance(TGPPointF p1, TGPPointF p2);
    static float DistanceInt(int x1, int y1, int x2, int y2);
    // Perpendicular to v with the given signed length; clockwise turns v a
    // quarter turn clockwise on screen. A zero v gives the zero vector.
    static TGPPointF Normal(TGPPointF v, float length, bool clockwise);
    static TGPPointF MidPoint(TGPPointF p1, TGPPointF p2);
    static TGPPointF AddPoints(TGPPointF p, TGPPointF d);
    // Rounds to nearest, halves to even.
    static TGPPointF RoundPoint(TGPPointF p, int decimals);
    static TGPRectF ScaleRect(float x, float y, float width, float height, float factor);

    // Positive angles turn clockwise on screen.
    static TGPPointF RotatePoint(TGPPointF p, TGPPointF centre, float angle);
    static TGPPoint RotatePointInt(TGPPoint p, TGPPoint centre, float angle);
    // The angle runs counter-clockwise from +x, so 90 points up.
    static TGPPointF PolarPoint(TGPPointF centre, float radius, float angle);
    static TGPPointF EllipsePoint(TGPPointF centre, float radiusX, float radiusY, float angle);
};
