/*
 * Tests how TGPFont resolves a family name and how TGPPath::AddString turns text into filled glyph
 * outlines. The textBounds helper builds a path from a string and returns its bounds. Most checks
 * compare the size and position of those bounds, not exact outlines. Families that are not found
 * are expected to resolve to TGPFont::GenericSansSerif, and the tests rely on the DejaVu families
 * being resolvable.
 */
#include <gtest/gtest.h>

#include "shared/GPFont.h"
#include "shared/GPPath.h"

namespace {

// The helper reports a failed AddString as a test failure but still returns the path's bounds. The
// default origin (100,100) is what the alignment test measures against.
TGPRectF textBounds(const QString& text, float emSize, int align, int style = 0,
                    const QString& family = QStringLiteral("DejaVu Sans"), TGPPointF origin = { 100, 100 })
{
    TGPPath path;
    EXPECT_TRUE(path.AddString(text, family, style, emSize, origin, align));
    return path.GetBounds();
}

} // namespace

TEST(GPFont, RodzinaZastepczaGdyBrakCzcionki)
{
    struct Case {
        QString asked;
        bool fallback;
    };
    // Matching ignores case, and an empty name counts as not found.
    const std::vector<Case> cases {
        { "DejaVu Serif", false },
        { "dejavu serif", false },
        { "Nie Ma Takiej Czcionki 123", true },
        { "", true },
    };
    const QString generic = TGPFont::GenericSansSerif();
    ASSERT_FALSE(generic.isEmpty());
    for (const Case& c : cases) {
        // Bold | Italic is expected to read back as Style 3, and both flags must carry over to the
        // QFont.
        const TGPFont font(c.asked, 12.5f, FontStyleBold | FontStyleItalic);
        EXPECT_EQ(font.IsFallback(), c.fallback) << c.asked.toStdString();
        if (c.fallback)
            EXPECT_EQ(font.FamilyName(), generic);
        else
            EXPECT_EQ(font.FamilyName().toLower(), c.asked.toLower());
        EXPECT_EQ(font.Size(), 12.5f);
        EXPECT_EQ(font.Style(), 3);
        const QFont q = font.toQFont(20);
        EXPECT_TRUE(q.bold());
        EXPECT_TRUE(q.italic());
        EXPECT_FALSE(q.underline());
    }
}

TEST(GPFont, CzcionkaZastepczaRysujeTeSameObrysy)
{
    // A missing family must draw exactly what the generic fallback draws.
    EXPECT_EQ(textBounds("Abc", 40, 0, 0, "Nie Ma Takiej Czcionki"),
              textBounds("Abc", 40, 0, 0, TGPFont::GenericSansSerif()));
}

TEST(GPTekst, RozmiarEmWJednostkachRysunku)
{
    // The em sizes cover 0.5 to 1000 to show that glyph height scales linearly with the requested
    // size.
    for (float em : { 0.5f, 10.0f, 100.0f, 1000.0f }) {
        const TGPRectF b = textBounds("H", em, 0, 0, "DejaVu Sans", { 0, 0 });
        // A capital H of DejaVu Sans is about 0.73 em high.
        EXPECT_NEAR(b.Height / em, 0.73, 0.03) << em;
        EXPECT_GT(b.Y, 0.0f) << "origin is the top of the line, glyphs lie below it";
        // The glyph's bottom stays above origin.y + em, so the whole capital fits within one em
        // below the origin.
        EXPECT_LT(b.Y + b.Height, em * 1.0f);
    }
}

TEST(GPTekst, WyrownanieWzgledemPunktu)
{
    struct Case {
        int align;
        double expectedCentreOffset; // centre of the box minus origin.x, in box widths
    };
    // Align 0 puts the text to the right of the origin, 1 centres it on the origin, and 2 ends it
    // at the origin.
    const std::vector<Case> cases { { 0, 0.5 }, { 1, 0.0 }, { 2, -0.5 } };
    for (const Case& c : cases) {
        const TGPRectF b = textBounds("Wyrównanie", 50, c.align);
        // For align 0, with X = 100 and width W, the offset is (100 + W/2 − 100)/W = 0.5.
        const double offset = (b.X + b.Width / 2 - 100) / b.Width;
        EXPECT_NEAR(offset, c.expectedCentreOffset, 0.03) << c.align;
    }
}

TEST(GPTekst, ZnakiKoncaLiniiDajaKolejneLinie)
{
    const TGPRectF one = textBounds("A", 50, 0);
    // Each of the three line-break forms must start a second line, not lay B beside A.
    for (const QString& text : { QString("A\r\nB"), QString("A\nB"), QString("A\rB") }) {
        TGPPath b;
        b.AddString(text, "DejaVu Sans", 0, 50, { 100, 100 }, 0);
        const TGPRectF two = b.GetBounds();
        // The top stays where the single-line A puts it; only the height grows.
        EXPECT_NEAR(two.Y, one.Y, 0.01);
        EXPECT_GT(two.Height, 50.0f) << "B lies a line below A";
        EXPECT_LT(two.Width, one.Width * 1.5f) << "not on one line";
    }
}

TEST(GPTekst, PodkreslenieIPrzekreslenieDodajaObrysy)
{
    // The point count of a plain "x" is the baseline; the decorated styles must add outline points
    // to it.
    const int plain = [] { TGPPath p; p.AddString("x", "DejaVu Sans", 0, 50, {}, 0); return p.PointCount(); }();
    for (int style : { FontStyleUnderline, FontStyleStrikeout }) {
        TGPPath p;
        p.AddString("x", "DejaVu Sans", style, 50, {}, 0);
        EXPECT_GT(p.PointCount(), plain) << style;
    }
}

TEST(GPTekst, ObrysyZnakowSaZamknieteIWypelnione)
{
    TGPPath path;
    path.AddString("O", "DejaVu Sans", 0, 100, { 0, 0 }, 0);
    const TGPPathData data = path.PathData();
    ASSERT_FALSE(data.Types.empty());
    // The last point carries the close flag, so glyph contours end closed and can be filled.
    EXPECT_TRUE(data.Types.back() & PathPointTypeCloseSubpath);
    const TGPRectF b = path.GetBounds();
    // The centre of the O falls in its counter, which must stay unfilled; two units in from the
    // left edge falls in the stroke.
    EXPECT_FALSE(path.IsVisible({ b.X + b.Width / 2, b.Y + b.Height / 2 })) << "the counter of O is a hole";
    EXPECT_TRUE(path.IsVisible({ b.X + 2, b.Y + b.Height / 2 }));
}

TEST(GPTekst, PustyTekstIZlyRozmiar)
{
    TGPPath path;
    // An empty string succeeds and adds nothing. A zero or negative em size fails, and the path
    // stays empty.
    EXPECT_TRUE(path.AddString("", "DejaVu Sans", 0, 10, {}, 0));
    EXPECT_EQ(path.PointCount(), 0);
    EXPECT_FALSE(path.AddString("x", "DejaVu Sans", 0, 0, {}, 0));
    EXPECT_FALSE(path.AddString("x", "DejaVu Sans", 0, -3, {}, 0));
    EXPECT_EQ(path.PointCount(), 0);
}
