#pragma once
// Directions and angles between rays, in degrees in [0, 360).

#include "shared/Typy.h"

class TFunMATHKaty {
public:
    // Direction of p2 - p1 clockwise on screen from +x: right 0, down 90,
    // left 180, up 270.
    static float DirectionAngle(TGPPointF p1, TGPPointF p2);
    // The angle at vertex from the ray vertex->p1 to the ray vertex->p3,
    // counter-clockwise on screen. A ray of zero length is reported to the log
    // and gives 0.
    static float AngleAt(TGPPointF p1, TGPPointF vertex, TGPPointF p3);
    // The Ctrl step of rotations and guide angles: whole degrees, then the
    // nearest multiple of 15 (a tie at 7.5 rounds up first), so 52 gives 45
    // and 353 gives 360.
    static int NajblizszyKrok15(float stopnie);
};
