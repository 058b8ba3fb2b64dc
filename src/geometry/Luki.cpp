/*
 * Derives a circular arc from two end points and a height ratio. The height gives the radius,
 * height and radius give the centre, and the centre gives the bounding square and the angles.
 * ArcBox chains the other three in that order.
 */
#include "geometry/Luki.h"

#include "geometry/Katy.h"
#include "geometry/Wektory.h"

#include <cmath>

float TFunMATHLuki::ArcHeight(TGPPointF p0, TGPPointF p1, float ratio)
{
    const float chord = TFunMATHWektory::Distance(p0, p1);
    // Coincident end points get height 1, so ArcRadius still finds a circle, of radius 0.5.
    return chord == 0.0f ? 1.0f : chord * ratio / 100.0f;
}

float TFunMATHLuki::ArcRadius(TGPPointF p0, TGPPointF p1, float height)
{
    if (height == 0.0f)
        return 0.0f;
    const float halfChord = TFunMATHWektory::Distance(p0, p1) / 2.0f;
    // From intersecting chords, r = (c²/4 + h²)/(2h): chord 8 with height 2 gives (16 + 4)/4 = 5.
    const float radius = std::abs((halfChord * halfChord + height * height) / (2.0f * height));
    // A height that underflows, or an unreadable one, has no usable circle.
    return std::isfinite(radius) ? radius : 0.0f;
}

TGPPointF TFunMATHLuki::ArcCenter(TGPPointF p0, TGPPointF p1, float ratio, float radius)
{
    const float h = ArcHeight(p0, p1, ratio);
    if (radius == 0.0f)
        radius = ArcRadius(p0, p1, h);
    const TGPPointF mid = TFunMATHWektory::MidPoint(p0, p1);
    if (radius == 0.0f)
        return mid;
    // The centre lies r - |h| from the chord's midpoint; the sign of h picks the side of the
    // chord.
    const float towardsCentre = h > 0.0f ? radius - h : radius + h;
    return TFunMATHWektory::AddPoints(mid, TFunMATHWektory::Normal(TFunMATHWektory::Vector(p0, p1), towardsCentre, h > 0.0f));
}

ArcGeometry TFunMATHLuki::ArcBox(TGPPointF p0, TGPPointF p1, float ratio)
{
    const float h = ArcHeight(p0, p1, ratio);
    const float r = ArcRadius(p0, p1, h);
    const TGPPointF c = ArcCenter(p0, p1, ratio, r);
    const TGPPointF reference { c.X + 100.0f, c.Y };
    // AngleAt runs counter-clockwise from its first ray, so these are the
    // clockwise angles of the end points as seen from the centre.
    float start = TFunMATHKaty::AngleAt(p0, c, reference);
    const float end = TFunMATHKaty::AngleAt(p1, c, reference);
    // The clockwise sweep from start to end, kept below 360: start 350 and end 10 give 20.
    float sweep = 360.0f - start + end;
    if (sweep >= 360.0f)
        sweep -= 360.0f;
    // A negative height takes the complementary arc. It starts at p1's angle minus 360 and sweeps
    // the remaining 360 - sweep degrees back to p0.
    if (h < 0.0f) {
        const float reversedStart = start + sweep - 360.0f;
        sweep = start - reversedStart;
        start = reversedStart;
    }
    return { c.X - r, c.Y - r, 2.0f * r, 2.0f * r, start, sweep };
}
