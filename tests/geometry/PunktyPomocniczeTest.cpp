/*
 * Checks TFunMATH::GridPoints, which fills a list with grid points over a screen area given by x1,
 * y1, width and height in pixels at a zoom. The steps are multiplied by the multiplier until the
 * smaller one spans at least 10 pixels, and the origin is a multiple of the spacing. Points go
 * column by column and are rounded to 4 decimals. Unusable steps, multipliers, zooms or areas give
 * no points.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "geometry/PomocTestow.h"

using taktikon::test::values;

TEST(Siatka, OdstepMnozonyAzDo10Pikseli)
{
    struct Case {
        float stepX, stepY;
        int multiplier;
        float zoom;
        float spacingX, spacingY;
    };
    // 10 units at zoom 0.2 are 2 pixels, and times 5 they are 10, so 50. For steps 10 and 20 at
    // zoom 0.25 the smaller is 2.5 pixels and needs two multiplications by 2, so they become 40
    // and 80. 4 at zoom 1 becomes 12.
    const Case cases[] = {
        { 10, 10, 5, 0.2f, 50, 50 },    // 2 pixels is too close; 10 is enough
        { 10, 10, 5, 1, 10, 10 },
        { 10, 20, 2, 0.25f, 40, 80 },   // the smaller step decides
        { 4, 4, 3, 1, 12, 12 },
    };
    for (const Case& c : cases) {
        TListaPunktow list;
        TFunMATH::GridPoints(c.stepX, c.stepY, c.multiplier, c.zoom, 0, 0, 400, 400, list);
        ASSERT_GE(list.size(), 2u) << c.zoom;
        EXPECT_EQ(*list[0], (TGPPointF { 0, 0 }));
        EXPECT_EQ(*list[1], (TGPPointF { 0, c.spacingY }));  // a column top to bottom first
        const float height = 400 / c.zoom;
        // A column covers height / zoom drawing units. At zoom 0.2 and spacing 50 it holds
        // ceil(2000 / 50) = 40 points, so the second column starts at index 40.
        const size_t perColumn = size_t(std::ceil(height / c.spacingY));
        EXPECT_EQ(*list[perColumn], (TGPPointF { c.spacingX, 0 }));
    }
}

TEST(Siatka, ObszarIPoczatekOdPrzesuniecia)
{
    TListaPunktow list;
    // zoom 2: the area is 50 x 30 drawing units; the origin is -(multiple of
    // the step in x1 / zoom), truncated toward zero.
    TFunMATH::GridPoints(10, 10, 5, 2, 130, -45, 100, 60, list);
    // 130 / 2 = 65 truncates to 60, giving origin x -60, and -45 / 2 = -22.5 truncates to -20,
    // giving origin y 20. 50 by 30 units at spacing 10 give five columns of three.
    const std::vector<TGPPointF> expected = [] {
        std::vector<TGPPointF> v;
        for (float x : { -60.f, -50.f, -40.f, -30.f, -20.f })
            for (float y : { 20.f, 30.f, 40.f })
                v.push_back({ x, y });
        return v;
    }();
    EXPECT_EQ(values(list), expected);
}

TEST(Siatka, PunktyZaokraglaneDo4Miejsc)
{
    TListaPunktow list;
    // A 1/3 unit step is 1/3 pixel at zoom 1, and times 100 it is 33.33 pixels. Across 70 pixels
    // and one row that gives points at 0, 33.3333 and 66.6667.
    TFunMATH::GridPoints(1.0f / 3.0f, 1.0f / 3.0f, 100, 1, 0, 0, 70, 1, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[1]->X, 33.3333f);
    EXPECT_FLOAT_EQ(list[2]->X, 66.6667f);
}

TEST(Siatka, SiatkaNieDoZageszczeniaNieDajePunktow)
{
    struct Case {
        float stepX, stepY;
        int multiplier;
        float zoom;
    };
    // A multiplier of 1 or less can never bring a 1-pixel step up to 10 pixels. The other cases
    // are zero, negative or NaN steps and zooms, and a zoom of 1e-44.
    const Case cases[] = {
        { 1, 1, 1, 1 }, { 1, 1, 0, 1 }, { 1, 1, -5, 1 }, { 0, 10, 5, 1 }, { 10, -10, 5, 1 },
        { 10, 10, 5, 0 }, { 10, 10, 5, -1 }, { NAN, 10, 5, 1 }, { 10, 10, 5, NAN }, { 10, 10, 5, 1e-44f },
    };
    for (const Case& c : cases) {
        TListaPunktow list;
        TFunMATH::GridPoints(c.stepX, c.stepY, c.multiplier, c.zoom, 0, 0, 100, 100, list);
        EXPECT_TRUE(list.empty()) << c.stepX << " " << c.multiplier << " " << c.zoom;
    }
    TListaPunktow none;
    // A zero width and a negative height give no area, so no points.
    TFunMATH::GridPoints(10, 10, 5, 1, 0, 0, 0, -100, none);
    EXPECT_TRUE(none.empty());
}
