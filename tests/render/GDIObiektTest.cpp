/*
 * Checks how TFunGDI draws single drawing elements into images: fill and pen colours, the dashed
 * red marker drawn for objects that would otherwise show nothing, hatching over a transparent
 * surface, groups whose members are drawn once, fill brushes chosen by hatch index, the outline of
 * a group, and degenerate geometry. The helpers turn an XML snippet into a document and paint it
 * at a chosen scale and background, and czerwoneOdcinki measures on/off runs of red along one row.
 * GrupaRysowanaRaz relies on the shared TFunGDI::DrawnCount counter, which it zeroes before
 * drawing.
 */
#include "PomocRenderu.h"

using namespace taktikon::test;

namespace {

// A closed square (10, 10)-(90, 90) with the given extra attributes.
QString kwadrat(const QString& atrybuty, const QString& id = QStringLiteral("k"))
{
    // The multi-argument arg fills %1 with the id and %2 with the attributes in one pass; Points
    // lists x;y pairs separated by commas, giving the corners (10,10), (90,10), (90,90), (10,90).
    return QStringLiteral("<Lines Id=\"%1\" Points=\"10;10,90;10,90;90,10;90\" Closed=\"1\" %2/>").arg(id, atrybuty);
}

// The image side is 100 units times the scale, so the square always fits; at skala 0.5 the image
// is 50 x 50 and the square spans pixels 5..45.
QImage namalujObiekt(const QString& xml, float skala = 1.0f, QRgb tlo = kBialy)
{
    const QDomDocument d = rysunek(xml);
    return namaluj(
        int(100 * skala), int(100 * skala),
        [&d](TGPGraphics& g) { TFunGDI::DrawObject(g, d.documentElement()); }, skala, tlo);
}

// Lengths of red and other runs along row y from x0 to x1, starting at the
// first red pixel, without the last (cut) run.
std::vector<int> czerwoneOdcinki(const QImage& image, int y, int x0, int x1)
{
    // A pixel counts as red when it is within 60 of kCzerwony, so shades next to exact red still
    // count.
    auto czerwony = [&](int x) { return bliskie(image.pixel(x, y), kCzerwony, 60); };
    // Skipping leading non-red pixels makes the first run a red one, so even indices are red runs
    // and odd ones gaps.
    int x = x0;
    while (x < x1 && !czerwony(x))
        ++x;
    std::vector<int> runs;
    // Each pass counts one maximal run of pixels sharing the same red-or-not state and records its
    // length.
    while (x < x1) {
        const bool stan = czerwony(x);
        int n = 0;
        for (; x < x1 && czerwony(x) == stan; ++x)
            ++n;
        runs.push_back(n);
    }
    // The last run is cut by x1 and so has an arbitrary length; it is dropped. With no red pixel
    // at all the list stays empty and nothing is popped.
    if (!runs.empty())
        runs.pop_back();
    return runs;
}

} // namespace

TEST(GDIObiekt, WypelnienieIPioro)
{
    // Colours are written RRGGBBAA, as the expectations show: FF0000FF reads as opaque red and
    // 0000FFFF as opaque blue.
    const QImage image = namalujObiekt(kwadrat("Fill=\"FF0000FF\" Pen=\"Color=0000FFFF;Width=4\""));
    EXPECT_TRUE(bliskie(image.pixel(50, 50), kCzerwony));
    // A pen 4 wide centred on the top edge at y = 10 covers rows 8..12, so row 10 shows the pen
    // colour.
    EXPECT_TRUE(bliskie(image.pixel(50, 10), 0xFF0000FFu)) << "pen centred on the outline";
    EXPECT_TRUE(bliskie(image.pixel(5, 5), kBialy));
}

// An object with no visible pen, fill or hatch shows a red hairline dashed
// 1 on, 4 off at any zoom; anything that shows by itself gets no marker.
TEST(GDIObiekt, ZnacznikNiewidocznegoObiektu)
{
    // Three scales check that the dash pattern is counted in device pixels: 1 on, 4 off at every
    // zoom.
    for (float skala : { 0.5f, 1.0f, 4.0f }) {
        SCOPED_TRACE(skala);
        // A fill with alpha 00 and a pen of width 0 leave nothing visible, which is the case that
        // gets the marker.
        const QImage image = namalujObiekt(kwadrat("Fill=\"FFFFFF00\" Pen=\"Color=000000FF;Width=0\""), skala);
        // The top edge at document y = 10 lands on row 10 times the scale, for example row 40 at
        // skala 4.
        const int y = int(10 * skala);
        // Starting at 12 and stopping at 88 keeps the corners out of the measured runs.
        const std::vector<int> runs = czerwoneOdcinki(image, y, int(12 * skala), int(88 * skala));
        // At least six runs, three full dash periods, are needed before the pattern is meaningful.
        ASSERT_GE(runs.size(), 6u);
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], i % 2 == 0 ? 1 : 4) << "run " << i;
        // A pixel just below the middle of the left edge may fall in a dash or in a gap, so either
        // white or red is accepted.
        EXPECT_TRUE(bliskie(image.pixel(int(10 * skala), int(50 * skala) + 2), kBialy)
                    || bliskie(image.pixel(int(10 * skala), int(50 * skala) + 2), kCzerwony, 60));
        EXPECT_TRUE(bliskie(image.pixel(int(50 * skala), int(50 * skala)), kBialy)) << "nothing filled";
    }
    // Each of these shows by itself, through an opaque fill, hatch 0, a visible 2-wide pen or
    // text, so none may get the marker.
    const QString bezZnacznika[] = {
        kwadrat("Fill=\"00FF00FF\""),
        kwadrat("HatchStyle=\"0\""),
        kwadrat("Pen=\"Color=000000FF;Width=2\""),
        QStringLiteral("<Text Pos=\"50;50\" Text=\"A\" Font=\"Size=40\"/>"),
    };
    for (const QString& xml : bezZnacznika) {
        SCOPED_TRACE(xml.toStdString());
        const QImage image = namalujObiekt(xml);
        // Every pixel of the image is scanned; a single near-red pixel fails the case.
        int czerwone = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                czerwone += bliskie(image.pixel(x, y), kCzerwony, 60) ? 1 : 0;
        EXPECT_EQ(czerwone, 0);
    }
}

// Hatch 4 in black over a fill of white with alpha 0, on a transparent
// surface: opaque black grid lines and see-through cells.
TEST(GDIObiekt, KreskowanieNaPrzezroczystymTle)
{
    // A fully transparent background (0x00000000) shows whether the white fill with alpha 0 leaks
    // into the result.
    const QImage image
        = namalujObiekt(kwadrat("HatchStyle=\"4\" HatchColor=\"000000FF\" Fill=\"FFFFFF00\""), 1.0f, 0x00000000u);
    int czarne = 0;
    int przezroczyste = 0;
    for (int y = 30; y < 70; ++y) {
        for (int x = 30; x < 70; ++x) {
            const QRgb p = image.pixel(x, y);
            czarne += p == kCzarny ? 1 : 0;
            przezroczyste += qAlpha(p) == 0 ? 1 : 0;
            // Exact comparisons: every pixel must be pure opaque black or fully transparent, with
            // no blending of the white fill into the hatch.
            EXPECT_TRUE(p == kCzarny || qAlpha(p) == 0) << x << "," << y;
        }
    }
    // In the 40 x 40 window this means more than 200 black and more than 800 transparent pixels.
    EXPECT_GT(czarne, 40 * 40 / 8);
    EXPECT_GT(przezroczyste, 40 * 40 / 2);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0) << "nothing outside the shape";
}

// A member with a half-transparent fill is drawn once: it looks the same
// inside the group as the same shape outside it.
TEST(GDIObiekt, GrupaRysowanaRaz)
{
    // Fill 0000FF80 is blue at about half alpha; one layer over white gives about (127, 127, 255),
    // and drawing it twice would come out darker than the lone shape beside it.
    const QDomDocument d = rysunek(QStringLiteral(R"(<Layer>
          <Group Id="g"><Lines Id="w" Visible="0" Points="10;10,40;10,40;40,10;40" Closed="1" Fill="0000FF80"/></Group>
          <Lines Id="z" Points="60;10,90;10,90;40,60;40" Closed="1" Fill="0000FF80"/>
        </Layer>)"));
    // DrawnCount is shared across all drawing, so it is zeroed first to count only this tree.
    TFunGDI::DrawnCount = 0;
    const QImage image = namalujDrzewo(d.documentElement());
    EXPECT_EQ(TFunGDI::DrawnCount, 3) << "group, its member, the other shape";
    const QRgb wGrupie = image.pixel(25, 25);
    // The group member's pixel must match the standalone shape's pixel within 1.
    EXPECT_TRUE(bliskie(wGrupie, image.pixel(75, 25), 1));
    EXPECT_TRUE(bliskie(wGrupie, qRgb(127, 127, 255), 3)) << std::hex << wGrupie;
}

TEST(GDIObiekt, PedzelWypelnienia)
{
    // A hatch index of -1 gives a plain brush in the first colour, filling an 8 x 8 rectangle
    // solid green.
    const QImage solid
        = namaluj(8, 8, [](TGPGraphics& g) { g.FillPath(TFunGDI::MakeFillBrush(0xFF00FF00u, 0xFF000000u, -1), [] {
                      TGPPath p;
                      p.AddRectangle({ 0, 0, 8, 8 });
                      return p;
                  }()); });
    EXPECT_EQ(solid.pixel(3, 3), 0xFF00FF00u);
    // Index 52 is accepted while 53 and -2 give an invalid brush.
    EXPECT_TRUE(TFunGDI::MakeFillBrush(0xFF00FF00u, 0xFF000000u, 52).IsValid());
    EXPECT_FALSE(TFunGDI::MakeFillBrush(0xFF00FF00u, 0xFF000000u, 53).IsValid());
    EXPECT_FALSE(TFunGDI::MakeFillBrush(0xFF00FF00u, 0xFF000000u, -2).IsValid());
}

TEST(GDIObiekt, ObrysGrupyZawieraCzlonkowITekst)
{
    // The outline has to reach a member of a nested group and a text as well as the plain shape.
    const QDomDocument d = rysunek(QStringLiteral(R"(<Group>
          <Lines Points="0;0,10;0,10;10" Closed="1"/>
          <Group><Curve Points="100;100,120;130,150;100"/></Group>
          <Text Pos="300;300" Text="Ab" Font="Size=20"/>
        </Group>)"));
    const TGPRectF b = TFunGDI::BuildShapePath(d.documentElement()).GetBounds();
    EXPECT_FLOAT_EQ(b.X, 0.0f);
    EXPECT_FLOAT_EQ(b.Y, 0.0f);
    // The text at (300, 300) with size 20 and "Ab" must push the right edge past 305 but not
    // beyond 330.
    EXPECT_GT(b.X + b.Width, 305.0f);
    EXPECT_LT(b.X + b.Width, 330.0f);
    EXPECT_GT(b.Y + b.Height, 305.0f);
}

// Geometry that a file may hold but no tool makes: nothing may crash,
// produce a non-finite outline, or leave the surface's transform changed.
TEST(GDIObiekt, ZdegenerowanaGeometria)
{
    // Each case hits one edge: missing or single points, repeated points, coordinates near the
    // float limit of 3.4e38, arc ratios of 0, 1e-30 and 3e38, zero, negative or huge font sizes,
    // huge padding with a rotation of 2147483647, and an empty group holding a layer.
    const QString przypadki[] = {
        "<Lines Points=\"\" Fill=\"FF0000FF\"/>",
        "<Lines Points=\"5;5\" Closed=\"1\" Pen=\"Color=000000FF;Width=3\"/>",
        "<Lines Points=\"5;5,5;5\" Pen=\"Color=000000FF;Width=3;DashStyle=3\"/>",
        "<Lines Points=\"5;5,5;5,5;5\" Closed=\"1\" Fill=\"FF0000FF\"/>",
        "<Curve Points=\"5;5,5;5\" Closed=\"1\"/>",
        "<Curve Points=\"1e30;1e30,-1e30;5,3;-3e38\" Pen=\"Color=000000FF;Width=1;DashStyle=1\"/>",
        "<Lines Points=\"0;0,1e30;1e30,3e38;-3e38\" Closed=\"1\" HatchStyle=\"7\" Fill=\"FF0000FF\"/>",
        "<Lines Points=\"-1e30;50,1e30;50\" Pen=\"Color=000000FF;Width=1e30\"/>",
        "<Arc Points=\"10;10,90;10\" HeightRatio=\"0\" Closed=\"1\" Fill=\"FF0000FF\"/>",
        "<Arc Points=\"10;10,10;10\" HeightRatio=\"50\"/>",
        "<Arc Points=\"10;10,90;10\" HeightRatio=\"1e-30\"/>",
        "<Arc Points=\"10;10,90;10\" HeightRatio=\"3e38\"/>",
        "<Arc Points=\"0;0,1e30;0\" HeightRatio=\"50\" Fill=\"FF0000FF\"/>",
        "<Arc Points=\"10;10\" HeightRatio=\"50\"/>",
        "<Text Pos=\"50;50\" Text=\"A\" Font=\"Size=0\" Padding=\"5\" Fill=\"FF0000FF\"/>",
        "<Text Pos=\"50;50\" Text=\"A\" Font=\"Size=-4\"/>",
        "<Text Pos=\"50;50\" Text=\"A\" Font=\"Size=3e38\" Color=\"000000FF\"/>",
        "<Text Pos=\"1e30;-1e30\" Text=\"A\" Rotare=\"45\" Color=\"000000FF\"/>",
        "<Text Pos=\"3.4e38;-3.4e38\" Text=\"A\" Font=\"Size=3.4e38\" Rotare=\"30\" Color=\"000000FF\"/>",
        "<Lines Points=\"3.4e38;3.4e38,-3.4e38;-3.4e38,3.4e38;-3.4e38\" Closed=\"1\" Fill=\"FF0000FF\"/>",
        "<Text Pos=\"50;50\" Text=\"A\" Padding=\"3e38\" Rotare=\"2147483647\" Fill=\"FF0000FF\"/>",
        "<Text Pos=\"50;50\" Text=\"\xC2\xA6\xC2\xA6\" Font=\"Size=1e-30\"/>",
        "<Group><Group/><Layer><Lines Points=\"0;0,5;5\"/></Layer></Group>",
    };
    for (const QString& xml : przypadki) {
        SCOPED_TRACE(xml.toStdString());
        const QDomDocument d = rysunek(xml);
        const QDomElement node = d.documentElement();
        // bezNaN requires every bound of the outline to be free of NaN.
        EXPECT_TRUE(bezNaN(TFunGDI::BuildShapePath(node).GetBounds()));
        EXPECT_TRUE(bezNaN(TFunGDI::BuildTextFramePath(node).GetBounds()));
        // Scales of 1e-6 and 1e6 push device coordinates to extremes in both directions.
        for (float skala : { 1.0f, 1e-6f, 1e6f }) {
            TGPImage image(64, 64);
            TGPGraphics g(image);
            g.ScaleTransform(skala, skala);
            const QTransform przed = g.GetTransform();
            // Huge shift offsets make DrawRangeShifted map the shape far outside any float-safe
            // range.
            TFunGDI::DrawRangeShifted(g, node, 0, 0, { node }, 1e30f, -3e38f);
            TFunGDI::DrawTree(g, node);
            // Both draws must restore the surface transform exactly, whatever they changed along
            // the way.
            EXPECT_EQ(g.GetTransform(), przed);
        }
    }
}
