/*
 * Checks TGPRegion as an area, not as the shapes it was built from. Regions come from rectangles
 * and from paths: full-circle arcs, a bare line, widened strokes and nested rectangles. They are
 * combined in place with Union and Intersect, then checked with IsEmpty, IsVisible, GetBounds and
 * Equals. Because Union and Intersect change the receiver, tests that must keep the original make
 * a copy first.
 */
#include <gtest/gtest.h>

#include "shared/GPRegion.h"

namespace {

// Builds a full 360° arc in the square of side 2r around (cx, cy); circle(100, 100, 10) spans
// 90..110 on both axes.
TGPPath circle(float cx, float cy, float r)
{
    TGPPath path;
    path.AddArc({ cx - r, cy - r, 2 * r, 2 * r }, 0, 360);
    return path;
}

// A zero width or height gives an empty region, as the last check of the next test expects.
TGPRegion rectRegion(float x, float y, float w, float h)
{
    return TGPRegion(TGPRectF { x, y, w, h });
}

} // namespace

TEST(GPRegion, PustyObszar)
{
    const TGPRegion empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsVisible({ 0, 0 }));
    EXPECT_EQ(empty.GetBounds(), TGPRectF {});
    EXPECT_TRUE(empty.Equals(TGPRegion()));
    TGPPath line;
    line.AddLine({ 0, 0 }, { 10, 10 });
    // The line encloses no area, so the region built from it is as empty as a default one.
    EXPECT_TRUE(TGPRegion(line).IsEmpty()) << "a path without area adds nothing";
    EXPECT_TRUE(rectRegion(1, 1, 0, 5).IsEmpty());
}

TEST(GPRegion, SumaIPunktyZDokladnosciaFloat)
{
    // A half-unit square at 0.25..0.75 checks precision below whole units: 0.3 is inside, 0.8 is
    // past the right edge and 0.2 is left of it.
    TGPRegion region = rectRegion(0.25f, 0.25f, 0.5f, 0.5f);
    region.Union(circle(100, 100, 10));
    struct Case {
        TGPPointF point;
        bool inside;
    };
    // (107,107) is about 9.9 from the centre, inside the radius of 10; (108,108) is about 11.3,
    // outside. (50,50) lies in the gap, so a union must not fill the space between its parts.
    const std::vector<Case> cases {
        { { 0.3f, 0.3f }, true },  { { 0.8f, 0.3f }, false }, { { 0.2f, 0.5f }, false },
        { { 100, 100 }, true },    { { 107, 107 }, true },    { { 108, 108 }, false },
        { { 50, 50 }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(region.IsVisible(c.point), c.inside) << c.point.X << ";" << c.point.Y;
    // The bounds run from the corner of the small square to the far side of the circle (100 + 10).
    // The far edge gets a looser tolerance because it comes from an arc.
    const TGPRectF b = region.GetBounds();
    EXPECT_NEAR(b.X, 0.25, 1e-5);
    EXPECT_NEAR(b.Y, 0.25, 1e-5);
    EXPECT_NEAR(b.X + b.Width, 110, 1e-3);
    EXPECT_NEAR(b.Y + b.Height, 110, 1e-3);
}

TEST(GPRegion, PrzeciecieIRownosc)
{
    struct Case {
        const char* name;
        TGPRegion region;
        TGPRectF rect;
        bool emptyAfter;
        bool equalsBefore; // the intersection equals the region: it lies wholly inside
    };
    TGPRegion twoCircles(circle(10, 10, 5));
    twoCircles.Union(circle(30, 10, 5));
    // The corner case rectangle 58..68 overlaps the circle's bounding box 40..60. Its nearest
    // point (58,58) is still about 11.3 from the centre, so the intersection must be empty: the
    // test checks area, not boxes.
    const std::vector<Case> cases {
        { "circle inside", TGPRegion(circle(50, 50, 10)), { 0, 0, 100, 100 }, false, true },
        { "circle cut", TGPRegion(circle(50, 50, 10)), { 0, 0, 50, 100 }, false, false },
        { "circle apart", TGPRegion(circle(50, 50, 10)), { 70, 70, 10, 10 }, true, false },
        { "bounds touch the corner only", TGPRegion(circle(50, 50, 10)), { 58, 58, 10, 10 }, true, false },
        { "one of two circles inside", twoCircles, { 0, 0, 20, 20 }, false, false },
        { "both circles inside", twoCircles, { 0, 0, 40, 20 }, false, true },
    };
    for (const Case& c : cases) {
        // Working on a copy keeps c.region unchanged, so Equals can be checked in both directions
        // against the original.
        TGPRegion common = c.region;
        common.Intersect(c.rect);
        EXPECT_EQ(common.IsEmpty(), c.emptyAfter) << c.name;
        EXPECT_EQ(common.Equals(c.region), c.equalsBefore) << c.name;
        EXPECT_EQ(c.region.Equals(common), c.equalsBefore) << c.name;
    }
}

TEST(GPRegion, RownoscObszarowZbudowanychInaczej)
{
    TGPRegion halves = rectRegion(0, 0, 5, 10);
    halves.Union(rectRegion(5, 0, 5, 10));
    // Two halves built separately must equal one rectangle of the same area; a tenth of a unit
    // more height breaks equality.
    EXPECT_TRUE(halves.Equals(rectRegion(0, 0, 10, 10)));
    EXPECT_FALSE(halves.Equals(rectRegion(0, 0, 10, 10.1f)));

    TGPRegion overlap = rectRegion(0, 0, 10, 10);
    overlap.Intersect(rectRegion(5, 5, 10, 10));
    // 0..10 intersected with 5..15 leaves 5..10 on each axis.
    EXPECT_TRUE(overlap.Equals(rectRegion(5, 5, 5, 5)));
    EXPECT_TRUE(overlap.IsVisible({ 7, 7 }));
    EXPECT_FALSE(overlap.IsVisible({ 3, 7 }));

    // Both rectangles cover the whole negative-Y half of the radius-10 circle, one with margin and
    // one exactly, so the two cuts must be equal.
    TGPRegion circleCut(circle(0, 0, 10));
    circleCut.Intersect(rectRegion(-20, -20, 40, 20));
    TGPRegion upperHalf(circle(0, 0, 10));
    upperHalf.Intersect(rectRegion(-10, -10, 20, 10));
    EXPECT_TRUE(circleCut.Equals(upperHalf));
}

TEST(GPRegion, PrzeciecieDwochObszarow)
{
    // The strip covers x -5..45 and y -5..5. (0,7) is inside a circle but above the strip. (20,0)
    // is inside the strip but in the gap between the circles, which end at 10 and start at 30.
    TGPRegion a(circle(0, 0, 10));
    a.Union(circle(40, 0, 10));
    TGPRegion b = rectRegion(-5, -5, 50, 10);
    a.Intersect(b);
    EXPECT_TRUE(a.IsVisible({ 0, 0 }));
    EXPECT_TRUE(a.IsVisible({ 40, 4 }));
    EXPECT_FALSE(a.IsVisible({ 0, 7 }));
    EXPECT_FALSE(a.IsVisible({ 20, 0 }));
}

TEST(GPRegion, WieleKonturowBezLaczenia)
{
    TGPRegion region;
    // 400 disjoint widened strokes are joined one at a time. At y 25, the last stroke (i = 399,
    // from 3990 to 3995) is centred at x 3992.5; 3997.5 is 5 units to its right.
    for (int i = 0; i < 400; ++i) {
        TGPPath stroke;
        stroke.AddLine({ float(i * 10), 0 }, { float(i * 10 + 5), 50 });
        stroke.Widen(TGPPen(0xFF000000, 2));
        region.Union(stroke);
    }
    EXPECT_TRUE(region.IsVisible({ 3992.5f, 25 }));
    EXPECT_FALSE(region.IsVisible({ 3997.5f, 25 }));
    // The pen's half-width of 1 extends each slanted end sideways by 50/√(5²+50²) ≈ 0.995. The
    // span is 0..3995 plus that amount on both sides.
    EXPECT_NEAR(region.GetBounds().Width, 3995 + 2 * 0.995, 0.01);
}

// A ring (an outline widened, or a square with a square hole) cut by a
// rectangle inside its hole has nothing in common with it.
TEST(GPRegion, PrzeciecieWOtworzePierscienia)
{
    // The widened outline is a band 2 wide along the square's edges. The second ring puts a 10..90
    // rectangle inside 0..100, and the test expects the inner rectangle to act as a hole.
    TGPPath outline;
    outline.AddRectangle({ 0, 0, 100, 100 });
    TGPPath widened = outline;
    widened.Widen(TGPPen(0xFF000000u, 2.0f));
    TGPPath holed;
    holed.AddRectangle({ 0, 0, 100, 100 });
    holed.AddRectangle({ 10, 10, 80, 80 });
    for (const TGPPath& ring : { widened, holed }) {
        TGPRegion inHole(ring);
        // The 40..60 square lies wholly inside both holes.
        inHole.Intersect(rectRegion(40, 40, 20, 20));
        EXPECT_TRUE(inHole.IsEmpty());
        TGPRegion acrossEdge(ring);
        // The -5..15 square crosses the left edge: the widened band spans x -1..1 and the holed
        // ring's wall spans x 0..10.
        acrossEdge.Intersect(rectRegion(-5, 40, 20, 20));
        EXPECT_FALSE(acrossEdge.IsEmpty());
    }
}
