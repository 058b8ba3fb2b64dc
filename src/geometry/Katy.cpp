#include "geometry/Katy.h"

#include "geometry/Wektory.h"
#include "shared/TDM.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Pi = float(TDM::Pi);

// Keeps a result that rounded up to 360 inside [0, 360).
float wrapDegrees(float degrees)
{
    return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

// The caller's value after a failed computation: 0 is what drawing and the
// arc construction tolerate.
float reportFailure(const QString& message)
{
    TDM::ReportError(QStringLiteral("UFMATH.KZ3P.489"), message, false);
    return 0.0f;
}

// Whether s lies on the reflex side of the line through the origin along r1,
// or exactly on its opposite ray (pi). Decides between g and 2pi - g.
float sideOfRay(TGPPointF r1, TGPPointF s, float g)
{
    if (r1.X == 0.0f) {
        if (s.X == 0.0f)
            return Pi;
        const bool reflex = r1.Y > 0.0f ? s.X < 0.0f : s.X > 0.0f;
        return reflex ? 2.0f * Pi - g : g;
    }
    const float lineY = (r1.Y / r1.X) * s.X;
    if (s.Y == lineY)
        return Pi;
    const bool reflex = r1.X > 0.0f ? s.Y > lineY : s.Y < lineY;
    return reflex ? 2.0f * Pi - g : g;
}

} // namespace

float TFunMATHKaty::DirectionAngle(TGPPointF p1, TGPPointF p2)
{
    const TGPPointF d = TFunMATHWektory::Vector(p1, p2);
    float angle = 90.0f - TDM::RadToDeg(std::atan2(d.X, d.Y));
    if (angle < 0.0f)
        angle += 360.0f;
    return wrapDegrees(angle);
}

float TFunMATHKaty::AngleAt(TGPPointF p1, TGPPointF vertex, TGPPointF p3)
{
    const TGPPointF r1 = TFunMATHWektory::Vector(vertex, p1);
    const TGPPointF r2 = TFunMATHWektory::Vector(vertex, p3);
    const float length2 = TFunMATHWektory::VectorLength(r2);
    if (length2 == 0.0f)
        return reportFailure(QStringLiteral("Floating point division by zero"));
    const float ratio = TFunMATHWektory::VectorLength(r1) / length2;
    const TGPPointF s { r2.X * ratio, r2.Y * ratio };
    if (s == r1)
        return 0.0f;
    // Rounding can push the cosine of a straight angle just past -1.
    const float cosine = std::clamp((r1.X * s.X + r1.Y * s.Y) / (r1.X * r1.X + r1.Y * r1.Y), -1.0f, 1.0f);
    const float angle = TDM::RadToDeg(sideOfRay(r1, s, std::acos(cosine)));
    if (!std::isfinite(angle))
        return reportFailure(QStringLiteral("Invalid floating point operation"));
    return wrapDegrees(angle);
}

int TFunMATHKaty::NajblizszyKrok15(float stopnie)
{
    constexpr int krok = 15;
    return (int(std::lround(stopnie)) + krok / 2) / krok * krok;
}
