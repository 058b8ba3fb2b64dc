#include <gtest/gtest.h>

#include "document/Rysunek.h"
#include "render/GDINakladki.h"
#include "Piksele.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>
#include <set>

using namespace taktikon::test;

namespace {

constexpr Colour Drobna = 0xFFFF0000u;
constexpr Colour Glowna = 0xFF0000FFu;

// The grid line at each pixel along a row (vertical lines) or a column
// (horizontal lines): 0 none, 1 minor, 2 major.
std::vector<int> linie(const TGPImage& image, int at, bool alongRow)
{
    std::vector<int> lines;
    const int n = alongRow ? image.Width() : image.Height();
    for (int i = 0; i < n; ++i) {
        const QRgb p = alongRow ? piksel(image, i, at) : piksel(image, at, i);
        lines.push_back(przezroczysty(p) ? 0 : p == Glowna ? 2 : 1);
    }
    return lines;
}

// Lines every step pixels through origin, every k-th counted from origin
// major.
std::vector<int> oczekiwaneLinie(int width, int origin, int step, int k)
{
    std::vector<int> lines;
    for (int x = 0; x < width; ++x) {
        const int d = x - origin;
        lines.push_back(d % step != 0 ? 0 : d % (step * k) == 0 ? 2 : 1);
    }
    return lines;
}

bool zielonkawy(QRgb p)
{
    return qAlpha(p) > 0 && qGreen(p) > qRed(p);
}

bool czerwonawy(QRgb p)
{
    return qAlpha(p) > 0 && qRed(p) > qGreen(p);
}

QDomDocument prowadnice(const char* xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArray(xml)));
    return document;
}

} // namespace

// Zoom 0.1, steps 10, k 5: 1 px, 5 px, then 25 px apart (zoom 0.5: 5, 25); every fifth line
// from the origin is major, whichever side of the view the origin lies on.
TEST(Nakladki, SiatkaZgrubiona)
{
    struct Case {
        float zoom;
        int origin;
    };
    const Case cases[] = { { 0.1f, 0 }, { 0.1f, 30 }, { 0.1f, -40 }, { 0.1f, 260 }, { 0.5f, 1000000007 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        TGPImage image = pustyObraz(250, 60);
        TGPGraphics g(image);
        TFunGDINakladki::DrawGrid(g, 10, 10, 5, Drobna, Glowna, c.zoom, c.origin, c.origin, 250, 60);
        const int wrapped = c.origin % 125;
        EXPECT_EQ(linie(image, 3, true), oczekiwaneLinie(250, wrapped, 25, 5));
    }
}

// Steps of 10 x 20 pixels need no coarsening: rows every 20 pixels from the
// origin's row, every fourth major.
TEST(Nakladki, SiatkaPozioma)
{
    TGPImage image = pustyObraz(20, 250);
    TGPGraphics g(image);
    TFunGDINakladki::DrawGrid(g, 10, 20, 4, Drobna, Glowna, 1.0f, 7, 15, 20, 250);
    EXPECT_EQ(linie(image, 3, false), oczekiwaneLinie(250, 15, 20, 4));
}

// A grid that cannot reach 10 pixels, or has no size, draws nothing (and
// returns).
TEST(Nakladki, SiatkaBezSensu)
{
    struct Case {
        float step;
        int k;
        float zoom;
    };
    const Case cases[] = {
        { 10, 1, 0.1f }, { 10, 0, 0.5f }, { 10, -3, 0.5f }, { 0, 5, 1 }, { -10, 5, 1 },
        { 10, 5, 0 },    { 10, 5, -1 },   { NAN, 5, 1 },    { 10, 5, INFINITY },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.k << " " << c.zoom);
        TGPImage image = pustyObraz(40, 40);
        TGPGraphics g(image);
        TFunGDINakladki::DrawGrid(g, c.step, c.step, c.k, Drobna, Glowna, c.zoom, 0, 0, 40, 40);
        EXPECT_EQ(odcinkiWiersza(image, 5).size(), 0u);
        EXPECT_TRUE(przezroczysty(piksel(image, 0, 5)));
    }
}

// Steps already 10 px apart with k below 2: lines, none of them major.
TEST(Nakladki, SiatkaBezGlownychLinii)
{
    TGPImage image = pustyObraz(40, 10);
    TGPGraphics g(image);
    TFunGDINakladki::DrawGrid(g, 10, 10, 0, Drobna, Glowna, 1.0f, 0, 0, 40, 10);
    EXPECT_EQ(piksel(image, 0, 5), Drobna);
    EXPECT_EQ(piksel(image, 10, 5), Drobna);
}

TEST(Nakladki, Prowadnice)
{
    const QDomDocument document = prowadnice(R"(<Guides>
        <Guide Id="g1" Pos="10;20" Angle="0"/>
        <Guide Id="g2" Pos="40;10" Angle="90"/>
        <Other Pos="0;0"/>
    </Guides>)");
    const QDomElement guides = document.documentElement();
    const QDomElement second = guides.firstChildElement().nextSiblingElement();
    TGPImage image = pustyObraz(200, 200);
    TGPGraphics g(image);
    // Zoom 2, offset (5, 5): the first guide crosses (25, 45) horizontally,
    // the second (85, 25) vertically and is highlighted.
    TFunGDINakladki::DrawGuides(g, guides, second, 2.0f, 5, 5, 30.0f);
    const auto anyAlong = [&](auto colourTest, int x0, int y0, int dx, int dy, int n) {
        for (int i = 0; i < n; ++i)
            for (int across = -1; across <= 1; ++across)
                if (colourTest(piksel(image, x0 + i * dx + across * dy, y0 + i * dy + across * dx)))
                    return true;
        return false;
    };
    EXPECT_TRUE(anyAlong(zielonkawy, 0, 45, 1, 0, 55));
    EXPECT_FALSE(anyAlong(zielonkawy, 57, 45, 1, 0, 20));
    EXPECT_TRUE(anyAlong(czerwonawy, 85, 0, 0, 1, 55));
    EXPECT_FALSE(anyAlong(czerwonawy, 85, 58, 0, 1, 40));
    // The other element draws nothing at its position.
    EXPECT_TRUE(przezroczysty(piksel(image, 5, 5)));
}

TEST(Nakladki, ZnacznikPrzyciagania)
{
    TGPImage image = pustyObraz(60, 60);
    TGPGraphics g(image);
    // Document (10, 10) at zoom 2 and offset (10, 10) lies at (30, 30).
    TFunGDINakladki::DrawSnapMarker(g, { 10, 10 }, 2.0f, 10, 10, 0xFF0000FFu);
    std::set<QRgb> onDiagonal;
    for (int i = -10; i <= 10; ++i) {
        onDiagonal.insert(piksel(image, 30 + i, 30 + i));
        onDiagonal.insert(piksel(image, 30 + i, 30 - i));
    }
    EXPECT_TRUE(onDiagonal.count(0xFF0000FFu));
    for (auto [x, y] : { std::pair { 30, 20 }, { 20, 30 }, { 40, 30 }, { 30, 40 }, { 2, 2 }, { 58, 58 } })
        EXPECT_TRUE(przezroczysty(piksel(image, x, y))) << x << "," << y;
}

TEST(Nakladki, ZnacznikPozaZasiegiem)
{
    TGPImage image = pustyObraz(20, 20);
    TGPGraphics g(image);
    TFunGDINakladki::DrawSnapMarker(g, { 1e30f, -1e30f }, 1e30f, 0, 0, 0xFF0000FFu);
    TFunGDINakladki::DrawSnapMarker(g, { NAN, 0 }, 1.0f, 0, 0, 0xFF0000FFu);
    EXPECT_TRUE(przezroczysty(piksel(image, 10, 10)));
}

TEST(Nakladki, Pomiar)
{
    TGPImage image = pustyObraz(200, 80);
    TGPGraphics g(image);
    TFunGDINakladki::DrawMeasure(g, { 10, 10 }, { 110, 10 }, QStringLiteral("12,5 m"));
    // Blue dashes of 4 over yellow, one pixel thick.
    std::set<QRgb> along;
    for (int x = 12; x < 100; ++x)
        along.insert(piksel(image, x, 10));
    EXPECT_EQ(along, (std::set<QRgb> { 0xFF0000FFu, 0xFFFFFF00u }));
    // The label box starts at P2 + (8, 8) in grey, with white text inside.
    EXPECT_EQ(piksel(image, 118, 18), 0xFF808080u);
    std::set<QRgb> label;
    for (int y = 18; y < 34; ++y)
        for (int x = 118; x < 160; ++x)
            label.insert(piksel(image, x, y));
    EXPECT_TRUE(label.count(0xFFFFFFFFu));
    EXPECT_TRUE(przezroczysty(piksel(image, 117, 18)));
}

TEST(Nakladki, ObrotPowierzchni)
{
    struct Case {
        float angle;
        QPointF mapped;
    };
    const Case cases[] = {
        { 0.0f, { 100, 50 } },   { 0.99f, { 100, 50 } }, { NAN, { 100, 50 } },
        { 90.0f, { 50, 100 } },  { 180.0f, { 0, 50 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TGPImage image = pustyObraz(10, 10);
        TGPGraphics g(image);
        g.TranslateTransform(3, 4);
        const QTransform before = g.GetTransform();
        TFunGDINakladki::RotateSurface(g, c.angle, { 50, 50 });
        // A turn replaces the transform; too small a turn keeps the old one.
        const QPointF mapped = g.GetTransform().map(QPointF(100, 50));
        const QPointF expected = c.angle >= 1.0f ? c.mapped : before.map(c.mapped);
        EXPECT_NEAR(mapped.x(), expected.x(), 1e-4);
        EXPECT_NEAR(mapped.y(), expected.y(), 1e-4);
    }
}
