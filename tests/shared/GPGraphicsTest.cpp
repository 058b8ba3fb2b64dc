/*
 * Tests TGPGraphics drawing on TGPImage: dashes scaled by pen width, one-pixel hairlines for very
 * thin pens, the order in which transform calls combine, and hatch brushes fixed to device pixels.
 * It also covers gradient and solid fills, clearing under a clip, drawing images, and an inactive
 * surface that ignores every call. The helpers paint a white image, count a pixel as ink by its
 * grey level, and measure run lengths along one row, so dash lengths in device pixels can be
 * compared with pattern times width.
 */
#include <gtest/gtest.h>

#include "shared/GPGraphics.h"
#include "shared/GPKreskowanie.h"

#include <cmath>

namespace {

// Colours are 32-bit ARGB values, compared directly with QImage pixels.
constexpr Colour kCzarny = 0xFF000000u;
constexpr Colour kBialy = 0xFFFFFFFFu;

TGPImage whiteImage(int w, int h)
{
    TGPImage image(w, h);
    image.qt().fill(Qt::white);
    return image;
}

bool isInk(QRgb pixel)
{
    // The mid-grey threshold puts each antialiased edge pixel on one side or the other.
    return qGray(pixel) < 128;
}

// Lengths of alternating ink and paper runs along row y, starting at the
// first ink pixel and dropping the last (cut) run.
std::vector<int> runsAlongRow(const QImage& image, int y)
{
    std::vector<int> runs;
    // Leading paper is skipped so the first run counted is always ink.
    int x = 0;
    while (x < image.width() && !isInk(image.pixel(x, y)))
        ++x;
    while (x < image.width()) {
        const bool ink = isInk(image.pixel(x, y));
        int length = 0;
        while (x < image.width() && isInk(image.pixel(x, y)) == ink) {
            ++x;
            ++length;
        }
        runs.push_back(length);
    }
    if (!runs.empty())
        runs.pop_back();
    return runs;
}

TGPPath horizontalLine(float y, float x0, float x1)
{
    TGPPath path;
    path.AddLine({ x0, y }, { x1, y });
    return path;
}

} // namespace

// Pen 4 wide in world units, drawn at world scale 1 and 2 (width 2 at scale
// 2 is again 4 device pixels): dashes and gaps are the pattern times the
// width, with flat ends.
TEST(GPGraphics, ProporcjeKresek)
{
    struct Case {
        int style;
        std::vector<int> period;
    };
    // With pen width 4 in device pixels each period is the pattern times 4, for example a dash of
    // 3 → 12 and a gap of 1 → 4.
    const std::vector<Case> cases {
        { DashStyleDash, { 12, 4 } },
        { DashStyleDot, { 4, 4 } },
        { DashStyleDashDot, { 12, 4, 4, 4 } },
        { DashStyleDashDotDot, { 12, 4, 4, 4, 4, 4 } },
    };
    for (const Case& c : cases) {
        for (float scale : { 1.0f, 2.0f }) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " scale " << scale);
            TGPImage image = whiteImage(200, 20);
            TGPGraphics g(image);
            g.ScaleTransform(scale, scale);
            // Width and coordinates are divided by the scale so the device result is the same at
            // both scales; only the link between dash length and pen width is under test.
            TGPPen pen(kCzarny, 4 / scale);
            ASSERT_TRUE(pen.SetDashStyle(c.style));
            g.DrawPath(pen, horizontalLine(10 / scale, 0, 200 / scale));
            const std::vector<int> runs = runsAlongRow(image.qt(), 10);
            // At least two full periods are needed so a repeat is checked and not just one dash.
            ASSERT_GE(runs.size(), c.period.size() * 2);
            for (size_t i = 0; i < runs.size(); ++i)
                EXPECT_EQ(runs[i], c.period[i % c.period.size()]) << "run " << i;
        }
    }
}

TEST(GPGraphics, WlasnyWzorKresek)
{
    TGPImage image = whiteImage(200, 20);
    TGPGraphics g(image);
    TGPPen pen(kCzarny, 2);
    // Pattern 5, 2 times width 2 gives runs of 10 and 4, and setting a pattern switches the style
    // to custom.
    ASSERT_TRUE(pen.SetDashPattern({ 5, 2 }));
    EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
    g.DrawPath(pen, horizontalLine(10, 0, 200));
    const std::vector<int> runs = runsAlongRow(image.qt(), 10);
    ASSERT_GE(runs.size(), 4u);
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], i % 2 == 0 ? 10 : 4) << i;
}

TEST(GPGraphics, ZlyWzorKresekOdrzucony)
{
    TGPPen pen(kCzarny, 1);
    pen.SetDashStyle(DashStyleDot);
    // An empty pattern, a zero or negative length and NaN are all rejected, as are style numbers 6
    // and -1.
    for (const std::vector<float>& bad : { std::vector<float> {}, { 1, 0 }, { 2, -1 }, { 1, NAN } })
        EXPECT_FALSE(pen.SetDashPattern(bad));
    EXPECT_FALSE(pen.SetDashStyle(6));
    EXPECT_FALSE(pen.SetDashStyle(-1));
    // Failed setters leave the earlier dot style and its 1, 1 pattern in place.
    EXPECT_EQ(pen.GetDashStyle(), DashStyleDot);
    EXPECT_EQ(pen.DashPattern(), (std::vector<float> { 1, 1 }));
    ASSERT_TRUE(pen.SetDashPattern({ 3, 1, 2 }));
    // An odd-length pattern is repeated once to reach an even length.
    EXPECT_EQ(pen.DashPattern(), (std::vector<float> { 3, 1, 2, 3, 1, 2 }));
}

// The marker pen (width 0.00001) and other pens thinner than a device pixel
// draw a one-pixel line at every zoom, with and without smoothing.
TEST(GPGraphics, LiniaWlosowaWidocznaPrzyKazdejSkali)
{
    for (float scale : { 0.01f, 0.5f, 1.0f, 37.0f, 10000.0f }) {
        for (int smoothing : { 0, int(SmoothingModeAntiAlias) }) {
            // The widths tried are the marker width, zero, and half a device pixel at the current
            // scale.
            for (float width : { 0.00001f, 0.0f, 0.5f / scale }) {
                SCOPED_TRACE(testing::Message() << "scale " << scale << " smoothing " << smoothing << " width " << width);
                TGPImage image = whiteImage(100, 40);
                TGPGraphics g(image);
                g.SetSmoothingMode(smoothing);
                g.ScaleTransform(scale, scale);
                // In device space the line runs along y 20.5, the centre of pixel row 20, from x
                // 10 to 90.
                g.DrawPath(TGPPen(kCzarny, width), horizontalLine(20.5f / scale, 10 / scale, 90 / scale));
                int inked = 0;
                for (int x = 10; x < 90; ++x)
                    inked += qGray(image.qt().pixel(x, 20)) < 200 ? 1 : 0;
                // 78 of the 80 pixels must be inked, which allows for the line ends.
                EXPECT_GE(inked, 78);
                // A pixel two rows below must stay pure white.
                EXPECT_EQ(qGray(image.qt().pixel(50, 22)), 255) << "no wider than a pixel";
            }
        }
    }
}

TEST(GPGraphics, PioroZnacznikaKreskowaneWlosowe)
{
    TGPImage image = whiteImage(100, 40);
    TGPGraphics g(image);
    g.ScaleTransform(3, 3);
    TGPPen marker(0xFFFF0000u, 0.00001f);
    // With a hairline the dash lengths count in device pixels (runs of 1 and 4); they are scaled
    // neither by the tiny width nor by the world scale of 3.
    marker.SetDashPattern({ 1, 4 });
    g.DrawPath(marker, horizontalLine(20.5f / 3, 0, 100 / 3.0f));
    const std::vector<int> runs = runsAlongRow(image.qt(), 20);
    ASSERT_GE(runs.size(), 6u);
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], i % 2 == 0 ? 1 : 4) << i;
}

TEST(GPGraphics, TransformacjeDoklejaneNaPoczatku)
{
    struct Case {
        const char* name;
        std::function<void(TGPGraphics&)> apply;
        QPointF in, out;
    };
    // Each new transform acts on points before the earlier ones. Translate then scale sends (1,1)
    // → (2,2) → (12,2), and scale then translate sends (1,1) → (11,1) → (22,2).
    const std::vector<Case> cases {
        { "translate then scale: scale acts first",
          [](TGPGraphics& g) { g.TranslateTransform(10, 0); g.ScaleTransform(2, 2); }, { 1, 1 }, { 12, 2 } },
        { "scale then translate: translate acts first",
          [](TGPGraphics& g) { g.ScaleTransform(2, 2); g.TranslateTransform(10, 0); }, { 1, 1 }, { 22, 2 } },
        { "rotation clockwise on screen", [](TGPGraphics& g) { g.RotateTransform(90); }, { 10, 0 }, { 0, 10 } },
        { "rotation about a point", [](TGPGraphics& g) { g.RotateAt(90, { 10, 10 }); }, { 20, 10 }, { 10, 20 } },
        { "set replaces", [](TGPGraphics& g) { g.ScaleTransform(5, 5); g.SetTransform(QTransform::fromTranslate(1, 2)); },
          { 0, 0 }, { 1, 2 } },
        { "reset", [](TGPGraphics& g) { g.ScaleTransform(5, 5); g.ResetTransform(); }, { 3, 4 }, { 3, 4 } },
    };
    for (const Case& c : cases) {
        TGPImage image(10, 10);
        TGPGraphics g(image);
        c.apply(g);
        const QPointF out = g.GetTransform().map(c.in);
        EXPECT_NEAR(out.x(), c.out.x(), 1e-4) << c.name;
        EXPECT_NEAR(out.y(), c.out.y(), 1e-4) << c.name;
    }
}

TEST(GPGraphics, KazdyWzorKreskowaniaNiepustyIInny)
{
    std::vector<QImage> pictures;
    // Each style's 8 × 8 picture must hold at least one foreground and one background pixel, and
    // must differ from every earlier style.
    for (int style = 0; style < HatchStyleTotal; ++style) {
        const QImage picture = HatchPicture(style, kCzarny, kBialy);
        ASSERT_EQ(picture.size(), QSize(8, 8)) << style;
        int fore = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                fore += picture.pixel(x, y) == kCzarny ? 1 : 0;
        EXPECT_GT(fore, 0) << HatchStyleName(style).toStdString();
        EXPECT_LT(fore, 64) << HatchStyleName(style).toStdString();
        for (size_t other = 0; other < pictures.size(); ++other)
            EXPECT_NE(picture, pictures[other]) << style << " looks like " << other;
        pictures.push_back(picture);
    }
    // Style numbers outside 0 to HatchStyleTotal - 1 give a null picture.
    EXPECT_TRUE(HatchPicture(-1, kCzarny, kBialy).isNull());
    EXPECT_TRUE(HatchPicture(HatchStyleTotal, kCzarny, kBialy).isNull());
}

// Filled under a zoomed, shifted and turned world transform, the device
// pixels still follow the 8 x 8 picture from the device origin.
TEST(GPGraphics, KreskowanieNieRosnieZPowiekszeniem)
{
    const std::vector<std::function<void(TGPGraphics&)>> views {
        [](TGPGraphics&) {},
        [](TGPGraphics& g) { g.ScaleTransform(7.3f, 7.3f); },
        [](TGPGraphics& g) { g.TranslateTransform(3.4f, 1.2f); g.ScaleTransform(0.25f, 0.25f); },
        [](TGPGraphics& g) { g.RotateAt(30, { 32, 32 }); g.ScaleTransform(3, 3); },
    };
    for (int style = 0; style < HatchStyleTotal; ++style) {
        for (size_t v = 0; v < views.size(); ++v) {
            TGPImage image = whiteImage(64, 64);
            TGPGraphics g(image);
            views[v](g);
            TGPPath everything;
            // The device rectangle -10..74 is mapped back through the inverse transform, so the
            // fill covers the whole 64 × 64 image under every view, including the turned one.
            everything.AddRectangle(TGPRectF::fromQRectF(g.GetTransform().inverted().mapRect(QRectF(-10, -10, 84, 84))));
            g.FillPath(TGPBrush::Hatch(style, kCzarny, kBialy), everything);
            int wrong = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    wrong += (image.qt().pixel(x, y) == kCzarny) != HatchPixel(style, x, y) ? 1 : 0;
            EXPECT_EQ(wrong, 0) << "style " << style << " view " << v;
        }
    }
}

TEST(GPGraphics, KodKreskowaniaPozaZakresemNicNieRysuje)
{
    // Each of these codes is out of range, so the brush is invalid and filling with it leaves the
    // image white.
    for (int style : { -1, 53, 1000 }) {
        TGPImage image = whiteImage(16, 16);
        TGPGraphics g(image);
        TGPPath rect;
        rect.AddRectangle({ 0, 0, 16, 16 });
        const TGPBrush brush = TGPBrush::Hatch(style, kCzarny, 0xFFFF0000u);
        EXPECT_FALSE(brush.IsValid());
        g.FillPath(brush, rect);
        EXPECT_EQ(image.qt().pixel(5, 5), kBialy) << style;
    }
}

TEST(GPGraphics, PedzelJednolityIGradient)
{
    TGPImage image = whiteImage(100, 10);
    TGPGraphics g(image);
    TGPPath rect;
    rect.AddRectangle({ 0, 0, 100, 10 });
    // The fill runs from red at x 0 to blue at x 100, so both ends are near pure and the middle is
    // about half of each.
    g.FillPath(TGPBrush::LinearGradient({ 0, 0 }, { 100, 0 }, 0xFFFF0000u, 0xFF0000FFu), rect);
    EXPECT_GT(qRed(image.qt().pixel(1, 5)), 240);
    EXPECT_GT(qBlue(image.qt().pixel(98, 5)), 240);
    const QRgb middle = image.qt().pixel(50, 5);
    EXPECT_NEAR(qRed(middle), 128, 8);
    EXPECT_NEAR(qBlue(middle), 128, 8);
    // A gradient whose two end points are the same is invalid.
    EXPECT_FALSE(TGPBrush::LinearGradient({ 3, 3 }, { 3, 3 }, 1, 2).IsValid());

    g.FillPath(TGPBrush::Solid(0xFF00FF00u), rect);
    EXPECT_EQ(image.qt().pixel(50, 5), 0xFF00FF00u);
}

TEST(GPGraphics, CzyszczenieIPrzyciecie)
{
    TGPImage image(40, 40);
    TGPGraphics g(image);
    // Clear replaces pixels alpha and all; converting to ARGB32 reads the value back
    // unpremultiplied, and it matches exactly.
    g.Clear(0x80FF0000u);
    EXPECT_EQ(image.qt().convertToFormat(QImage::Format_ARGB32).pixel(20, 20), 0x80FF0000u) << "replaced, not blended";
    g.ScaleTransform(2, 2);
    g.SetClip({ 5, 5, 5, 5 }); // device 10..20
    // Clear keeps to the clip: after the 2× scale, the clip covers device pixels 10 to 20.
    g.Clear(0xFF0000FFu);
    EXPECT_EQ(image.qt().pixel(15, 15), 0xFF0000FFu);
    EXPECT_NE(image.qt().pixel(25, 15), 0xFF0000FFu);
    // After ResetClip, a fill of world 0..20 at scale 2 covers device 0..40 and reaches (35,35).
    g.ResetClip();
    TGPPath all;
    all.AddRectangle({ 0, 0, 20, 20 });
    g.FillPath(TGPBrush::Solid(kCzarny), all);
    EXPECT_EQ(image.qt().pixel(35, 35), kCzarny);
}

TEST(GPGraphics, RysowanieObrazu)
{
    TGPImage source(4, 2);
    source.qt().fill(Qt::black);
    source.qt().setPixel(3, 1, 0xFFFF0000u);
    TGPImage image = whiteImage(40, 40);
    TGPGraphics g(image);
    // Drawn at a point, the source keeps its 4 × 2 size from (10,10): (13,11) is the red source
    // pixel (3,1) and (14,10) lies outside.
    g.DrawImage(source, { 10, 10 });
    EXPECT_EQ(image.qt().pixel(10, 10), kCzarny);
    EXPECT_EQ(image.qt().pixel(13, 11), 0xFFFF0000u);
    EXPECT_EQ(image.qt().pixel(14, 10), kBialy);
    // The red corner pixel stretched into a 10 x 10 square.
    g.DrawImage(source, { 20, 20, 10, 10 }, { 3, 1, 1, 1 });
    EXPECT_EQ(image.qt().pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(image.qt().pixel(29, 29), 0xFFFF0000u);
    // The destination spans 20 up to but not including 30, so (30,30) stays white.
    EXPECT_EQ(image.qt().pixel(30, 30), kBialy);
}

TEST(GPGraphics, NieaktywnaPowierzchniaNicNieRobi)
{
    // A default TGPImage has no surface, and every call below must do nothing and not crash.
    TGPImage none;
    TGPGraphics g(none);
    EXPECT_FALSE(g.IsActive());
    TGPPath path;
    path.AddRectangle({ 0, 0, 5, 5 });
    g.Clear(kCzarny);
    g.ScaleTransform(2, 2);
    g.FillPath(TGPBrush::Solid(kCzarny), path);
    g.DrawPath(TGPPen(kCzarny, 1), path);
    g.DrawImage(TGPImage(2, 2), { 0, 0 });
    // A null paint device also gives an inactive TGPGraphics.
    TGPGraphics noDevice(static_cast<QPaintDevice*>(nullptr));
    EXPECT_FALSE(noDevice.IsActive());
}
