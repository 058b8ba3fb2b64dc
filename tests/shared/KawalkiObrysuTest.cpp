/*
 * Tests KawalkiObrysu::Podziel, which cuts a QPainterPath into pieces limited by segment count
 * and, when given, by length. Neighbouring pieces overlap a little so joins between them still get
 * drawn. zygzak builds straight-line inputs and punkty flattens a path into its element points for
 * exact comparison. The tests check that a short path stays whole and that pieces overlap by one
 * segment, or only a stub after a long one. They also check that curves are never split, that
 * short subpaths are kept, and that DrawPath on TGPGraphics nearly matches one QPainter stroke of
 * the same line.
 */
#include "shared/GPGraphics.h"
#include "shared/GPImage.h"
#include "shared/GPPath.h"
#include "shared/GPPen.h"
#include "shared/KawalkiObrysu.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A zigzag of n segments criss-crossing a 400 x 300 area.
QPainterPath zygzak(int segments, bool closed = false)
{
    // The points wrap modulo 400 and 300, so i = 1 goes to (37,91) and i = 5 to (185,155), and
    // segments cross each other often.
    QPainterPath path(QPointF(0, 0));
    for (int i = 1; i <= segments; ++i)
        path.lineTo((i * 37) % 400, (i * 91) % 300);
    if (closed)
        path.closeSubpath();
    return path;
}

// Each element becomes a point, including curve control points, so the comparison covers the full
// element list.
QList<QPointF> punkty(const QPainterPath& path)
{
    QList<QPointF> list;
    for (int i = 0; i < path.elementCount(); ++i)
        list << QPointF(path.elementAt(i));
    return list;
}

TEST(KawalkiObrysu, KrotkaSciezkaBezZmian)
{
    // A path of exactly SegmentowNaKawalek segments is still one piece, equal to the input.
    const QPainterPath path = zygzak(KawalkiObrysu::SegmentowNaKawalek);
    const QList<QPainterPath> pieces = KawalkiObrysu::Podziel(path);
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces.front(), path);
}

TEST(KawalkiObrysu, KawalkiDzielaJedenSegmentISkladajaSieWCalosc)
{
    for (const bool closed : { false, true }) {
        const QPainterPath path = zygzak(25, closed);
        const QList<QPointF> all = punkty(path);
        // Each piece after the first starts one point back, at index 9 after a piece ending at 10,
        // so neighbouring pieces share one segment. Closing adds a line back to (0,0), and in the
        // closed case the last piece then runs on to point 1, so the join at the start point is
        // drawn too.
        const QList<QPainterPath> pieces = KawalkiObrysu::Podziel(path, 10);
        // Segments 0-9, 9-18, 18-25 (and, closed, 18-26 plus the first again).
        ASSERT_EQ(pieces.size(), 3) << closed;
        EXPECT_EQ(punkty(pieces[0]), all.mid(0, 11));
        EXPECT_EQ(punkty(pieces[1]), all.mid(9, 11));
        QList<QPointF> last = all.mid(18);
        if (closed)
            last << all[1];
        EXPECT_EQ(punkty(pieces[2]), last) << closed;
    }
}

// Long segments end a piece early, and a piece starts with only a stub of
// the line before it: enough for the join, not the whole line again.
TEST(KawalkiObrysu, DlugieOdcinkiKrotszeKawalkiIZakladka)
{
    QPainterPath path(QPointF(0, 0));
    for (const QPointF p : { QPointF(100, 0), QPointF(100, 100), QPointF(0, 100), QPointF(0, 200), QPointF(100, 200) })
        path.lineTo(p);
    // With these arguments a piece ends once its length passes 150: 100 + 100 ends the first. The
    // next piece starts 10 units back along the previous segment, so it starts at (100,90) rather
    // than (100,0).
    const QList<QPainterPath> pieces = KawalkiObrysu::Podziel(path, 32, 150, 10);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(punkty(pieces[0]), (QList<QPointF> { { 0, 0 }, { 100, 0 }, { 100, 100 } }));
    EXPECT_EQ(punkty(pieces[1]), (QList<QPointF> { { 100, 90 }, { 100, 100 }, { 0, 100 }, { 0, 200 } }));
    EXPECT_EQ(punkty(pieces[2]), (QList<QPointF> { { 0, 190 }, { 0, 200 }, { 100, 200 } }));
}

TEST(KawalkiObrysu, KrzyweIKrotkiePodsciezkiZachowane)
{
    QPainterPath path(QPointF(0, 0));
    // Twelve cubic curves, each ending at (i + 1, 0), followed by a separate one-segment subpath.
    for (int i = 0; i < 12; ++i)
        path.cubicTo(i, 1, i, 2, i + 1, 0);
    path.moveTo(50, 50);
    path.lineTo(60, 60);
    const QList<QPainterPath> pieces = KawalkiObrysu::Podziel(path, 5);
    ASSERT_EQ(pieces.size(), 4);
    // The short subpath whole in the first piece; the curves 0-4, 4-8, 8-11.
    EXPECT_EQ(punkty(pieces[0]), (QList<QPointF> { { 50, 50 }, { 60, 60 } }));
    for (const QPainterPath& piece : pieces.mid(1)) {
        // Every curve piece starts its drawing with a curveTo and holds whole cubic triples after
        // the start point, so no curve is split.
        EXPECT_TRUE(piece.elementAt(1).isCurveTo());
        EXPECT_EQ((piece.elementCount() - 1) % 3, 0);
    }
    // The second curve piece starts at (4,0), and the last one ends at (12,0), the end of the
    // path.
    EXPECT_EQ(QPointF(pieces[2].elementAt(0)), QPointF(4, 0));
    EXPECT_EQ(QPointF(pieces[3].elementAt(pieces[3].elementCount() - 1)), QPointF(12, 0));
}

// The whole point: stroked in pieces, a long line gives the same picture.
TEST(KawalkiObrysu, TenSamObrazCoCalaSciezka)
{
    TVGPointF points;
    // The 601 points repeat the zigzag pattern: a long self-crossing line that must be cut into
    // many pieces.
    for (int i = 0; i <= 600; ++i)
        points.push_back({ float((i * 37) % 400), float((i * 91) % 300) });
    TGPPath path;
    ASSERT_TRUE(path.AddLines(points));
    const auto rysuj = [&](bool whole) {
        TGPImage image(400, 300);
        image.qt().fill(Qt::white);
        const TGPPen pen(0xFF204080, 3.0f);
        // The reference is a single QPainter stroke of the whole path; the other branch draws
        // through TGPGraphics with the same pen and antialiasing.
        if (whole) {
            QPainter painter(&image.qt());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(path.qt(), pen.toQPen(QTransform()));
        } else {
            TGPGraphics g(image);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.DrawPath(pen, path);
        }
        // copy() returns an image that does not depend on the TGPImage, which is destroyed when
        // the lambda returns.
        return image.qt().copy();
    };
    const QImage whole = rysuj(true);
    const QImage pieces = rysuj(false);
    // worst keeps the largest single-channel difference found over all pixels.
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = pieces.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b)) });
        }
    // Only the antialiased rim where two pieces overlap may blend twice.
    EXPECT_LE(worst, 64);
    EXPECT_NE(whole.pixel(200, 150), 0u);
}

} // namespace
