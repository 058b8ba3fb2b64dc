/*
 * Checks the straight-line helpers of TFunMATH. A LineEq is either vertical, holding x, or holds
 * dx, dy and the intercept b of y = (dy / dx) x + b, built from an angle, two points or a point
 * and a direction. IntersectLines reports whether two lines cross and writes the point only when
 * they do. PointLineDistance gives a signed distance with an optional minimum magnitude, and
 * ProjectPointOnLine gives the foot of the perpendicular.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "geometry/PomocTestow.h"

using taktikon::test::expectNear;

// Only exactly 90 and 270 give the vertical form; 89.9999 stays in slope form with a slope above
// 1e5.
TEST(Proste, ProstaZKataPionowaTylkoDlaDokladnie90I270)
{
    EXPECT_TRUE(TFunMATH::LineFromAngle({ 3, 7 }, 90).vertical);
    EXPECT_TRUE(TFunMATH::LineFromAngle({ 3, 7 }, 270).vertical);
    EXPECT_DOUBLE_EQ(TFunMATH::LineFromAngle({ 3, 7 }, 270).x, 3.0);
    const LineEq steep = TFunMATH::LineFromAngle({ 0, 0 }, 89.9999f);
    EXPECT_FALSE(steep.vertical);
    EXPECT_GT(steep.dy / steep.dx, 1e5);
    const LineEq diagonal = TFunMATH::LineFromAngle({ 1, 1 }, 45);
    EXPECT_NEAR(diagonal.b, 0.0, 1e-9);  // y = x
}

TEST(Proste, ProstaZPunktowIKierunku)
{
    // Equal x coordinates give the vertical form. (0, 1) to (2, 5) gives slope 4 / 2 = 2 and b = 1
    // - 2 * 0 = 1.
    const LineEq vertical = TFunMATH::LineFromPoints({ 2, 0 }, { 2, 5 });
    EXPECT_TRUE(vertical.vertical);
    EXPECT_DOUBLE_EQ(vertical.x, 2.0);
    const LineEq line = TFunMATH::LineFromPoints({ 0, 1 }, { 2, 5 });
    EXPECT_FALSE(line.vertical);
    EXPECT_DOUBLE_EQ(line.dy / line.dx, 2.0);
    EXPECT_DOUBLE_EQ(line.b, 1.0);
    EXPECT_DOUBLE_EQ(TFunMATH::LineFromDirection({ 1, 1 }, { -1, 1 }).b, 2.0);
}

TEST(Proste, PrzeciecieProstych)
{
    struct Case {
        LineEq l1, l2;
        bool crosses;
        TGPPointF expected;
    };
    const LineEq x3 = TFunMATH::LineFromAngle({ 3, 0 }, 90);
    const LineEq horizontal = TFunMATH::LineFromAngle({ 0, 1 }, 0);
    // The crossing must not depend on argument order. The nearly parallel pair has slopes 0.001
    // and 0.0015, a difference under 0.001, so it counts as parallel; two verticals never cross.
    const Case cases[] = {
        { x3, horizontal, true, { 3, 1 } },
        { horizontal, x3, true, { 3, 1 } },
        { TFunMATH::LineFromPoints({ 0, 0 }, { 1, 1 }), TFunMATH::LineFromPoints({ 0, 4 }, { 1, 3 }), true, { 2, 2 } },
        { TFunMATH::LineFromPoints({ 0, 4 }, { 1, 3 }), TFunMATH::LineFromPoints({ 0, 0 }, { 1, 1 }), true, { 2, 2 } },
        { TFunMATH::LineFromAngle({ 10, 10 }, 30), TFunMATH::LineFromAngle({ 10, 10 }, 120), true, { 10, 10 } },
        // Parallel, or nearly: slopes closer than 0.001.
        { horizontal, TFunMATH::LineFromAngle({ 0, 5 }, 0), false, {} },
        { TFunMATH::LineFromPoints({ 0, 0 }, { 1000, 1 }), TFunMATH::LineFromPoints({ 0, 5 }, { 1000, 6.5f }), false, {} },
        { x3, TFunMATH::LineFromAngle({ 8, 0 }, 270), false, {} },
    };
    for (const Case& c : cases) {
        // -99 marks an untouched output: a false result must leave it as it was.
        TGPPointF crossing { -99, -99 };
        ASSERT_EQ(TFunMATH::IntersectLines(c.l1, c.l2, crossing), c.crosses);
        if (c.crosses) {
            expectNear(crossing, c.expected);
        } else {
            EXPECT_EQ(crossing, (TGPPointF { -99, -99 }));
        }
    }
}

TEST(Proste, OdlegloscOdProstejZeZnakiemIMinimum)
{
    struct Case {
        TGPPointF p0, p1, q;
        float minMagnitude;
        bool absolute;
        float expected;
    };
    // With y growing down and the chord (0, 0) to (10, 0), the point below, (5, 3), is -3 and the
    // point above, (5, -2), is +2; reversing the chord flips the sign. A minimum magnitude of 5
    // raises smaller values to 5 and keeps their sign, with 0 becoming +5; absolute drops the
    // sign.
    const Case cases[] = {
        { { 0, 0 }, { 10, 0 }, { 5, 3 }, 0, false, -3 },
        { { 10, 0 }, { 0, 0 }, { 5, 3 }, 0, false, 3 },
        { { 0, 0 }, { 10, 0 }, { 5, -2 }, 0, false, 2 },
        { { 0, 0 }, { 10, 0 }, { 5, 3 }, 0, true, 3 },
        { { 0, 0 }, { 0, 10 }, { 4, 5 }, 0, false, 4 },
        { { 0, 10 }, { 0, 0 }, { 4, 5 }, 0, false, -4 },
        { { 0, 0 }, { 10, 10 }, { 0, 2 }, 0, false, -std::sqrt(2.0f) },
        { { 0, 0 }, { 10, 0 }, { 5, 0 }, 5, false, 5 },      // 0 becomes +5
        { { 0, 0 }, { 10, 0 }, { 5, -2 }, 5, false, 5 },     // 2 becomes 5
        { { 10, 0 }, { 0, 0 }, { 5, -2 }, 5, false, -5 },    // -2 becomes -5
        { { 0, 0 }, { 10, 0 }, { 5, -8 }, 5, false, 8 },     // already beyond
        { { 10, 0 }, { 0, 0 }, { 5, -2 }, 5, true, 5 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TFunMATH::PointLineDistance(c.p0, c.p1, c.q, c.minMagnitude, c.absolute), c.expected, 1e-4)
            << c.q.X << ";" << c.q.Y;
}

TEST(Proste, RzutPunktuNaProsta)
{
    struct Case {
        TGPPointF p0, p1, q, expected;
    };
    // (0, 2) projects onto y = x at (1, 1), where its perpendicular meets the diagonal.
    const Case cases[] = {
        { { 0, 0 }, { 10, 0 }, { 5, 3 }, { 5, 0 } },
        { { 10, 0 }, { 0, 0 }, { 5, 3 }, { 5, 0 } },
        { { 0, 0 }, { 0, 10 }, { 4, 5 }, { 0, 5 } },
        { { 0, 10 }, { 0, 0 }, { -4, 5 }, { 0, 5 } },
        { { 0, 0 }, { 10, 10 }, { 0, 2 }, { 1, 1 } },
        { { 2, 2 }, { 2, 2 }, { 7, 9 }, { 7, 9 } },  // no line: the point stays
    };
    for (const Case& c : cases)
        expectNear(TFunMATH::ProjectPointOnLine(c.p0, c.p1, c.q), c.expected);
}
