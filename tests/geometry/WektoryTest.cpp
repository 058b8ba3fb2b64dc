/*
 * Checks the small vector helpers of TFunMATH in screen coordinates, with y growing down:
 * differences, lengths and distances, perpendicular normals, midpoints, sums, rectangle scaling,
 * rounding, rotation and polar points. RotatePoint turns clockwise on screen, while EllipsePoint
 * and PolarPoint measure angles counterclockwise from +x.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "geometry/PomocTestow.h"

#include <cmath>

using taktikon::test::expectNear;

TEST(Wektory, WektorDlugoscIOdleglosc)
{
    const TGPPointF a { 1, 2 };
    const TGPPointF b { 4, 6 };
    EXPECT_EQ(TFunMATH::Vector(a, b), (TGPPointF { 3, 4 }));
    EXPECT_FLOAT_EQ(TFunMATH::VectorLength({ 3, -4 }), 5.0f);
    EXPECT_FLOAT_EQ(TFunMATH::Distance(a, b), 5.0f);
    EXPECT_FLOAT_EQ(TFunMATH::Distance(b, a), 5.0f);
    EXPECT_FLOAT_EQ(TFunMATH::DistanceInt(1, 2, 4, 6), 5.0f);
    // Differences beyond int must not wrap around.
    EXPECT_FLOAT_EQ(TFunMATH::DistanceInt(INT_MIN, 0, INT_MAX, 0), 4294967295.0f);
}

TEST(Wektory, NormalnaWObieStronyIZerowyWektor)
{
    struct Case {
        TGPPointF v;
        float length;
        bool clockwise;
        TGPPointF expected;
    };
    // Clockwise turns (x, y) into (-y, x) and counterclockwise into (y, -x), scaled to the length.
    // (3, 4) has unit (0.6, 0.8), so counterclockwise with 10 gives (8, -6). A negative length
    // points the other way, and a zero vector gives zero rather than NaN.
    const Case cases[] = {
        { { 10, 0 }, 3, true, { 0, 3 } },  // right turned clockwise on screen: down
        { { 10, 0 }, 3, false, { 0, -3 } },
        { { 0, 5 }, 2, true, { -2, 0 } },  // down turned clockwise: left
        { { 0, 5 }, -2, true, { 2, 0 } },
        { { 3, 4 }, 10, false, { 8, -6 } },
        { { 0, 0 }, 7, true, { 0, 0 } },
    };
    for (const Case& c : cases)
        expectNear(TFunMATH::Normal(c.v, c.length, c.clockwise), c.expected);
}

TEST(Wektory, SrodekSumaISkalowanie)
{
    EXPECT_EQ(TFunMATH::MidPoint({ 10, -2 }, { 0, 4 }), (TGPPointF { 5, 1 }));
    EXPECT_EQ(TFunMATH::AddPoints({ 1, 2 }, { -3, 0.5f }), (TGPPointF { -2, 2.5f }));
    // All four of x, y, width and height are multiplied by the factor.
    EXPECT_EQ(TFunMATH::ScaleRect(1, 2, 3, 4, 2.5f), (TGPRectF { 2.5f, 5, 7.5f, 10 }));
}

TEST(Wektory, ZaokraglaniePolowekDoParzystej)
{
    struct Case {
        float value;
        int decimals;
        float expected;
    };
    // Ties go to the even digit: 1.5 and 2.5 both give 2. 0.125 and 0.375 are exact in binary, so
    // they are true ties at 2 decimals and give 0.12 and 0.38. Both coordinates are rounded, the Y
    // one negated.
    const Case cases[] = {
        { 0.5f, 0, 0.0f }, { 1.5f, 0, 2.0f }, { 2.5f, 0, 2.0f }, { -2.5f, 0, -2.0f },
        { 0.125f, 2, 0.12f }, { 0.375f, 2, 0.38f }, { 1.23456f, 4, 1.2346f }, { -7.00004f, 4, -7.0f },
    };
    for (const Case& c : cases) {
        const TGPPointF r = TFunMATH::RoundPoint({ c.value, -c.value }, c.decimals);
        EXPECT_FLOAT_EQ(r.X, c.expected) << c.value;
        EXPECT_FLOAT_EQ(r.Y, -c.expected) << c.value;
    }
}

TEST(Wektory, ObrotZgodnieZeWskazowkamiNaEkranie)
{
    struct Case {
        TGPPointF p, centre;
        float angle;
        TGPPointF expected;
    };
    // Clockwise on screen: (10, 0) at 90 goes to (0, 10), which is below, and (7, 5) around (5, 5)
    // goes to (5, 7).
    const Case cases[] = {
        { { 10, 0 }, { 0, 0 }, 90, { 0, 10 } },   // right turns down
        { { 10, 0 }, { 0, 0 }, -90, { 0, -10 } },
        { { 10, 0 }, { 0, 0 }, 180, { -10, 0 } },
        { { 7, 5 }, { 5, 5 }, 90, { 5, 7 } },
        { { 3, 4 }, { 1, 1 }, 360, { 3, 4 } },
        { { 3, 4 }, { 1, 1 }, 0, { 3, 4 } },
    };
    for (const Case& c : cases)
        expectNear(TFunMATH::RotatePoint(c.p, c.centre, c.angle), c.expected);
}

TEST(Wektory, ObrotCalkowityZaokraglaWynik)
{
    // 45 degrees takes (10, 0) to about (7.07, 7.07), which rounds to (7, 7).
    EXPECT_EQ(TFunMATH::RotatePointInt({ 10, 0 }, { 0, 0 }, 90), (TGPPoint { 0, 10 }));
    EXPECT_EQ(TFunMATH::RotatePointInt({ 10, 0 }, { 0, 0 }, 45), (TGPPoint { 7, 7 }));
    EXPECT_EQ(TFunMATH::RotatePointInt({ 5, 3 }, { 5, 5 }, 180), (TGPPoint { 5, 7 }));
}

TEST(Wektory, PunktBiegunowyIElipsyOdOsiXPrzeciwnie)
{
    struct Case {
        float rx, ry, angle;
        TGPPointF expected;
    };
    // Angles run counterclockwise on screen, so 90 is up at (0, -ry); rx scales x and ry scales y.
    const Case cases[] = {
        { 10, 10, 90, { 0, -10 } },  // up
        { 10, 10, 0, { 10, 0 } },
        { 10, 10, 270, { 0, 10 } },
        { 10, 4, 90, { 0, -4 } },
        { 10, 4, 180, { -10, 0 } },
    };
    for (const Case& c : cases) {
        expectNear(TFunMATH::EllipsePoint({ 0, 0 }, c.rx, c.ry, c.angle), c.expected);
        if (c.rx == c.ry)
            expectNear(TFunMATH::PolarPoint({ 0, 0 }, c.rx, c.angle), c.expected);
    }
    expectNear(TFunMATH::PolarPoint({ 5, 5 }, 2, 90), { 5, 3 });
}
