/*
 * Checks the angle helpers of TFunMATH in screen coordinates, where y grows downward.
 * DirectionAngle must give the direction from one point to another in degrees clockwise from +x,
 * within [0, 360). AngleAt must give the angle at a vertex, turning counterclockwise from the ray
 * to p1 to the ray to p3, and must return 0, write a log entry and show no report for degenerate
 * or NaN input. NajblizszyKrok15 must give the nearest multiple of 15.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QFile>

#include <cmath>

TEST(Katy, KierunekZgodnieZeWskazowkamiOdOsiX)
{
    struct Case {
        TGPPointF to;
        float expected;
    };
    const Case cases[] = {
        { { 1, 0 }, 0 }, { { 0, 1 }, 90 }, { { -1, 0 }, 180 }, { { 0, -1 }, 270 },
        { { 1, 1 }, 45 }, { { 1, -1 }, 315 }, { { -3, -3 }, 225 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TFunMATH::DirectionAngle({ 0, 0 }, c.to), c.expected, 1e-4) << c.to.X << ";" << c.to.Y;
    // Direction is taken from the first point to the second: (5, 4) lies one unit above (5, 5), so
    // the result is 270.
    EXPECT_NEAR(TFunMATH::DirectionAngle({ 5, 5 }, { 5, 4 }), 270, 1e-4);
}

TEST(Katy, KierunekZawszeWPrzedziale)
{
    // Just below the +x axis: must not round up to 360.
    for (float dy : { -1e-3f, -1e-6f, -1e-9f, -1e-20f }) {
        const float angle = TFunMATH::DirectionAngle({ 0, 0 }, { 1, dy });
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

TEST(Katy, KatPrzyWierzcholkuPrzeciwnieDoWskazowek)
{
    struct Case {
        TGPPointF p1, vertex, p3;
        float expected;
    };
    // Each expected value is direction(p1) - direction(p3) mod 360. In the last case (1, 0) is at
    // 0 and (-1, -1) is at 225, so 0 - 225 + 360 = 135.
    const Case cases[] = {
        { { 1, 0 }, { 0, 0 }, { 0, 1 }, 270 },    // right to down
        { { 1, 0 }, { 0, 0 }, { 0, -1 }, 90 },    // right to up
        { { 5, 0 }, { 0, 0 }, { 9, 0 }, 0 },      // same ray, other length
        { { 3, 4 }, { 0, 0 }, { 6, 8 }, 0 },
        { { 5, 0 }, { 0, 0 }, { -2, 0 }, 180 },  // opposite ray
        { { 3, 4 }, { 0, 0 }, { -6, -8 }, 180 },
        { { 0, 2 }, { 0, 0 }, { 0, -7 }, 180 },
        { { 0, 2 }, { 0, 0 }, { 1, 0 }, 90 },     // down to right
        { { 0, 2 }, { 0, 0 }, { -1, 0 }, 270 },
        { { 0, -2 }, { 0, 0 }, { 1, 0 }, 270 },   // up to right
        { { 0, -2 }, { 0, 0 }, { -1, 0 }, 90 },
        { { -1, 0 }, { 0, 0 }, { 0, 1 }, 90 },    // left to down
        { { -1, 0 }, { 0, 0 }, { 0, -1 }, 270 },
        { { 11, 10 }, { 10, 10 }, { 9, 9 }, 135 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TFunMATH::AngleAt(c.p1, c.vertex, c.p3), c.expected, 1e-3)
            << c.p1.X << ";" << c.p1.Y << " " << c.p3.X << ";" << c.p3.Y;
}

TEST(Katy, PromienZerowejDlugosciZapisanyWDziennikuBezOkna)
{
    TDM dm(taktikon::test::dataDir() + "/");
    float degenerate, noRays, nan;
    int shown = 0;
    {
        // The calls run while raporty lives, and its kody are counted before it goes out of scope.
        taktikon::test::Raporty raporty;
        degenerate = TFunMATH::AngleAt({ 1, 0 }, { 3, 3 }, { 3, 3 });
        noRays = TFunMATH::AngleAt({ 3, 3 }, { 3, 3 }, { 3, 3 });
        nan = TFunMATH::AngleAt({ NAN, 0 }, { 0, 0 }, { 1, 1 });
        shown = int(raporty.kody.size());
    }

    EXPECT_EQ(degenerate, 0.0f);
    EXPECT_EQ(noRays, 0.0f);
    EXPECT_EQ(nan, 0.0f);
    EXPECT_EQ(shown, 0);
    QFile log(taktikon::test::dataDir() + "/Taktikon.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // One log line per degenerate call, three in all.
    EXPECT_EQ(log.readAll().count("[UFMATH.KZ3P.489]"), 3);
}

TEST(Katy, NajblizszyKrok15)
{
    // 52 is 7 from 45 and 8 from 60, so 45; 52.6 is nearer 60; exactly 7.5 goes up to 15; 353
    // gives 360, not 0, so the result is not wrapped into [0, 360).
    for (const auto& [stopnie, krok] : { std::pair { 52.0f, 45 }, { 52.6f, 60 }, { 53.0f, 60 }, { 7.4f, 0 },
                                         { 7.5f, 15 }, { 352.0f, 345 }, { 353.0f, 360 }, { 0.0f, 0 } })
        EXPECT_EQ(TFunMATH::NajblizszyKrok15(stopnie), krok) << stopnie;
}
