/*
 * Keeps lines as slope and intercept in double precision, with a separate vertical case. Every
 * constructor ends in verticalThrough or throughWithDirection. IntersectLines rejects near-equal
 * slopes before solving, and ProjectPointOnLine moves a point by its signed distance along Normal.
 */
#include "geometry/Proste.h"

#include "geometry/Wektory.h"
#include "shared/TDM.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for the infinite slope of a vertical line.
constexpr double VerticalSlope = 2222222.0;
constexpr double ParallelBelow = 0.001;

double slope(const LineEq& line)
{
    // Vertical lines compare as slope 2222222, so two verticals differ by 0 and count as parallel.
    return line.vertical ? VerticalSlope : line.dy / line.dx;
}

double yOn(const LineEq& line, double x)
{
    return line.b + line.dy * x / line.dx;
}

LineEq verticalThrough(TGPPointF p)
{
    return { true, double(p.X), 0.0, 0.0, 0.0 };
}

LineEq throughWithDirection(TGPPointF p, double dx, double dy)
{
    // b is where the line meets x = 0.
    return { false, 0.0, dx, dy, double(p.Y) - double(p.X) * dy / dx };
}

} // namespace

LineEq TFunMATHProste::LineFromAngle(TGPPointF p, float angle)
{
    if (angle == 90.0f || angle == 270.0f)
        return verticalThrough(p);
    const double radians = angle * TDM::Pi / 180.0;
    return throughWithDirection(p, std::cos(radians), std::sin(radians));
}

LineEq TFunMATHProste::LineFromPoints(TGPPointF p1, TGPPointF p2)
{
    return LineFromDirection(p1, TFunMATHWektory::Vector(p1, p2));
}

LineEq TFunMATHProste::LineFromDirection(TGPPointF p, TGPPointF direction)
{
    if (direction.X == 0.0f)
        return verticalThrough(p);
    return throughWithDirection(p, direction.X, direction.Y);
}

bool TFunMATHProste::IntersectLines(const LineEq& l1, const LineEq& l2, TGPPointF& crossing)
{
    const double slope1 = slope(l1);
    const double slope2 = slope(l2);
    if (std::max(slope1, slope2) - std::min(slope1, slope2) < ParallelBelow)
        return false;
    double x = 0.0;
    double y = 0.0;
    if (l1.vertical) {
        x = l1.x;
        y = yOn(l2, x);
    } else if (l2.vertical) {
        x = l2.x;
        y = yOn(l1, x);
    } else {
        double m = l2.dy * l1.dx - l1.dy * l2.dx;
        if (m == 0.0)
            m = 1.0;
        // x solves k1·x + b1 = k2·x + b2 multiplied through by dx1·dx2. m is that cross term, set
        // to 1 when zero so the division stays finite.
        x = l2.dx * l1.dx * (l1.b - l2.b) / m;
        // Taken on the line with the smaller slope.
        y = slope1 >= slope2 ? yOn(l2, x) : yOn(l1, x);
    }
    crossing = { float(x), float(y) };
    return true;
}

float TFunMATHProste::PointLineDistance(TGPPointF p0, TGPPointF p1, TGPPointF q, float minMagnitude, bool absolute)
{
    float d = 0.0f;
    if (p0.X == p1.X) {
        d = p0.Y >= p1.Y ? p0.X - q.X : q.X - p0.X;
    } else {
        const float s = (p1.Y - p0.Y) / (p1.X - p0.X);
        const float b = p0.Y - s * p0.X;
        // Example: p0 = (0,0), p1 = (1,0), q = (0,2) give s = 0, b = 0 and d = -(0 - 2 + 0)/1 = 2,
        // which becomes -2 because p0.X < p1.X.
        d = -(s * q.X - q.Y + b) / std::sqrt(s * s + 1.0f);
        if (p0.X < p1.X)
            d = -d;
    }
    if (minMagnitude != 0.0f) {
        // Zero counts as positive, so a point on the line is pushed to +minMagnitude.
        if (d >= 0.0f && d < minMagnitude)
            d = minMagnitude;
        else if (d < 0.0f && d > -minMagnitude)
            d = -minMagnitude;
    }
    return absolute ? std::abs(d) : d;
}

TGPPointF TFunMATHProste::ProjectPointOnLine(TGPPointF p0, TGPPointF p1, TGPPointF q)
{
    const float d = PointLineDistance(p0, p1, q, 0.0f, false);
    // Continuing the example: Normal((1,0), -2, clockwise) is (0,-2), which takes q = (0,2) to
    // (0,0) on the line.
    return TFunMATHWektory::AddPoints(q, TFunMATHWektory::Normal(TFunMATHWektory::Vector(p0, p1), d, true));
}
