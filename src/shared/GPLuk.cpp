#include "shared/GPLuk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPelnyKat = 2.0 * std::numbers::pi;

// The ellipse's parameter of the point seen at the polar angle theta, taken
// in the same turn as theta so that sweeps keep their length and direction.
double parametr(double theta, double rx, double ry)
{
    const double t = std::atan2(std::sin(theta) / ry, std::cos(theta) / rx);
    return t + kPelnyKat * std::round((theta - t) / kPelnyKat);
}

struct Elipsa {
    double cx, cy, rx, ry;

    TGPPointF punkt(double t) const
    {
        return { float(cx + rx * std::cos(t)), float(cy + ry * std::sin(t)) };
    }
    // A control point: offset along the tangent at t by k (in parameter units).
    TGPPointF kontrolny(double t, double k) const
    {
        return { float(cx + rx * (std::cos(t) - k * std::sin(t))),
                 float(cy + ry * (std::sin(t) + k * std::cos(t))) };
    }
};

} // namespace

TVGPointF ArcBeziers(const TGPRectF& box, float startDeg, float sweepDeg)
{
    if (!(box.Width > 0.0f && box.Height > 0.0f) || !std::isfinite(startDeg) || !std::isfinite(sweepDeg))
        return {};
    const Elipsa e { box.X + box.Width / 2.0, box.Y + box.Height / 2.0, box.Width / 2.0, box.Height / 2.0 };
    const double sweep = std::clamp(double(sweepDeg), -360.0, 360.0) * std::numbers::pi / 180.0;
    const double start = double(startDeg) * std::numbers::pi / 180.0;
    const double t0 = parametr(start, e.rx, e.ry);
    const double t1 = std::abs(sweep) >= kPelnyKat ? t0 + sweep : parametr(start + sweep, e.rx, e.ry);

    const int pieces = std::max(1, int(std::ceil(std::abs(t1 - t0) / (std::numbers::pi / 2.0) - 1e-9)));
    const double step = (t1 - t0) / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    TVGPointF result { e.punkt(t0) };
    for (int i = 0; i < pieces; ++i) {
        const double a = t0 + i * step;
        const double b = (i + 1 == pieces) ? t1 : a + step;
        result.push_back(e.kontrolny(a, k));
        result.push_back(e.kontrolny(b, -k));
        result.push_back(e.punkt(b));
    }
    return result;
}
