/*
 * Tests how TGPPath builds figures and answers queries, together with CardinalBeziers. It checks
 * point type sequences for lines, polygons, rectangles, curves, arcs and appended paths, arc
 * direction and accuracy on the ellipse, alternate filling, bounds and transforms, and stroke
 * outlines through IsOutlineVisible and Widen. The helpers evaluate cubic Bézier chains in the
 * test itself, so arcs are checked against the ellipse equation and polar angles independently of
 * the path code.
 */
#include <gtest/gtest.h>

#include "shared/GPPath.h"
#include "shared/GPSplajn.h"

#include <cmath>
#include <numbers>

namespace {

using Types = std::vector<quint8>;
// The four type codes are shortened for the expected sequences, and the close flag is combined
// with a point type using |.
constexpr quint8 S = PathPointTypeStart;
constexpr quint8 L = PathPointTypeLine;
constexpr quint8 B = PathPointTypeBezier;
constexpr quint8 C = PathPointTypeCloseSubpath;

void expectNear(TGPPointF actual, TGPPointF expected, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

// This is the cubic Bernstein form with weights (1-t)³, 3(1-t)²t, 3(1-t)t² and t³ over four
// control points.
TGPPointF bezierAt(const TGPPointF* p, float t)
{
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return { a * p[0].X + b * p[1].X + c * p[2].X + d * p[3].X, a * p[0].Y + b * p[1].Y + c * p[2].Y + d * p[3].Y };
}

// Points along a chain of cubic pieces (start point, then 3 points a piece).
TVGPointF sampleChain(const TVGPointF& chain, int perPiece = 8)
{
    TVGPointF samples { chain.front() };
    // The chain holds a start point and then 3 points per piece, so i steps by 3 to each piece's
    // start. Samples begin at t > 0 because the previous piece's end already gave t = 0.
    for (size_t i = 0; i + 3 < chain.size(); i += 3)
        for (int k = 1; k <= perPiece; ++k)
            samples.push_back(bezierAt(&chain[i], float(k) / perPiece));
    return samples;
}

double polarDeg(TGPPointF p, TGPPointF centre)
{
    // With y pointing down, a growing atan2 angle runs clockwise on screen.
    return std::atan2(double(p.Y - centre.Y), double(p.X - centre.X)) * 180.0 / std::numbers::pi;
}

TVGPointF bezierPoints(const TGPPath& path)
{
    const TGPPathData data = path.PathData();
    TVGPointF chain;
    // A point is kept when the next point is a Bézier point, or when it is the last point. This
    // drops leading line points, so the chain begins at the arc's first point.
    for (size_t i = 0; i < data.Points.size(); ++i)
        if (i + 1 == data.Points.size() || (data.Types[i + 1] & PathPointTypePathTypeMask) == B)
            chain.push_back(data.Points[i]);
    return chain;
}

void addLineThenPath(TGPPath& path, bool connect)
{
    TGPPath other;
    other.AddLine({ 5, 5 }, { 6, 6 });
    path.AddLine({ 0, 0 }, { 1, 1 });
    // connect decides whether the other path's first point carries on the current figure or starts
    // a new one.
    path.AddPath(other, connect);
}

} // namespace

TEST(GPPath, SplajnKardynalnyPunktyKontrolne)
{
    const TVGPointF points { { 0, 0 }, { 10, 10 }, { 10, 20 }, { 30, 10 } };
    // Four points make 3 pieces, so the chain has 1 + 3 · 3 = 10 points. Inner tangents are a
    // sixth of the chord between neighbours: chain[1] = P0 + (P1 - P0)/6 = (1.667, 1.667), and
    // chain[2] = P1 - (P2 - P0)/6 = (10 - 10/6, 10 - 20/6).
    const TVGPointF chain = CardinalBeziers(points, false);
    ASSERT_EQ(chain.size(), 10u);
    expectNear(chain[1], { 1.6667f, 1.6667f });
    expectNear(chain[2], { 8.3333f, 6.6667f });
    // Last piece: tangent at the end clamped to (P3 - P2) / 6.
    expectNear(chain[8], { 30 - 20.0f / 6, 10 + 10.0f / 6 });
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(chain[3 * i], points[i]) << "curve passes through point " << i;
}

TEST(GPPath, SplajnKardynalnyZamknietyZawijaStyczne)
{
    const TVGPointF points { { 0, 0 }, { 10, 10 }, { 10, 20 }, { 30, 10 } };
    // Closed, the same four points make 4 pieces, that is 13 points, ending back at P0.
    const TVGPointF chain = CardinalBeziers(points, true);
    ASSERT_EQ(chain.size(), 13u);
    // Tangent at P0 uses P3 as its previous point: (P1 - P3) / 6.
    expectNear(chain[1], { (10.0f - 30) / 6, 0 });
    EXPECT_EQ(chain.back(), points.front());
}

TEST(GPPath, KrzyweRodzajePunktowIZaMaloPunktow)
{
    struct Case {
        const char* name;
        TVGPointF points;
        bool closed;
        bool accepted;
        Types types;
    };
    // An open curve of n points gives 1 + 3(n - 1) types, and a closed one gives 1 + 3n with the
    // close flag on the last. Open needs 2 points and closed needs 3, and a rejected call adds
    // nothing.
    const std::vector<Case> cases {
        { "open, 2 points", { { 0, 0 }, { 5, 5 } }, false, true, { S, B, B, B } },
        { "open, 3 points", { { 0, 0 }, { 5, 5 }, { 9, 0 } }, false, true, { S, B, B, B, B, B, B } },
        { "closed, 3 points", { { 0, 0 }, { 5, 5 }, { 9, 0 } }, true, true,
          { S, B, B, B, B, B, B, B, B, B | C } },
        { "open, 1 point", { { 0, 0 } }, false, false, {} },
        { "closed, 2 points", { { 0, 0 }, { 5, 5 } }, true, false, {} },
    };
    for (const Case& c : cases) {
        TGPPath path;
        EXPECT_EQ(c.closed ? path.AddClosedCurve(c.points) : path.AddCurve(c.points), c.accepted) << c.name;
        EXPECT_EQ(path.PathData().Types, c.types) << c.name;
        EXPECT_EQ(path.PointCount(), int(c.types.size())) << c.name;
    }
}

TEST(GPPath, LukZgodnieZRuchemWskazowekNaEkranie)
{
    struct Case {
        const char* name;
        TGPRectF box;
        float start, sweep;
        TGPPointF first, last;
        double polarSweep;
    };
    const double r = std::sqrt(80.0); // the 45 degree ray meets the 40 x 20 ellipse at x = y = sqrt(80)
    const std::vector<Case> cases {
        { "quarter from right to bottom", { 0, 0, 20, 20 }, 0, 90, { 20, 10 }, { 10, 20 }, 90 },
        { "quarter from right to top", { 0, 0, 20, 20 }, 0, -90, { 20, 10 }, { 10, 0 }, -90 },
        { "half from bottom via left", { 0, 0, 20, 20 }, 90, 180, { 10, 20 }, { 10, 0 }, 180 },
        { "three quarters from top", { 0, 0, 20, 20 }, 270, 270, { 10, 0 }, { 0, 10 }, 270 },
        { "full circle", { 0, 0, 20, 20 }, 180, 360, { 0, 10 }, { 0, 10 }, 360 },
        { "sweep clamped to a full turn", { 0, 0, 20, 20 }, 180, -500, { 0, 10 }, { 0, 10 }, -360 },
        { "ellipse, polar angles", { 0, 0, 40, 20 }, 45, 90, { float(20 + r), float(10 + r) },
          { float(20 - r), float(10 + r) }, 90 },
        { "ellipse, across zero", { 0, 0, 40, 20 }, -30, 60, {}, {}, 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGPPath path;
        ASSERT_TRUE(path.AddArc(c.box, c.start, c.sweep));
        const TVGPointF chain = bezierPoints(path);
        const TGPPointF centre { c.box.X + c.box.Width / 2, c.box.Y + c.box.Height / 2 };
        const float rx = c.box.Width / 2, ry = c.box.Height / 2;
        // An all-zero expected first point means the end points are not checked; this is used for
        // the case across zero.
        if (!(c.first == TGPPointF {})) {
            expectNear(chain.front(), c.first);
            expectNear(chain.back(), c.last);
        }
        // The start is compared after remainder maps it into -180..180, so 270 is taken as -90.
        // The ellipse case expects 45 for (20 + r, 10 + r), so angles are polar, not parametric.
        EXPECT_NEAR(polarDeg(chain.front(), centre), std::remainder(double(c.start), 360.0), 0.01);
        const TVGPointF samples = sampleChain(chain);
        double turned = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Scaling by the radii means a point on the ellipse has dx² + dy² = 1.
            const double dx = (samples[i].X - centre.X) / rx, dy = (samples[i].Y - centre.Y) / ry;
            EXPECT_NEAR(dx * dx + dy * dy, 1.0, 2e-3) << "sample " << i << " off the ellipse";
            if (i > 0) {
                // Each step is wrapped into -180..180 so crossing ±180 does not jump, and its sign
                // must match the sweep's.
                const double step = std::remainder(polarDeg(samples[i], centre) - polarDeg(samples[i - 1], centre), 360.0);
                EXPECT_GT(step * c.sweep, 0.0) << "sample " << i << " turns the wrong way";
                turned += step;
            }
        }
        // The total turn must equal the sweep; the -500 sweep is clamped to -360.
        EXPECT_NEAR(turned, c.polarSweep, 0.05);
    }
}

TEST(GPPath, LukOdrzuconyDlaPustegoProstokata)
{
    TGPPath path;
    // A zero-width box and a NaN start angle are both rejected and add no points.
    EXPECT_FALSE(path.AddArc({ 0, 0, 0, 10 }, 0, 90));
    EXPECT_FALSE(path.AddArc({ 0, 0, 10, 10 }, NAN, 90));
    EXPECT_EQ(path.PointCount(), 0);
}

TEST(GPPath, FiguryLaczenieIZamykanie)
{
    struct Case {
        const char* name;
        std::function<void(TGPPath&)> build;
        Types types;
    };
    const TVGPointF tri { { 0, 0 }, { 10, 0 }, { 10, 10 } };
    // Closing marks the last point with C and adds no point. A line followed by an arc gets a
    // joining line to the arc's start. After StartFigure or a closed figure, the next point is S.
    // A second close changes nothing, and degenerate polygons or rectangles add nothing.
    const std::vector<Case> cases {
        { "polygon is a closed figure", [&](TGPPath& p) { p.AddPolygon(tri); }, { S, L, L | C } },
        { "rectangle", [](TGPPath& p) { p.AddRectangle({ 1, 2, 3, 4 }); }, { S, L, L, L | C } },
        { "polyline then close", [&](TGPPath& p) { p.AddLines(tri); p.CloseFigure(); }, { S, L, L | C } },
        { "line joins the arc start",
          [](TGPPath& p) { p.AddLine({ 0, 0 }, { 5, 0 }); p.AddArc({ 0, 0, 10, 10 }, 0, 90); },
          { S, L, L, B, B, B } },
        { "start figure separates",
          [](TGPPath& p) { p.AddLine({ 0, 0 }, { 5, 0 }); p.StartFigure(); p.AddLine({ 7, 7 }, { 9, 9 }); },
          { S, L, S, L } },
        { "after a closed figure a new one starts",
          [&](TGPPath& p) { p.AddPolygon(tri); p.AddLine({ 7, 7 }, { 9, 9 }); }, { S, L, L | C, S, L } },
        { "arc then close (chord)", [](TGPPath& p) { p.AddArc({ 0, 0, 10, 10 }, 0, 90); p.CloseFigure(); },
          { S, B, B, B | C } },
        { "close twice changes nothing",
          [&](TGPPath& p) { p.AddLines(tri); p.CloseFigure(); p.CloseFigure(); }, { S, L, L | C } },
        { "polygon needs three points", [](TGPPath& p) { p.AddPolygon({ { 0, 0 }, { 1, 1 } }); }, {} },
        { "rectangle without area", [](TGPPath& p) { p.AddRectangle({ 1, 2, 0, 4 }); }, {} },
        { "add path connected", [](TGPPath& p) { addLineThenPath(p, true); }, { S, L, L, L } },
        { "add path not connected", [](TGPPath& p) { addLineThenPath(p, false); }, { S, L, S, L } },
    };
    for (const Case& c : cases) {
        TGPPath path;
        c.build(path);
        EXPECT_EQ(path.PathData().Types, c.types) << c.name;
    }
}

TEST(GPPath, WypelnienieNaprzemienne)
{
    TGPPath path;
    path.AddRectangle({ 0, 0, 30, 30 });
    // Under alternate filling, a point inside both squares is crossed twice and so counts as
    // outside.
    path.AddRectangle({ 10, 10, 10, 10 });
    EXPECT_TRUE(path.IsVisible({ 5, 5 }));
    EXPECT_FALSE(path.IsVisible({ 15, 15 })) << "the inner square is a hole";
    EXPECT_FALSE(path.IsVisible({ 35, 5 }));
}

TEST(GPPath, GraniceITransformacja)
{
    TGPPath path;
    path.AddArc({ 0, 0, 20, 20 }, 0, 360);
    const TGPRectF bounds = path.GetBounds();
    EXPECT_NEAR(bounds.X, 0, 0.01);
    EXPECT_NEAR(bounds.Width, 20, 0.01);
    QTransform m;
    m.translate(100, 50);
    m.scale(2, 2);
    // The scale is applied to points first and the translation second, so (0,0) → (100,50) and the
    // width becomes 20 · 2 = 40.
    path.Transform(m);
    const TGPRectF moved = path.GetBounds();
    EXPECT_NEAR(moved.X, 100, 0.01);
    EXPECT_NEAR(moved.Y, 50, 0.01);
    EXPECT_NEAR(moved.Width, 40, 0.01);
    // An empty path has the all-zero rectangle as its bounds.
    EXPECT_EQ(TGPPath().GetBounds(), TGPRectF {});
}

// Polyline (0,0)-(50,0)-(50,50), pen 10 wide: round join at the corner, flat
// ends, solid even for a dashed pen.
TEST(GPPath, KonturPioraISzerszaSciezka)
{
    struct Case {
        const char* name;
        TGPPointF point;
        bool onOutline;
    };
    // Half of the pen width is 5, so 4.8 is in and -5.3 is out. At the round join, (53,-3) is
    // about 4.24 from the corner (50,0) and is in, while (54.5,-4.5) is about 6.36 away and is
    // out, though a miter would cover it. The dash point shows that the outline ignores dashes.
    const std::vector<Case> cases {
        { "on the middle", { 25, 0 }, true },
        { "inside the half width", { 25, 4.8f }, true },
        { "outside the half width", { 25, -5.3f }, false },
        { "before the flat start", { -0.5f, 0 }, false },
        { "round join covers", { 53, -3 }, true },
        { "round join cuts the miter corner", { 54.5f, -4.5f }, false },
        { "second leg", { 46, 30 }, true },
        { "in a dash gap of the drawn line", { 33.5f, 0 }, true },
        { "inside the bend, away from the stroke", { 30, 20 }, false },
    };
    TGPPath path;
    path.AddLines({ { 0, 0 }, { 50, 0 }, { 50, 50 } });
    TGPPen pen(0xFF000000, 10);
    pen.SetDashStyle(DashStyleDash);
    TGPPath widened = path;
    // Widen replaces the path with its filled outline, so IsVisible on the widened path must agree
    // with IsOutlineVisible on the original.
    widened.Widen(pen);
    for (const Case& c : cases) {
        EXPECT_EQ(path.IsOutlineVisible(c.point, pen), c.onOutline) << c.name;
        EXPECT_EQ(widened.IsVisible(c.point), c.onOutline) << c.name << " (widened)";
    }
    for (quint8 type : widened.PathData().Types)
        EXPECT_NE(type & PathPointTypePathTypeMask, B) << "widened outline is flattened";
}

TEST(GPPath, PoszerzeniePioremBezSzerokosciDajePasJednostkowy)
{
    TGPPath path;
    path.AddLine({ 0, 0 }, { 100, 0 });
    // A zero-width pen widens to a band of width 1 around the line, so 0.4 is in and 0.6 is out.
    path.Widen(TGPPen(0x00FFFFFF, 0));
    EXPECT_TRUE(path.IsVisible({ 50, 0.4f }));
    EXPECT_FALSE(path.IsVisible({ 50, 0.6f }));
}

TEST(GPPath, WidenZakrzywionejZachowujeKsztalt)
{
    TGPPath path;
    path.AddArc({ 0, 0, 100, 100 }, 0, 360);
    // Pen 4 around radius 50 gives a ring from 48 to 52. The point at 47.7 lies only 0.3 inside
    // the inner edge, so the flattened outline must stay within that at every 15 degree step.
    path.Widen(TGPPen(0xFF000000, 4), 0.25f);
    for (int deg = 0; deg < 360; deg += 15) {
        const double a = deg * std::numbers::pi / 180;
        const TGPPointF on { float(50 + 50 * std::cos(a)), float(50 + 50 * std::sin(a)) };
        const TGPPointF in { float(50 + 47.7 * std::cos(a)), float(50 + 47.7 * std::sin(a)) };
        EXPECT_TRUE(path.IsVisible(on)) << deg;
        EXPECT_FALSE(path.IsVisible(in)) << deg;
    }
}
