/*
 * Checks the geometry TFunGDI derives from drawing elements for selection and layout: whole-unit
 * bounds of a node or a node list, hit regions that follow fill, hatch, pen and text frames, area
 * records that pair a node with its path, region and bounds, picking the topmost area under a
 * point, collecting by a selection rectangle, component thumbnails read from files, and building a
 * group's area from its members' areas. Collection calls fill a vector or node list owned by the
 * caller, and ClearAreaList empties it again. Each test builds its own document through rysunekZ,
 * so no state is shared between tests except the thumbnail files.
 */
#include <gtest/gtest.h>

#include "render/FunGDI.h"
#include "support/TestSupport.h"
#include "Piksele.h"
#include "PomocRenderu.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <cmath>
#include <optional>

using namespace taktikon::test;

namespace {

// A drawing holding body after its guides.
QDomDocument rysunekZ(const QString& body)
{
    // Every drawing also holds an empty Guides element, and the cases with an empty body still
    // expect no bounds with it present.
    return rysunek("<Taktikon><Guides/>" + body + "</Taktikon>");
}

QDomElement poId(const QDomDocument& document, const QString& id)
{
    return wezel(document, id).toElement();
}

// Keeps document order: each area's Node is listed in turn and turned into ids by idy.
QStringList idyObszarow(const TVArea& areas)
{
    TListaWezlow nodes;
    for (const TArea& area : areas)
        nodes << area.Node;
    return idy(nodes);
}

QString prostokat(const QString& id, float x, float y, float w, float h, const QString& style)
{
    // Each chained arg fills the lowest remaining marker, so x (%2) and y (%3) are each used
    // twice; the corners run (x, y), (x+w, y), (x+w, y+h), (x, y+h).
    return QStringLiteral(R"(<Lines Id="%1" Points="%2;%3,%4;%3,%4;%5,%2;%5" Closed="1" %6/>)")
        .arg(id)
        .arg(x)
        .arg(y)
        .arg(x + w)
        .arg(y + h)
        .arg(style);
}

// Outline only: a fill with alpha 00 and a black pen 1 wide.
const QString Obrys = QStringLiteral(R"(Fill="FFFFFF00" Pen="Color=000000FF;Width=1.00")");
// Opaque red fill with the same 1-wide black pen.
const QString Wypelniony = QStringLiteral(R"(Fill="FF0000FF" Pen="Color=000000FF;Width=1.00")");

} // namespace

TEST(Obszary, GraniceBezGrubosciPiora)
{
    const QDomDocument document = rysunekZ(R"(<Layer Id="L">)"
                                          + prostokat("r", 0, 0, 100, 50, R"(Pen="Color=000000FF;Width=10")")
                                          + "</Layer>");
    // A pen 10 wide does not widen the bounds; they stay the rectangle's 100 x 50.
    EXPECT_EQ(TFunGDI::NodeBounds(document.documentElement()), (TGPRect { 0, 0, 100, 50 }));
    EXPECT_EQ(TFunGDI::NodeBounds(TListaWezlow { poId(document, "r") }), (TGPRect { 0, 0, 100, 50 }));
}

TEST(Obszary, GraniceZbioru)
{
    struct Case {
        QString body;
        TGPRect bounds;
    };
    // A horizontal segment from x -20 to 40 at y = 80, with height zero.
    const QString line = R"(<Lines Id="l" Points="-20;80,40;80" Pen="Color=000000FF;Width=3"/>)";
    // In the fractional case the right edge is 0.5 + 9.7 = 10.2 and the bottom 0.25 + 3.5 = 3.75;
    // flooring the left and top to 0 and raising the right and bottom gives {0, 0, 11, 4}. The
    // line with the rectangle spans x -20..100 and y 0..80, which is 120 x 80.
    const Case cases[] = {
        { "", {} },
        { R"(<Layer Id="L"/>)", {} },
        // Fractions widen to whole units.
        { prostokat("a", 0.5f, 0.25f, 9.7f, 3.5f, Obrys), { 0, 0, 11, 4 } },
        // A line without height counts, before or after the rectangle.
        { line + prostokat("a", 0, 0, 100, 50, Obrys), { -20, 0, 120, 80 } },
        { prostokat("a", 0, 0, 100, 50, Obrys) + line, { -20, 0, 120, 80 } },
        { line, { -20, 80, 60, 0 } },
        // Hidden layers count for nothing; blocked ones do count.
        { prostokat("a", 0, 0, 10, 10, Obrys) + R"(<Layer Id="H" Visible="0">)"
              + prostokat("b", 500, 500, 10, 10, Obrys) + R"(</Layer><Layer Id="B" Blocked="1">)"
              + prostokat("c", 20, 20, 10, 10, Obrys) + "</Layer>",
          { 0, 0, 30, 30 } },
        // A shape with too few points has no outline to count.
        { prostokat("a", 5, 5, 10, 10, Obrys) + R"(<Lines Id="p" Points="900;900" Closed="1"/>)", { 5, 5, 10, 10 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(TFunGDI::NodeBounds(rysunekZ(c.body).documentElement()), c.bounds);
    }
}

// Nothing has no bounds at all, which a lone point at the origin does have.
TEST(Obszary, GraniceTylkoGdyJestCoObjac)
{
    // An optional separates "nothing to enclose" from a zero-size rectangle at the origin, which
    // NodeBounds alone cannot tell apart.
    struct Case {
        QString body;
        std::optional<TGPRect> bounds;
    };
    const Case cases[] = {
        { "", std::nullopt },
        { R"(<Layer Id="L"/>)", std::nullopt },
        { R"(<Lines Id="p" Points="0;0,0;0" Pen="Color=000000FF;Width=1"/>)", TGPRect { 0, 0, 0, 0 } },
        { R"(<Lines Id="h" Points="10;80,40;80" Pen="Color=000000FF;Width=1"/>)", TGPRect { 10, 80, 30, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const QDomDocument document = rysunekZ(c.body);
        EXPECT_EQ(TFunGDI::NodeBoundsIfAny(document.documentElement()), c.bounds);
        TListaWezlow wezly;
        // Gathers the top-level Lines elements so the list form can be checked against the
        // whole-document form.
        for (QDomElement e = document.documentElement().firstChildElement("Lines"); !e.isNull();
             e = e.nextSiblingElement("Lines"))
            wezly << e;
        EXPECT_EQ(TFunGDI::NodeBoundsIfAny(wezly), c.bounds);
    }
}

// The list form takes the nodes as they are, hidden or not.
TEST(Obszary, GraniceListyWezlow)
{
    const QDomDocument document = rysunekZ(prostokat("a", 0, 0, 10, 10, Obrys) + R"(<Layer Id="H" Visible="0">)"
                                          + prostokat("b", 40, 30, 10, 10, Obrys) + "</Layer>");
    // b sits in a hidden layer yet counts, because the list form does not check visibility.
    EXPECT_EQ(TFunGDI::NodeBounds(TListaWezlow { poId(document, "b") }), (TGPRect { 40, 30, 10, 10 }));
    EXPECT_EQ(TFunGDI::NodeBounds(TListaWezlow { poId(document, "a"), poId(document, "b") }),
              (TGPRect { 0, 0, 50, 40 }));
    // An empty list gives a default rectangle.
    EXPECT_EQ(TFunGDI::NodeBounds(TListaWezlow {}), TGPRect {});
}

// Where a click hits: the interior only with a visible fill or hatch, the
// outline widened by the pen, a band along an outline with neither.
TEST(Obszary, ObszarTrafieniaKsztaltu)
{
    struct Probe {
        TGPPointF p;
        bool hit;
    };
    struct Case {
        QString style;
        std::vector<Probe> probes;
    };
    // With Obrys the band is about the pen's width, so 0.3 on either side hits while 2 units in
    // misses. A see-through hatch colour (00000000) leaves the interior a miss, a 10-wide pen
    // reaches ±5, and a shape with neither fill nor pen still gets a thin band that catches 0.3
    // but not 1.5.
    const Case cases[] = {
        { Obrys, { { { 50, 50 }, false }, { { 0.3f, 50 }, true }, { { -0.3f, 50 }, true }, { { 2, 50 }, false } } },
        { Wypelniony, { { { 50, 50 }, true }, { { -0.3f, 50 }, true }, { { 101, 50 }, false } } },
        { R"(Fill="FFFFFF00" HatchStyle="4" Pen="Color=000000FF;Width=1")", { { { 50, 50 }, true } } },
        { R"(Fill="FFFFFF00" HatchStyle="4" HatchColor="00000000")", { { { 50, 50 }, false }, { { 0.3f, 50 }, true } } },
        { R"(Fill="FFFFFF00" Pen="Color=000000FF;Width=10")",
          { { { 4, 50 }, true }, { { -4, 50 }, true }, { { 6, 50 }, false }, { { 50, 50 }, false } } },
        // Neither fill nor visible pen: a thin band.
        { R"(Fill="FFFFFF00" Pen="Color=000000FF;Width=0")",
          { { { 0.3f, 50 }, true }, { { 50, 50 }, false }, { { 1.5f, 50 }, false } } },
        { "", { { { 0.3f, 50 }, true }, { { 50, 50 }, false } } },
        // A see-through pen of width 8 still widens by its width.
        { R"(Pen="Color=00000000;Width=8")", { { { 3.5f, 50 }, true }, { { 50, 50 }, false } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.toStdString());
        const QDomDocument document = rysunekZ(prostokat("a", 0, 0, 100, 100, c.style));
        // The region is built from the element alone; each probe then checks one point against it.
        const TGPRegion region = TFunGDI::BuildHitRegion(poId(document, "a"));
        for (const Probe& probe : c.probes)
            EXPECT_EQ(region.IsVisible(probe.p), probe.hit) << probe.p.X << "," << probe.p.Y;
    }
}

TEST(Obszary, KrzywaILuk)
{
    // The curve runs through (0,0), (50,50) and (100,0) with a fill. The closed arc from 200 to
    // 300 at ratio 50 is a filled half disc of radius 50. The open arc from 400 to 500 has only a
    // pen.
    const QDomDocument document = rysunekZ(
        R"(<Curve Id="c" Points="0;0,50;50,100;0" Fill="FF0000FF"/>)"
        R"(<Arc Id="a" Points="200;0,300;0" HeightRatio="50" Closed="1" Fill="FF0000FF"/>)"
        R"(<Arc Id="o" Points="400;0,500;0" HeightRatio="50" Pen="Color=000000FF;Width=2"/>)");
    struct Case {
        QString id;
        TGPPointF inside;
        TGPPointF outside;
    };
    // The half circle of an arc at ratio 50 rises towards negative y.
    const Case cases[] = {
        { "c", { 50, 20 }, { 50, 60 } },
        { "a", { 250, -25 }, { 250, 25 } },
        { "o", { 450, -50 }, { 450, -25 } },
    };
    // For the open arc o, the top of the half circle at (450, -50) lies on the pen and hits, while
    // (450, -25) is in the unfilled inside and misses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const TGPRegion region = TFunGDI::BuildHitRegion(poId(document, c.id));
        EXPECT_TRUE(region.IsVisible(c.inside));
        EXPECT_FALSE(region.IsVisible(c.outside));
    }
}

// A bare text is hit anywhere in its glyph box, gaps between letters
// included; with a fill or pen the whole frame, padding included, counts.
TEST(Obszary, ObszarTrafieniaTekstu)
{
    // The spaces in "I    I" leave a wide gap between the two glyphs, and Padding 10 puts room
    // between the glyph box and the frame.
    const QString tekst = R"(Pos="100;100" Text="I    I" Font="Name=Verdana;Size=40;Style=0" Color="000000FF" Padding="10")";
    const QDomDocument document = rysunekZ(QStringLiteral(R"(<Text Id="bare" %1/>)").arg(tekst)
                                          + QStringLiteral(R"(<Text Id="filled" %1 Fill="FFFFFFFF"/>)").arg(tekst)
                                          + QStringLiteral(R"(<Text Id="pen" %1 Pen="Color=000000FF;Width=4"/>)")
                                                .arg(tekst));
    const TUlozonyNapis napis = TFunGDI::UlozNapis(poId(document, "bare"));
    const TGPRectF glyphs = napis.Glyphs.GetBounds();
    const TGPRectF frame = napis.Frame.GetBounds();
    ASSERT_GT(glyphs.Width, 20.0f);
    const TGPPointF middle { glyphs.X + glyphs.Width / 2, glyphs.Y + glyphs.Height / 2 };
    // Five units above the glyph box, inside the 10 units of padding.
    const TGPPointF inPadding { glyphs.X + glyphs.Width / 2, glyphs.Y - 5 };
    // 1.5 units beyond the frame: only the pen, which reaches 2 units beyond it, covers this
    // point.
    const TGPPointF outside { frame.X + frame.Width / 2, frame.Y - 1.5f };
    // Precondition: the middle lies in the gap between the letters, so a hit there proves the
    // glyph box counts, not the glyph shapes.
    ASSERT_FALSE(napis.Glyphs.IsVisible(middle));

    struct Case {
        QString id;
        bool padding;
    };
    for (const Case& c : { Case { "bare", false }, Case { "filled", true }, Case { "pen", true } }) {
        SCOPED_TRACE(c.id.toStdString());
        const QDomElement node = poId(document, c.id);
        const TArea area = TFunGDI::MakeArea(node);
        // The area path is the frame for all three texts, whether or not they have a fill or pen.
        EXPECT_EQ(area.Path.GetBounds(), frame);
        // The region from BuildHitRegion and the one stored by MakeArea must answer every probe
        // alike.
        for (const TGPRegion& region : { TFunGDI::BuildHitRegion(node), area.Region }) {
            EXPECT_TRUE(region.IsVisible(middle));
            EXPECT_EQ(region.IsVisible(inPadding), c.padding);
            // The pen 4 wide reaches 2 units beyond the frame.
            EXPECT_EQ(region.IsVisible(outside), c.id == "pen");
        }
        EXPECT_EQ(area.Bounds, area.Region.GetBounds());
    }
}

TEST(Obszary, SciezkaObszaru)
{
    // g holds rectangle a and a nested group h, which holds rectangle b and text t.
    const QDomDocument document = rysunekZ(
        R"(<Group Id="g">)" + prostokat("a", 0, 0, 10, 10, Obrys) + R"(<Group Id="h">)"
        + prostokat("b", 20, 0, 10, 10, Obrys) + R"(<Text Id="t" Pos="100;100" Text="Ab"/></Group></Group>)");
    const TGPPath group = TFunGDI::BuildAreaPath(poId(document, "g"));
    const TGPPath text = TFunGDI::BuildAreaPath(poId(document, "t"));
    // Members as separate figures: the gap between them is outside both.
    EXPECT_TRUE(group.IsVisible({ 5, 5 }));
    EXPECT_TRUE(group.IsVisible({ 25, 5 }));
    EXPECT_FALSE(group.IsVisible({ 15, 5 }));
    // A text's area path is its frame, the same as the group's last figure.
    EXPECT_EQ(text.GetBounds(), TFunGDI::BuildTextFramePath(poId(document, "t")).GetBounds());
    const TGPRectF g = group.GetBounds();
    const TGPRectF t = text.GetBounds();
    // The text is the rightmost member, so the group's right edge must equal the text frame's
    // right edge.
    EXPECT_FLOAT_EQ(g.X + g.Width, t.X + t.Width);
}

// One area per visible, unblocked shape or group, in document order; a
// group is one area covering its members.
TEST(Obszary, ZbieranieObszarow)
{
    // L1 holds a, group g with g1 and g2, and a hidden hid. B is blocked and holds b. H is hidden
    // and holds h.
    const QDomDocument document = rysunekZ(
        R"(<Layer Id="L1">)" + prostokat("a", 0, 0, 10, 10, Wypelniony) + R"(<Group Id="g">)"
        + prostokat("g1", 20, 0, 10, 10, Wypelniony) + prostokat("g2", 40, 0, 10, 10, Wypelniony)
        + R"(</Group>)" + prostokat("hid", 0, 0, 5, 5, Wypelniony + R"( Visible="0")") + R"(</Layer>)"
        + R"(<Layer Id="B" Blocked="1">)" + prostokat("b", 60, 0, 10, 10, Wypelniony) + R"(</Layer>)"
        + R"(<Layer Id="H" Visible="0">)" + prostokat("h", 80, 0, 10, 10, Wypelniony) + R"(</Layer>)");
    const QDomElement root = document.documentElement();
    struct Case {
        bool includeBlocked;
        QStringList ids;
    };
    for (const Case& c : { Case { false, { "a", "g" } }, Case { true, { "a", "g", "b" } } }) {
        TVArea areas;
        TFunGDI::CollectAreas(root, areas, c.includeBlocked);
        EXPECT_EQ(idyObszarow(areas), c.ids);
        // In both cases the second area is group g, one area covering both members.
        const TArea& group = areas[1];
        EXPECT_TRUE(group.Region.IsVisible({ 25, 5 }));
        EXPECT_TRUE(group.Region.IsVisible({ 45, 5 }));
        // x = 35 lies between g1 (20..30) and g2 (40..50), so the group's region must leave that
        // gap out.
        EXPECT_FALSE(group.Region.IsVisible({ 35, 5 }));
        EXPECT_EQ(group.Bounds, group.Region.GetBounds());
        TFunGDI::ClearAreaList(areas);
        EXPECT_TRUE(areas.empty());
    }
    // The list form asks no questions.
    TVArea areas;
    // The list form takes the nodes as given: h from a hidden layer and g1 on its own, not its
    // group.
    TFunGDI::CollectAreasOf({ poId(document, "h"), poId(document, "g1") }, areas);
    EXPECT_EQ(idyObszarow(areas), (QStringList { "h", "g1" }));
    EXPECT_TRUE(areas[0].Region.IsVisible({ 85, 5 }));
}

TEST(Obszary, WskazanieNajwyzszego)
{
    // a and b overlap over 25..50; c is outline only, 200..250.
    const QDomDocument document = rysunekZ(prostokat("a", 0, 0, 50, 50, Wypelniony)
                                          + prostokat("b", 25, 25, 50, 50, Wypelniony)
                                          + prostokat("c", 200, 0, 50, 50, Obrys));
    TVArea areas;
    TFunGDI::CollectAreas(document.documentElement(), areas, false);
    struct Case {
        TGPPointF p;
        int index;
    };
    // At (30, 30) both a and b hit, and index 1 wins, so the later area in document order is the
    // topmost. (225, 25) is in c's empty inside and gives -1, while (200.2, 25) is on its outline
    // and gives 2.
    for (const Case& c : { Case { { 10, 10 }, 0 }, Case { { 30, 30 }, 1 }, Case { { 70, 70 }, 1 },
                           Case { { 100, 100 }, -1 }, Case { { 225, 25 }, -1 }, Case { { 200.2f, 25 }, 2 } })
        EXPECT_EQ(TFunGDI::AreaAt(areas, c.p), c.index) << c.p.X << "," << c.p.Y;
}

// Touching vs wholly inside; blocked and hidden never collected; groups
// whole.
TEST(Obszary, ZbieranieWProstokacie)
{
    // in lies wholly inside the 0..60 selection, cut crosses its right side (50..90), far is
    // outside, and both members of g are inside. hidden, blocked and h overlap the selection but
    // must never be collected.
    const QDomDocument document = rysunekZ(
        R"(<Layer Id="L">)" + prostokat("in", 10, 10, 20, 20, Wypelniony)
        + prostokat("cut", 50, 10, 40, 20, Wypelniony) + prostokat("far", 300, 300, 10, 10, Wypelniony)
        + R"(<Group Id="g">)" + prostokat("g1", 5, 40, 10, 10, Wypelniony)
        + prostokat("g2", 20, 40, 10, 10, Obrys) + R"(</Group>)"
        + prostokat("hidden", 10, 10, 5, 5, Wypelniony + R"( Visible="0")") + R"(</Layer>)"
        + R"(<Layer Id="B" Blocked="1">)" + prostokat("blocked", 12, 12, 5, 5, Wypelniony) + R"(</Layer>)"
        + R"(<Layer Id="H" Visible="0">)" + prostokat("h", 12, 12, 5, 5, Wypelniony) + R"(</Layer>)");
    const TGPRegion selection(TGPRectF { 0, 0, 60, 60 });
    struct Case {
        bool wholeOnly;
        QStringList ids;
    };
    // With wholeOnly set, cut drops out because it only touches the selection.
    for (const Case& c : { Case { false, { "in", "cut", "g" } }, Case { true, { "in", "g" } } }) {
        TListaWezlow list;
        TFunGDI::CollectInRect(document.documentElement(), list, selection, c.wholeOnly);
        EXPECT_EQ(idy(list), c.ids);
    }
}

// A rectangle that touches only the empty inside of an outline does not
// touch the object.
TEST(Obszary, ZbieranieWProstokacieWnetrzeBezWypelnienia)
{
    const QDomDocument document = rysunekZ(prostokat("ring", 0, 0, 100, 100, Obrys));
    // A 40..60 rectangle touches only the ring's empty inside and collects nothing; 90..110
    // crosses the outline at x = 100 and collects the ring.
    for (auto [rect, ids] : { std::pair { TGPRectF { 40, 40, 20, 20 }, QStringList {} },
                              std::pair { TGPRectF { 90, 40, 20, 20 }, QStringList { "ring" } } }) {
        TListaWezlow list;
        TFunGDI::CollectInRect(document.documentElement(), list, TGPRegion(rect), false);
        EXPECT_EQ(idy(list), ids);
    }
}

// Degenerate geometry: no crash, no NaN.
TEST(Obszary, ZdegenerowanaGeometria)
{
    const QStringList bodies {
        R"(<Lines Id="x" Points="5;5" Closed="1" Fill="FF0000FF"/>)",
        R"(<Lines Id="x" Points="5;5,5;5" Pen="Color=000000FF;Width=2"/>)",
        R"(<Lines Id="x" Points="0;0,0;0,0;0" Closed="1" Fill="FF0000FF"/>)",
        R"(<Lines Id="x" Points="1e30;1e30,-1e30;5,3;-1e30" Closed="1" Fill="FF0000FF" Pen="Color=000000FF;Width=2"/>)",
        R"(<Curve Id="x" Points="1e30;0,0;1e30,5;5" Pen="Color=000000FF;Width=1e30"/>)",
        R"(<Arc Id="x" Points="0;0,10;0" HeightRatio="0" Closed="1" Fill="FF0000FF"/>)",
        R"(<Arc Id="x" Points="3;3,3;3" HeightRatio="50"/>)",
        R"(<Arc Id="x" Points="0;0,1e30;0" HeightRatio="1e30"/>)",
        R"(<Text Id="x" Pos="1e30;1e30" Text="Ab" Fill="FF0000FF"/>)",
        R"(<Text Id="x" Pos="0;0" Text="" Font="Name=Verdana;Size=0"/>)",
        R"(<Group Id="x"/>)",
        R"(<Lines Id="x" Points="nan;nan,inf;-inf,1;1" Closed="1" Fill="FF0000FF"/>)",
    };
    for (const QString& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        const QDomDocument document = rysunekZ(body);
        TVArea areas;
        TFunGDI::CollectAreas(document.documentElement(), areas, true);
        // Even a degenerate shape, an empty text or an empty group yields exactly one area.
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_TRUE(bezNaN(areas[0].Bounds));
        EXPECT_TRUE(bezNaN(areas[0].Path.GetBounds()));
        // The result is ignored; the call only has to survive degenerate areas.
        TFunGDI::AreaAt(areas, { 5, 5 });
        const TGPRect b = TFunGDI::NodeBounds(document.documentElement());
        // Bounds of degenerate input must never have a negative size.
        EXPECT_GE(b.Width, 0);
        EXPECT_GE(b.Height, 0);
        TListaWezlow list;
        TFunGDI::CollectInRect(document.documentElement(), list, TGPRegion(TGPRectF { -10, -10, 30, 30 }), true);
    }
}

// The fixture writes drawing files into the test data directory for the thumbnail calls to read.
class Miniatura : public testing::Test {
protected:
    // The body is wrapped in the same root and Guides as rysunekZ and written as UTF-8. The QFile
    // is destroyed on return, closing the file before the caller reads it.
    QString zapisz(const QString& name, const QString& body)
    {
        const QString path = QDir(dataDir()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("<Taktikon><Guides/>" + body + "</Taktikon>").toUtf8());
        return path;
    }

    // A white image, so any pixel the thumbnail leaves untouched reads 0xFFFFFFFF.
    static TGPImage biala(int w, int h)
    {
        TGPImage image(w, h);
        image.qt().fill(Qt::white);
        return image;
    }
};

// A 20 x 10 rectangle into 41 x 41: scale 2, centred vertically.
TEST_F(Miniatura, DopasowanaIWysrodkowana)
{
    // The 20 x 10 rectangle is limited by the width of the 41 x 41 image. At scale 2 it is 40 x
    // 20, leaving about 10 rows above and below, so rows 12 and 28 are red and rows 6 and 34 stay
    // white.
    const QString file = zapisz("prostokat.xqxc", prostokat("a", 10, 10, 20, 10, R"(Fill="FF0000FF")"));
    TGPImage image = biala(41, 41);
    ASSERT_TRUE(TFunGDI::DrawComponentThumbnail(image, file));
    EXPECT_EQ(piksel(image, 20, 20), 0xFFFF0000u);
    EXPECT_EQ(piksel(image, 2, 12), 0xFFFF0000u);
    EXPECT_EQ(piksel(image, 38, 28), 0xFFFF0000u);
    EXPECT_EQ(piksel(image, 20, 6), 0xFFFFFFFFu);
    EXPECT_EQ(piksel(image, 20, 34), 0xFFFFFFFFu);
}

// A line without height scales by its width alone and sits at mid height.
TEST_F(Miniatura, LiniaBezWysokosci)
{
    // The line spans 100 units of width and has no height, so only the width sets the scale: 0.5
    // for 51 pixels. It is centred at row 15 of 31, and its pen of 2 becomes 1 pixel.
    const QString file = zapisz("linia.xqxc", R"(<Lines Id="l" Points="50;7,150;7" Pen="Color=000000FF;Width=2"/>)");
    TGPImage image = biala(51, 31);
    ASSERT_TRUE(TFunGDI::DrawComponentThumbnail(image, file));
    // Scale 0.5: a line 1 pixel wide along y = 15.
    EXPECT_LT(qGray(piksel(image, 25, 15)), 160);
    EXPECT_EQ(piksel(image, 25, 5), 0xFFFFFFFFu);
}

TEST_F(Miniatura, BrakPliku)
{
    TGPImage image = biala(10, 10);
    QString blad;
    // A missing file returns false, fills the error text and leaves the image white.
    EXPECT_FALSE(TFunGDI::DrawComponentThumbnail(image, QDir(dataDir()).filePath("brak.xqxc"), &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(piksel(image, 5, 5), 0xFFFFFFFFu);
    // Nothing to draw and no room: untouched.
    const QString empty = zapisz("pusty.xqxc", "");
    // An empty drawing returns true and draws nothing.
    EXPECT_TRUE(TFunGDI::DrawComponentThumbnail(image, empty));
    TGPImage tiny = biala(1, 1);
    // A 1 x 1 image also returns true rather than failing.
    EXPECT_TRUE(TFunGDI::DrawComponentThumbnail(tiny, zapisz("maly.xqxc", prostokat("a", 0, 0, 5, 5, Wypelniony))));
}

// A group's area put together from its child elements' areas is the area
// the group's own walk gives: the same outline figures, the same region.
TEST(Obszary, ObszarGrupyZObszarowCzlonkow)
{
    // The cases cover plain members, a nested group with text, hidden and blocked members, a
    // comment node, an element of unknown kind holding a shape, and an empty group.
    const QString przypadki[] = {
        prostokat("a", 0, 0, 10, 10, Obrys) + prostokat("b", 20, 0, 10, 10, Wypelniony),
        // nested group, text, hidden and blocked members, a comment
        prostokat("a", 0, 0, 10, 10, Obrys) + R"(<!--c--><Group Id="h">)" + prostokat("b", 20, 0, 10, 10, Obrys)
            + R"(<Text Id="t" Pos="100;100" Text="Ab" Fill="FFFFFFFF"/></Group>)"
            + prostokat("u", 40, 0, 5, 5, Obrys + R"( Visible="0")") + prostokat("z", 50, 0, 5, 5, Obrys + R"( Blocked="1")"),
        // an element of no known kind holding a shape, and an empty group
        R"(<Inny Id="i">)" + prostokat("c", 60, 60, 10, 10, Wypelniony) + R"(</Inny><Group Id="pusta"/>)",
    };
    for (const QString& czlonkowie : przypadki) {
        const QDomDocument document = rysunekZ(R"(<Layer><Group Id="g">)" + czlonkowie + "</Group></Layer>");
        const QDomElement group = poId(document, "g");
        // Precondition: every case must be combinable, or comparing the two paths would mean
        // nothing.
        ASSERT_TRUE(TFunGDI::IsCombinable(group)) << czlonkowie.toStdString();
        TVArea members;
        // Areas are made for every child element, hidden, blocked and unknown ones included. The
        // combined path must still match the group's own walk point for point and type for type,
        // in the same order.
        for (QDomElement c = group.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            members.push_back(TFunGDI::MakeArea(c));
        const TArea combined = TFunGDI::CombineAreas(group, members);
        const TArea direct = TFunGDI::MakeArea(group);
        EXPECT_EQ(combined.Node, group);
        EXPECT_EQ(combined.Path.PathData().Points, direct.Path.PathData().Points) << czlonkowie.toStdString();
        EXPECT_EQ(combined.Path.PathData().Types, direct.Path.PathData().Types) << czlonkowie.toStdString();
        EXPECT_TRUE(combined.Region.Equals(direct.Region)) << czlonkowie.toStdString();
        EXPECT_EQ(combined.Bounds, direct.Bounds) << czlonkowie.toStdString();
    }
}

// Only the group's own walk reaches elements inside a text, and a shape's
// area is never its children's.
TEST(Obszary, ObszarBezSkladaniaGdyCzlonkowieGoNieDaja)
{
    // g holds a text with a rectangle inside it; the text in ok holds only a comment.
    const QDomDocument document = rysunekZ(R"(<Layer><Group Id="g"><Text Id="t" Pos="0;0" Text="A">)"
                                           + prostokat("w", 50, 50, 10, 10, Wypelniony) + R"(</Text></Group>)"
                                           + R"(<Group Id="ok"><Text Id="t2" Pos="0;0" Text="A"><!--c--></Text></Group>)"
                                           + prostokat("k", 0, 0, 10, 10, Obrys) + "</Layer>");
    // A text holding an element makes the group not combinable, while a comment inside a text does
    // not.
    EXPECT_FALSE(TFunGDI::IsCombinable(poId(document, "g")));
    EXPECT_TRUE(TFunGDI::IsCombinable(poId(document, "ok")));
    // A shape, even one with no children, and a null node are never combinable.
    EXPECT_FALSE(TFunGDI::IsCombinable(poId(document, "k")));
    EXPECT_FALSE(TFunGDI::IsCombinable(QDomNode()));
}
