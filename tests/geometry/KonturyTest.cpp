/*
 * Exercises TFunMATH::AddShapeOutline, which reads a shape element's Points list of "x;y" pairs
 * separated by commas, its Closed flag and, for arcs, HeightRatio, and appends one figure to a
 * TGPPath. Lines must become straight segments, Curve a chain of cubic Béziers through every
 * point, and Arc a Bézier arc over the chord of its first two points. Kinds or point counts it
 * cannot draw add nothing. The helpers build a detached element with shape and inspect the
 * resulting TGPPathData through its point type bytes.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "geometry/PomocTestow.h"
#include "shared/GPPath.h"

#include <QDomDocument>

#include <cmath>

namespace {

// A null ratio leaves HeightRatio off the element entirely, which is how the missing-attribute
// case is made; an empty but non-null string would still set it.
QDomElement shape(QDomDocument& doc, const QString& kind, const QString& points, bool closed,
                  const QString& ratio = QString())
{
    QDomElement e = doc.createElement(kind);
    e.setAttribute("Points", points);
    e.setAttribute("Closed", closed ? "1" : "0");
    if (!ratio.isNull())
        e.setAttribute("HeightRatio", ratio);
    return e;
}

// A fresh path per call, so the returned data holds only this shape's figure.
TGPPathData outlineOf(const QString& kind, const QString& points, bool closed, const QString& ratio = QString())
{
    QDomDocument doc;
    TGPPath path;
    TFunMATH::AddShapeOutline(shape(doc, kind, points, closed, ratio), path);
    return path.PathData();
}

// Each figure begins with one point whose type is exactly PathPointTypeStart, so counting those
// counts figures.
int figureCount(const TGPPathData& data)
{
    return int(std::count(data.Types.begin(), data.Types.end(), quint8(PathPointTypeStart)));
}

// The close flag sits on a figure's last point; an empty path counts as open.
bool endsClosed(const TGPPathData& data)
{
    return !data.Types.empty() && (data.Types.back() & PathPointTypeCloseSubpath);
}

bool allFinite(const TGPPathData& data)
{
    return std::all_of(data.Points.begin(), data.Points.end(),
                       [](TGPPointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

// Masks off the flag bits, leaving the line or Bézier kind of point i.
quint8 pieceType(const TGPPathData& data, size_t i)
{
    return data.Types[i] & PathPointTypePathTypeMask;
}

} // namespace

TEST(Kontury, LinieICzyKrzyweOtwarteIZamkniete)
{
    struct Case {
        QString kind, points;
        bool closed;
        size_t pathPoints;
        quint8 secondType;
    };
    // A Curve of n points makes n - 1 pieces open or n pieces closed, each adding three points
    // after the start. So 4 open points give 1 + 3 * 3 = 10, and 3 closed ones also give 10.
    // Closing Lines only sets a flag and adds no point.
    const Case cases[] = {
        { "Lines", "0;0,10;0,10;10", false, 3, PathPointTypeLine },
        { "Lines", "0;0,10;0,10;10", true, 3, PathPointTypeLine },
        { "Lines", "0;0,10;0", false, 2, PathPointTypeLine },
        { "Curve", "0;0,10;10,10;20,30;10", false, 10, PathPointTypeBezier },  // one cubic per piece
        { "Curve", "0;0,10;0,5;8", true, 10, PathPointTypeBezier },          // three pieces back to the start
        { "Curve", "0;0,10;0", false, 4, PathPointTypeBezier },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind.toStdString() << " " << c.points.toStdString() << " " << c.closed);
        const TGPPathData data = outlineOf(c.kind, c.points, c.closed);
        ASSERT_EQ(data.Points.size(), c.pathPoints);
        EXPECT_EQ(figureCount(data), 1);
        EXPECT_EQ(endsClosed(data), c.closed);
        // Point 1 ends the first segment for lines but is the first control point for curves, so
        // its type tells the two apart.
        EXPECT_EQ(pieceType(data, 1), c.secondType);
    }
}

TEST(Kontury, KrzywaPrzechodziPrzezWszystkiePunkty)
{
    const TVGPointF points { { 0, 0 }, { 10, 10 }, { 10, 20 }, { 30, 10 } };
    const TGPPathData open = outlineOf("Curve", "0;0,10;10,10;20,30;10", false);
    // Piece ends sit at every third point (0, 3, 6, 9) and equal the input points exactly.
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(open.Points[3 * i], points[i]) << i;
    // The tension-0.5 spline's first control points.
    taktikon::test::expectNear(open.Points[1], { 1.6667f, 1.6667f }, 1e-3f);
    // The second control point is p1 - 0.5 * (p2 - p0) / 3 = (10, 10) - (1.6667, 3.3333). The
    // first is p0 + 0.5 * (p1 - p0) / 3, with p0 used as its own predecessor at the open end.
    taktikon::test::expectNear(open.Points[2], { 8.3333f, 6.6667f }, 1e-3f);

    // Closed, the chain returns to its start, so the three input points begin the pieces at 0, 3
    // and 6.
    const TGPPathData loop = outlineOf("Curve", "0;0,10;0,5;8", true);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(loop.Points[3 * i], (TVGPointF { { 0, 0 }, { 10, 0 }, { 5, 8 } }[i])) << i;
}

TEST(Kontury, ZaMaloPunktowNicNieDodaje)
{
    struct Case {
        QString kind, points;
        bool closed;
    };
    // The minimums these cases imply: open Lines, Curve and Arc need two points, closed Lines and
    // Curve need three. Text and Group add nothing whatever their points, and an empty Points
    // string adds nothing.
    const Case cases[] = {
        { "Lines", "", false }, { "Lines", "1;1", false }, { "Lines", "0;0,5;5", true },
        { "Curve", "1;1", false }, { "Curve", "0;0,5;5", true }, { "Arc", "1;1", false }, { "Arc", "", true },
        { "Text", "0;0,5;5,9;9", false }, { "Group", "0;0,5;5,9;9", true },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(outlineOf(c.kind, c.points, c.closed, "20").Points.empty())
            << c.kind.toStdString() << " " << c.points.toStdString();
}

// Coordinates go into the path as parsed, with no rounding, and exponent notation such as 1e-7 is
// read.
TEST(Kontury, PunktyBezZaokraglania)
{
    const TGPPathData data = outlineOf("Lines", "0.123456;-7.000049,1e-7;3", false);
    ASSERT_EQ(data.Points.size(), 2u);
    EXPECT_EQ(data.Points[0], (TGPPointF { 0.123456f, -7.000049f }));
    EXPECT_EQ(data.Points[1], (TGPPointF { 1e-7f, 3 }));
}

// Three shapes on one path give three figures: each call starts its own figure rather than
// continuing the previous one.
TEST(Kontury, KazdyKsztaltOsobnaFigura)
{
    QDomDocument doc;
    TGPPath path;
    TFunMATH::AddShapeOutline(shape(doc, "Lines", "0;0,10;0", false), path);
    TFunMATH::AddShapeOutline(shape(doc, "Curve", "20;0,30;5", false), path);
    TFunMATH::AddShapeOutline(shape(doc, "Arc", "40;0,50;0", false, "20"), path);
    EXPECT_EQ(figureCount(path.PathData()), 3);
}

TEST(Kontury, LukKoncePoloznieIZamkniecie)
{
    struct Case {
        QString points, ratio;
        bool closed;
        TGPRectF bounds;
    };
    // Height is the ratio in percent of the chord: 50 of 10 gives 5, a half circle of radius 5
    // over y -5..0, and 20 gives 2. For 100 the height is 10 and the radius (10² + 5²) / (2 * 10)
    // = 6.25, centred 3.75 above the chord. So x spans 5 ± 6.25, while y stops at the chord,
    // giving -10..0.
    const Case cases[] = {
        { "0;0,10;0", "50", false, { 0, -5, 10, 5 } },      // half circle above the chord
        { "0;0,10;0", "50", true, { 0, -5, 10, 5 } },
        { "0;0,10;0", "-50", false, { 0, 0, 10, 5 } },      // mirrored below
        { "0;0,10;0", "-50", true, { 0, 0, 10, 5 } },
        { "0;0,10;0", "20", false, { 0, -2, 10, 2 } },
        { "0;0,10;0", "100", false, { -1.25f, -10, 12.5f, 10 } },  // more than half of a circle of radius 6.25
        { "0;0,10;0,99;99", "20", false, { 0, -2, 10, 2 } },      // further points ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points.toStdString() << " " << c.ratio.toStdString() << " " << c.closed);
        QDomDocument doc;
        TGPPath path;
        TFunMATH::AddShapeOutline(shape(doc, "Arc", c.points, c.closed, c.ratio), path);
        const TGPPathData data = path.PathData();
        ASSERT_GE(data.Points.size(), 4u);
        EXPECT_EQ(pieceType(data, 1), PathPointTypeBezier);
        EXPECT_EQ(endsClosed(data), c.closed);
        EXPECT_EQ(figureCount(data), 1);
        // The arc runs between the two end points, whichever way round.
        const bool forward = c.ratio.toFloat() > 0;
        taktikon::test::expectNear(data.Points.front(), forward ? TGPPointF { 0, 0 } : TGPPointF { 10, 0 }, 1e-3f);
        taktikon::test::expectNear(data.Points.back(), forward ? TGPPointF { 10, 0 } : TGPPointF { 0, 0 }, 1e-3f);
        const TGPRectF b = path.GetBounds();
        EXPECT_NEAR(b.X, c.bounds.X, 1e-2);
        EXPECT_NEAR(b.Y, c.bounds.Y, 1e-2);
        EXPECT_NEAR(b.Width, c.bounds.Width, 1e-2);
        EXPECT_NEAR(b.Height, c.bounds.Height, 1e-2);
    }
}

// Each spelling, open or closed, must give a plain two-point line over the chord, with no Bézier
// points and nothing infinite.
TEST(Kontury, LukZerowejWysokosciToCieciwa)
{
    // A height ratio of 0 (or missing, or unreadable) is possible in a file.
    for (const QString& ratio : { QString("0"), QString("0.00"), QString("-0"), QString(), QString("abc") }) {
        for (bool closed : { false, true }) {
            SCOPED_TRACE(testing::Message() << ratio.toStdString() << " " << closed);
            const TGPPathData data = outlineOf("Arc", "3;4,13;4", closed, ratio);
            EXPECT_TRUE(allFinite(data));
            ASSERT_EQ(data.Points.size(), 2u);
            EXPECT_EQ(data.Points[0], (TGPPointF { 3, 4 }));
            EXPECT_EQ(data.Points[1], (TGPPointF { 13, 4 }));
            EXPECT_EQ(pieceType(data, 1), PathPointTypeLine);
        }
    }
}

TEST(Kontury, ZadenLukNieDajeNaN)
{
    struct Case {
        QString points, ratio;
    };
    // Coincident ends, a height that underflows, NaN, infinity, a huge negative ratio and a tiny
    // positive one are each tried open and closed; all must give only finite points.
    const Case cases[] = {
        { "5;5,5;5", "20" }, { "5;5,5;5", "-20" }, { "5;5,5;5", "0" }, { "0;0,10;0", "1e-44" },
        { "0;0,10;0", "nan" }, { "0;0,10;0", "inf" }, { "0;0,10;0", "-1e30" }, { "0;0,10;0", "0.01" },
    };
    for (const Case& c : cases)
        for (bool closed : { false, true })
            EXPECT_TRUE(allFinite(outlineOf("Arc", c.points, closed, c.ratio)))
                << c.points.toStdString() << " " << c.ratio.toStdString();
}
