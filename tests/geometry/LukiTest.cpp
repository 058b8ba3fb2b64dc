/*
 * Checks the arc geometry of TFunMATH. ArcHeight turns a ratio, in percent of the chord, into a
 * signed height, and ArcRadius and ArcCenter give the circle through both ends at that height.
 * ArcBox gives an ArcGeometry: the circle's bounding square with a start angle and a clockwise
 * sweep in screen degrees. pointOnArc maps an angle back onto that circle, so the box can be
 * checked against the ends and the arc's middle. Degenerate ratios must give a zero radius, a
 * centre at the chord's midpoint and finite values.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "geometry/PomocTestow.h"

#include <cmath>
#include <numbers>

namespace {

// The point of the arc's circle at a clockwise screen angle.
TGPPointF pointOnArc(const ArcGeometry& arc, float degrees)
{
    // Only Width is used, as the diameter, with (X + r, Y + r) as the centre. Because y grows
    // down, a positive sine moves down, which makes the angle clockwise on screen.
    const double t = degrees * std::numbers::pi / 180.0;
    const double r = arc.Width / 2.0;
    return { float(arc.X + r + r * std::cos(t)), float(arc.Y + r + r * std::sin(t)) };
}

} // namespace

using taktikon::test::expectNear;

// Chord 10 at ratio 20 gives height 2 and radius (2² + 5²) / (2 * 2) = 7.25 for either sign. A
// positive ratio puts the arc above the chord, so the centre lies 7.25 - 2 = 5.25 below it. A
// radius argument of 0 gives the same centre as 7.25. Ratio 50 gives height 5 and radius 5,
// centring on the chord.
TEST(Luki, PromienISrodekZPrzykladu)
{
    const TGPPointF p0 { 0, 0 };
    const TGPPointF p1 { 10, 0 };
    EXPECT_FLOAT_EQ(TFunMATH::ArcHeight(p0, p1, 20), 2.0f);
    EXPECT_FLOAT_EQ(TFunMATH::ArcRadius(p0, p1, 2), 7.25f);
    EXPECT_FLOAT_EQ(TFunMATH::ArcRadius(p0, p1, -2), 7.25f);
    expectNear(TFunMATH::ArcCenter(p0, p1, 20, 0), { 5, 5.25f }, 1e-5f);
    expectNear(TFunMATH::ArcCenter(p0, p1, 20, 7.25f), { 5, 5.25f }, 1e-5f);
    expectNear(TFunMATH::ArcCenter(p0, p1, -20, 0), { 5, -5.25f }, 1e-5f);
    expectNear(TFunMATH::ArcCenter(p0, p1, 50, 0), { 5, 0 }, 1e-5f);
}

TEST(Luki, ProstokatKatPoczatkowyIRozwarcie)
{
    struct Case {
        TGPPointF p0, p1;
        float ratio;
        ArcGeometry expected;
    };
    // For the first half circle the centre is (5, 0) and (0, 0) lies at 180. A 180 clockwise sweep
    // passes 270 (up) to reach (10, 0). Negated, the arc starts at (10, 0), angle 0, and passes 90
    // (down). Coincident ends give a unit box around the point with no sweep.
    const Case cases[] = {
        { { 0, 0 }, { 10, 0 }, 50, { 0, -5, 10, 10, 180, 180 } },    // half circle through the top
        { { 0, 0 }, { 10, 0 }, -50, { 0, -5, 10, 10, 0, 180 } },     // through the bottom
        { { 0, 0 }, { 0, 10 }, 50, { -5, 0, 10, 10, 270, 180 } },    // downward chord bulges right
        { { 4, 4 }, { 4, 4 }, 30, { 3.5f, 3.5f, 1, 1, 0, 0 } },      // coincident ends: a point
        { { 4, 4 }, { 4, 4 }, -30, { 3.5f, 3.5f, 1, 1, 0, 0 } },
    };
    for (const Case& c : cases) {
        const ArcGeometry arc = TFunMATH::ArcBox(c.p0, c.p1, c.ratio);
        EXPECT_NEAR(arc.X, c.expected.X, 1e-4) << c.ratio;
        EXPECT_NEAR(arc.Y, c.expected.Y, 1e-4) << c.ratio;
        EXPECT_NEAR(arc.Width, c.expected.Width, 1e-4) << c.ratio;
        EXPECT_NEAR(arc.Height, c.expected.Height, 1e-4) << c.ratio;
        EXPECT_NEAR(arc.StartAngle, c.expected.StartAngle, 1e-3) << c.ratio;
        EXPECT_NEAR(arc.SweepAngle, c.expected.SweepAngle, 1e-3) << c.ratio;
    }
}

TEST(Luki, LukWysokosci100ToWiekszaCzescOkregu)
{
    const ArcGeometry arc = TFunMATH::ArcBox({ 0, 0 }, { 10, 0 }, 100);
    EXPECT_NEAR(arc.Width / 2, 6.25f, 1e-5);
    EXPECT_NEAR(arc.Y, -10.0f, 1e-4);  // the circle's top is 10 above the chord
    EXPECT_GT(arc.SweepAngle, 180.0f);
    // The drawn part is the circle less the minor arc under the chord, which spans 2 * atan2(5,
    // 3.75), about 106.26 degrees, leaving about 253.74.
    EXPECT_NEAR(arc.SweepAngle, 360.0f - 2.0f * std::atan2(5.0f, 3.75f) * 180.0f / std::numbers::pi_v<float>, 1e-3);
}

// Whatever the chord and ratio, the arc runs between the end points and its
// middle stands the signed height off the chord's midpoint.
TEST(Luki, LukPrzechodziPrzezKonceNaWysokosci)
{
    struct Case {
        TGPPointF p0, p1;
        float ratio;
    };
    const Case cases[] = {
        { { 0, 0 }, { 10, 0 }, 20 }, { { 0, 0 }, { 10, 0 }, -20 }, { { 0, 0 }, { 10, 0 }, 100 },
        { { 0, 0 }, { 10, 0 }, 0.01f }, { { 0, 0 }, { 10, 0 }, 150 }, { { 5, -3 }, { -7, 12 }, 35 },
        { { 5, -3 }, { -7, 12 }, -80 }, { { 100, 100 }, { 100, 40 }, 10 }, { { 100, 100 }, { 100, 40 }, -10 },
        { { -20, 3 }, { 40, -9 }, 49.5f }, { { -20, 3 }, { 40, -9 }, -250 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p0.X << ";" << c.p0.Y << " " << c.p1.X << ";" << c.p1.Y << " " << c.ratio);
        const ArcGeometry arc = TFunMATH::ArcBox(c.p0, c.p1, c.ratio);
        const float h = TFunMATH::ArcHeight(c.p0, c.p1, c.ratio);
        // Float error grows with the circle's size, so the tolerance scales with the diameter.
        const float tolerance = 1e-4f * std::max(1.0f, arc.Width);
        EXPECT_GE(arc.SweepAngle, 0.0f);
        EXPECT_LT(arc.SweepAngle, 360.0f);
        // A negative ratio runs the arc from p1 back to p0.
        const TGPPointF first = c.ratio > 0 ? c.p0 : c.p1;
        const TGPPointF last = c.ratio > 0 ? c.p1 : c.p0;
        expectNear(pointOnArc(arc, arc.StartAngle), first, tolerance);
        expectNear(pointOnArc(arc, arc.StartAngle + arc.SweepAngle), last, tolerance);
        // The arc's middle is the chord's midpoint moved by the chord's normal of length h, taken
        // counterclockwise on screen. A positive height therefore lies above a rightward chord.
        const TGPPointF top = TFunMATH::AddPoints(TFunMATH::MidPoint(c.p0, c.p1),
                                                  TFunMATH::Normal(TFunMATH::Vector(c.p0, c.p1), h, false));
        expectNear(pointOnArc(arc, arc.StartAngle + arc.SweepAngle / 2), top, tolerance);
    }
}

TEST(Luki, ZerowaWysokoscBezDzieleniaPrzezZero)
{
    struct Case {
        TGPPointF p0, p1;
        float ratio;
    };
    // 1e-44 percent of 10 is a height near 1e-45, too small for (h² + c²/4) / 2h to stay finite;
    // NaN and infinity must also come out as no height.
    const Case cases[] = {
        { { 0, 0 }, { 10, 0 }, 0 }, { { 3, 4 }, { -5, 9 }, 0 }, { { 3, 4 }, { -5, 9 }, -0.0f },
        { { 0, 0 }, { 10, 0 }, 1e-44f },  // the height underflows to nothing usable
        { { 0, 0 }, { 10, 0 }, NAN }, { { 0, 0 }, { 10, 0 }, INFINITY },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(TFunMATH::ArcRadius(c.p0, c.p1, TFunMATH::ArcHeight(c.p0, c.p1, c.ratio)), 0.0f);
        const TGPPointF centre = TFunMATH::ArcCenter(c.p0, c.p1, c.ratio, 0);
        EXPECT_EQ(centre, TFunMATH::MidPoint(c.p0, c.p1));
        const ArcGeometry arc = TFunMATH::ArcBox(c.p0, c.p1, c.ratio);
        for (float v : { arc.X, arc.Y, arc.Width, arc.Height, arc.StartAngle, arc.SweepAngle })
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(arc.Width, 0.0f);
    }
}
