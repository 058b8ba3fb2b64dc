/*
 * Checks the colour swatch, swatch picture and dash sample drawn by TFunGDIPodglady by painting
 * into fresh images and reading the pixels back. Each test makes an image, calls one drawing
 * function, then compares single pixels or the set of distinct colours in a rectangle.
 * Table-driven tests use SCOPED_TRACE so a failure names its case.
 */
#include <gtest/gtest.h>

#include "render/GDIPodglady.h"
#include "Piksele.h"

#include <set>

using namespace taktikon::test;

namespace {

// Opaque greys expected in the checkerboard; JasnySzary is also the whole right half of a disabled
// swatch.
constexpr QRgb JasnySzary = 0xFFD3D3D3u;
constexpr QRgb CiemnySzary = 0xFFA9A9A9u;

// Gathers the distinct pixel values of the half-open rectangle [x0, x1) by [y0, y1), so size()
// counts colours; an empty rectangle gives an empty set.
std::set<QRgb> koloryObszaru(const TGPImage& image, int x0, int x1, int y0, int y1)
{
    std::set<QRgb> colours;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            colours.insert(piksel(image, x, y));
    return colours;
}

} // namespace

// A see-through colour shows over a checkerboard on the left half only; the
// right half shows it opaque. An opaque colour fills the whole swatch.
TEST(Podglady, PolowaZSzachownica)
{
    // leftColours is how many distinct colours the left 32 x 32 half may hold; right is the one
    // colour allowed in the right half.
    struct Case {
        Colour colour;
        bool enabled;
        size_t leftColours;
        QRgb right;
    };
    // The right half keeps the channels but is fully opaque: 0x80FF0000 gives 0xFFFF0000. A
    // disabled swatch is one flat colour on the left and light grey on the right, whatever colour
    // it is given.
    const Case cases[] = {
        { 0x80FF0000u, true, 2, 0xFFFF0000u },
        { 0x00000000u, true, 2, 0xFF000000u },
        { 0xFF00FF00u, true, 1, 0xFF00FF00u },
        { 0x80FF0000u, false, 1, JasnySzary },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour << " enabled " << c.enabled);
        TGPImage image = pustyObraz(64, 32);
        TFunGDIPodglady::DrawColourSwatch(image, c.colour, false, c.enabled);
        EXPECT_EQ(koloryObszaru(image, 0, 32, 0, 32).size(), c.leftColours);
        EXPECT_EQ(koloryObszaru(image, 32, 64, 0, 32), std::set<QRgb> { c.right });
    }
}

TEST(Podglady, SzachownicaPodKolorem)
{
    TGPImage image = pustyObraz(64, 32);
    // Fully transparent black leaves exactly the two checker greys, unblended.
    TFunGDIPodglady::DrawColourSwatch(image, 0x00000000u, false, true);
    EXPECT_EQ(koloryObszaru(image, 0, 32, 0, 32), (std::set<QRgb> { CiemnySzary, JasnySzary }));
}

// An odd width leaves no column unpainted on the right.
TEST(Podglady, NieparzystaSzerokosc)
{
    TGPImage image = pustyObraz(33, 8);
    TFunGDIPodglady::DrawColourSwatch(image, 0x80FF0000u, false, true);
    // With width 33 the check starts at column 16 and runs through column 32, the last one.
    EXPECT_EQ(koloryObszaru(image, 16, 33, 0, 8), std::set<QRgb> { 0xFFFF0000u });
}

TEST(Podglady, Obwodka)
{
    struct Case {
        bool enabled;
        QRgb outer;
        QRgb swatch;
    };
    // Corners and a top-edge midpoint must all be the outer border colour, which differs between
    // enabled and disabled.
    for (const Case& c : { Case { true, 0xFF00008Bu, 0xFF000000u }, Case { false, 0xFF808080u, JasnySzary } }) {
        TGPImage image = pustyObraz(20, 12);
        TFunGDIPodglady::DrawColourSwatch(image, 0xFF000000u, true, c.enabled);
        for (auto [x, y] : { std::pair { 0, 0 }, { 19, 0 }, { 0, 11 }, { 19, 11 }, { 9, 0 } })
            EXPECT_EQ(piksel(image, x, y), c.outer) << x << "," << y;
        // White of alpha 200 over the swatch, one pixel inside, both ways round.
        const int expected = 200 + (55 * qRed(c.swatch) + 127) / 255;
        for (auto [x, y] : { std::pair { 1, 1 }, { 18, 10 } }) {
            EXPECT_NEAR(qRed(piksel(image, x, y)), expected, 1) << x << "," << y;
            EXPECT_EQ(qAlpha(piksel(image, x, y)), 255);
        }
        // The centre keeps the plain swatch colour, so the inner ring stops short of it.
        EXPECT_EQ(piksel(image, 9, 5), c.swatch);
    }
}

TEST(Podglady, ObrazekProbkiZObwodka)
{
    TGPImage picture(16, 10);
    // The green fill must be covered at the checked points, and the picture's size must not
    // change.
    picture.qt().fill(Qt::green);
    TFunGDIPodglady::DrawColourSwatchPicture(picture, 0xFFFF0000u, true);
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 10);
    EXPECT_EQ(piksel(picture, 0, 0), 0xFF00008Bu);
    EXPECT_EQ(piksel(picture, 15, 9), 0xFF00008Bu);
    EXPECT_EQ(piksel(picture, 8, 5), 0xFFFF0000u);
}

// Runs along the sample's middle row: dashes and gaps of a pen 2 wide.
TEST(Podglady, ProbkaKreskowania)
{
    struct Case {
        int style;
        // period lists run lengths that repeat cyclically: for style 3, run 5 is compared with
        // period[5 % 4] = 2.
        std::vector<int> period;
    };
    const Case cases[] = {
        { 1, { 6, 2 } },
        { 2, { 2, 2 } },
        { 3, { 6, 2, 2, 2 } },
        { 4, { 6, 2, 2, 2, 2, 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TGPImage bitmap(96, 12);
        // Red is painted first so the transparent corner shows that drawing clears the background.
        bitmap.qt().fill(Qt::red);
        TFunGDIPodglady::DrawDashSample(bitmap, c.style);
        EXPECT_TRUE(przezroczysty(piksel(bitmap, 0, 0)));
        EXPECT_EQ(piksel(bitmap, 0, 6), 0xFF000000u);
        EXPECT_EQ(piksel(bitmap, 0, 5), 0xFF000000u);
        EXPECT_TRUE(przezroczysty(piksel(bitmap, 0, 7)));
        const std::vector<int> runs = odcinkiWiersza(bitmap, 6);
        // At least one whole period must appear before runs are compared.
        ASSERT_GE(runs.size(), c.period.size());
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], c.period[i % c.period.size()]) << "run " << i;
    }
}

TEST(Podglady, ProbkaCiagla)
{
    TGPImage bitmap(50, 8);
    TFunGDIPodglady::DrawDashSample(bitmap, 0);
    // Style 0 is solid: rows 3 and 4 are black across the full width.
    EXPECT_EQ(koloryObszaru(bitmap, 0, 50, 3, 5), std::set<QRgb> { 0xFF000000u });
}
