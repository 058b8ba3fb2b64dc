/*
 * Single-precision vector helpers that the geometry module builds on. Vector, Distance and Normal
 * feed the arc and line code. Rotations and polar points share screenRadians, yet a rotation turns
 * clockwise on screen while a polar angle runs counter-clockwise, because y grows downward.
 */
#include "geometry/Wektory.h"

#include "shared/TDM.h"

#include <cmath>
#include <iterator>

namespace {

// The angle in radians, negated so that positive degrees turn clockwise on a
// y-down screen.
float screenRadians(float degrees)
{
    return -TDM::DegToRad(degrees);
}

double powerOfTen(int decimals)
{
    // Snap lists round every point, so the common powers are not recomputed.
    static constexpr double powers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8 };
    // Decimals 0 to 8 come from the table; any other count, negative included, falls back to pow.
    return decimals >= 0 && decimals < int(std::size(powers)) ? powers[decimals] : std::pow(10.0, decimals);
}

float roundHalfEven(float value, int decimals)
{
    const double scale = powerOfTen(decimals);
    // nearbyint follows the current rounding mode, by default nearest with ties to even: 2.5 at 0
    // decimals gives 2, and 0.125 at 2 decimals gives 0.12.
    return float(std::nearbyint(double(value) * scale) / scale);
}

} // namespace

TGPPointF TFunMATHWektory::Vector(TGPPointF p1, TGPPointF p2)
{
    return { p2.X - p1.X, p2.Y - p1.Y };
}

float TFunMATHWektory::VectorLength(TGPPointF v)
{
    return std::sqrt(v.X * v.X + v.Y * v.Y);
}

float TFunMATHWektory::Distance(TGPPointF p1, TGPPointF p2)
{
    return VectorLength(Vector(p1, p2));
}

float TFunMATHWektory::DistanceInt(int x1, int y1, int x2, int y2)
{
    // 64-bit differences: two far-apart ints must not overflow.
    const float dx = float(std::llabs(qint64(x1) - x2));
    const float dy = float(std::llabs(qint64(y1) - y2));
    return std::sqrt(dx * dx + dy * dy);
}

TGPPointF TFunMATHWektory::Normal(TGPPointF v, float length, bool clockwise)
{
    const float vLength = VectorLength(v);
    if (vLength == 0.0f)
        return {};
    const float k = length / vLength;
    // Clockwise maps (x, y) to (-y, x), a quarter turn clockwise on a y-down screen: right (1,0)
    // becomes down (0,1).
    return clockwise ? TGPPointF { -k * v.Y, k * v.X } : TGPPointF { k * v.Y, -k * v.X };
}

TGPPointF TFunMATHWektory::MidPoint(TGPPointF p1, TGPPointF p2)
{
    // The smaller value plus half the gap avoids adding a and b together.
    const auto mid = [](float a, float b) { return std::min(a, b) + std::abs(a - b) / 2.0f; };
    return { mid(p1.X, p2.X), mid(p1.Y, p2.Y) };
}

TGPPointF TFunMATHWektory::AddPoints(TGPPointF p, TGPPointF d)
{
    return { p.X + d.X, p.Y + d.Y };
}

TGPPointF TFunMATHWektory::RoundPoint(TGPPointF p, int decimals)
{
    return { roundHalfEven(p.X, decimals), roundHalfEven(p.Y, decimals) };
}

TGPRectF TFunMATHWektory::ScaleRect(float x, float y, float width, float height, float factor)
{
    return { x * factor, y * factor, width * factor, height * factor };
}

TGPPointF TFunMATHWektory::RotatePoint(TGPPointF p, TGPPointF centre, float angle)
{
    const float t = screenRadians(angle);
    const float c = std::cos(t);
    const float s = std::sin(t);
    const TGPPointF d = Vector(centre, p);
    // Example: p = (1,0) turned about the origin by 90 gives t = -pi/2, c ≈ 0 and s = -1, so the
    // result is (0,1), downward, a clockwise turn.
    return { centre.X + d.X * c + d.Y * s, centre.Y + d.Y * c - d.X * s };
}

TGPPoint TFunMATHWektory::RotatePointInt(TGPPoint p, TGPPoint centre, float angle)
{
    // The turn is done in floats, and only the result is rounded back to integer coordinates.
    return TDM::RoundPointF(RotatePoint(TDM::PointFromInts(p), TDM::PointFromInts(centre), angle));
}

TGPPointF TFunMATHWektory::PolarPoint(TGPPointF centre, float radius, float angle)
{
    return EllipsePoint(centre, radius, radius, angle);
}

TGPPointF TFunMATHWektory::EllipsePoint(TGPPointF centre, float radiusX, float radiusY, float angle)
{
    const float t = screenRadians(angle);
    // The negated angle makes 90 give centre.Y - radiusY, which is above the centre on a y-down
    // screen.
    return { centre.X + radiusX * std::cos(t), centre.Y + radiusY * std::sin(t) };
}
