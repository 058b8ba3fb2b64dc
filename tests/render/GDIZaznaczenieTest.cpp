/*
 * Tests for the selection overlays that TFunGDI draws: the selection frame with its handles, node
 * grips, the rubber band and a turned segment. Each test paints onto a transparent image from
 * pustyObraz and then probes pixels with piksel. narysujZaznaczenie hands DrawSelection a copy of
 * the grips and returns that copy as DrawSelection left it, so tests check handle geometry and
 * pixels together. Handle pictures are compared through srodekObrazka, which samples a picture at
 * (4, 4) as its centre.
 */
#include <gtest/gtest.h>

#include "render/FunGDI.h"
#include "Piksele.h"

#include <set>

using namespace taktikon::test;

namespace {

constexpr QRgb Niebieski = 0xFF0000FFu;
constexpr QRgb Zolty = 0xFFFFFF00u;
constexpr QRgb Czerwony = 0xFFFF0000u;

// Compared against the canvas pixel at a handle centre to tell which picture landed there.
QRgb srodekObrazka(const TGPImage& image)
{
    return piksel(image, 4, 4);
}

// Both ranges are inclusive. For example, x0 = 20 and x1 = 50 on one row probe 31 pixels and keep
// only their distinct colours.
std::set<QRgb> kolory(const TGPImage& image, int x0, int x1, int y0, int y1)
{
    std::set<QRgb> colours;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            colours.insert(piksel(image, x, y));
    return colours;
}

// grips is taken by value, so the caller's array is never changed. The returned copy carries
// whatever DrawSelection wrote into it.
TSelectionGrips narysujZaznaczenie(TGPImage& image, const std::vector<TGPRect>& rects, TSelectionGrips grips = {})
{
    TGPGraphics g(image);
    TFunGDI::DrawSelection(g, rects, grips);
    return grips;
}

using Srodki = std::vector<std::pair<int, int>>;

// Keeps the grips' index order, so comparing two of these lists also checks which handle sits
// where.
Srodki srodki(const TSelectionGrips& grips)
{
    Srodki centres;
    for (const TGrip& grip : grips)
        centres.emplace_back(grip.X, grip.Y);
    return centres;
}

} // namespace

// Box (10, 20, 100, 50), given whole or as the union of two frames.
TEST(Zaznaczenie, PolozenieUchwytow)
{
    // For the box spanning x 10..110 and y 20..70, the middles are 60 and 45. The first entry, at
    // (130, 45), lies 20 to the right of the right edge and matches the rotation rectangle checked
    // below. It is followed by the top-left corner and then the handles going clockwise.
    const Srodki expected { { 130, 45 }, { 10, 20 }, { 60, 20 }, { 110, 20 }, { 110, 45 },
                            { 110, 70 }, { 60, 70 }, { 10, 70 }, { 10, 45 } };
    // The frames are a single box, two frames whose union spans the box (10..50 with 60..110, and
    // 20..50 with 50..70), and a box with smaller frames inside that must not move the bounds.
    const std::vector<std::vector<TGPRect>> cases {
        { { 10, 20, 100, 50 } },
        { { 10, 20, 40, 30 }, { 60, 50, 50, 20 } },
        { { 30, 30, 10, 10 }, { 10, 20, 100, 50 }, { 50, 25, 5, 5 } },
    };
    for (const auto& rects : cases) {
        TGPImage image = pustyObraz(200, 120);
        const TSelectionGrips grips = narysujZaznaczenie(image, rects);
        EXPECT_EQ(srodki(grips), expected);
        EXPECT_EQ(grips[GripRotation].Rect, (TGPRect { 124, 39, 13, 13 }));
        for (const TGrip& grip : grips)
            EXPECT_EQ(grip.Rect, (TGPRect { grip.X - 6, grip.Y - 6, 13, 13 }));
    }
}

// Middles round half to even; a frame of no height still gets handles.
TEST(Zaznaczenie, SrodkiBokow)
{
    struct Case {
        TGPRect box;
        int cx;
        int cy;
    };
    // In the first row, 0 + 101 / 2 = 50.5 gives 50 and 0 + 103 / 2 = 51.5 gives 52. The last two
    // rows have zero height and zero width, so one middle stays on the single edge.
    const Case cases[] = {
        { { 0, 0, 101, 103 }, 50, 52 },
        { { 5, 7, 3, 1 }, 7, 7 },
        { { 10, 20, 100, 0 }, 60, 20 },
        { { 10, 20, 0, 30 }, 10, 35 },
    };
    for (const Case& c : cases) {
        TGPImage image = pustyObraz(150, 150);
        const TSelectionGrips grips = narysujZaznaczenie(image, { c.box });
        EXPECT_EQ(grips[GripTop].X, c.cx);
        EXPECT_EQ(grips[GripLeft].Y, c.cy);
    }
}

// A frame without size draws no handles and leaves every handle cleared,
// whatever was there before; the hot flags belong to the editor and stay.
TEST(Zaznaczenie, BezRozmiaru)
{
    TGPImage image = pustyObraz(60, 60);
    TSelectionGrips before;
    // Stale rectangles at (30, 30) would still register a hit if they were not cleared.
    for (TGrip& grip : before)
        grip.Place(30, 30);
    before[GripTop].Hot = 1;
    // Covers both a frame of zero size and no frames at all, drawn onto the same image.
    for (const std::vector<TGPRect>& rects : { std::vector<TGPRect> { { 30, 30, 0, 0 } }, std::vector<TGPRect> {} }) {
        const TSelectionGrips grips = narysujZaznaczenie(image, rects, before);
        for (const TGrip& grip : grips) {
            EXPECT_EQ(grip.Rect, TGPRect {});
            EXPECT_FALSE(grip.Contains(30, 30));
        }
        EXPECT_EQ(grips[GripTop].Hot, 1);
    }
    // A single colour over the whole image shows that neither draw touched the transparent
    // background.
    EXPECT_EQ(kolory(image, 0, 59, 0, 59).size(), 1u);
}

TEST(Zaznaczenie, TrafienieUchwytu)
{
    TGrip grip;
    grip.Place(50, 40);
    // Place(50, 40) covers 44..56 on x and 34..46 on y, with both ends inclusive. That makes 43,
    // 57 and 47 the first misses.
    for (auto [x, y, hit] : { std::tuple { 50, 40, true }, { 44, 34, true }, { 56, 46, true }, { 43, 40, false },
                              { 57, 40, false }, { 50, 47, false } })
        EXPECT_EQ(grip.Contains(x, y), hit) << x << "," << y;
}

// Pictures at the handle centres: circles for rotation, squares for the
// rest, red when hot; frames dashed blue over pale white.
TEST(Zaznaczenie, ObrazkiIRamka)
{
    TGPImage image = pustyObraz(200, 120);
    TSelectionGrips hot;
    hot[GripRight].Hot = 1;
    // Only the right-hand handle is hot, so it alone should show the red square.
    narysujZaznaczenie(image, { { 10, 20, 100, 50 } }, hot);
    EXPECT_EQ(piksel(image, 130, 45), srodekObrazka(TFunGDI::imgCircleGreen()));
    EXPECT_EQ(piksel(image, 10, 20), srodekObrazka(TFunGDI::imgRectBlue()));
    EXPECT_EQ(piksel(image, 110, 45), srodekObrazka(TFunGDI::imgRectRed()));
    // Row 20 from x 20 to 50 runs along the top edge, clear of the corner handle (4..16) and the
    // top-middle handle (54..66). Because piksel unpremultiplies, the half-alpha white reads back
    // exactly as 0x80FFFFFF.
    EXPECT_EQ(kolory(image, 20, 50, 20, 20), (std::set<QRgb> { Niebieski, 0x80FFFFFFu }));
    // The inside of the frame stays unpainted.
    EXPECT_TRUE(przezroczysty(piksel(image, 60, 40)));

    TSelectionGrips rotationHot;
    rotationHot[GripRotation].Hot = 1;
    // Drawn over the same image, the hot rotation handle replaces the green circle at (130, 45).
    narysujZaznaczenie(image, { { 10, 20, 100, 50 } }, rotationHot);
    EXPECT_EQ(piksel(image, 130, 45), srodekObrazka(TFunGDI::imgCircleRed()));
}

TEST(Zaznaczenie, UchwytyWezlow)
{
    // The three nodes are plain, hot and selected. A selected node still shows the yellow picture
    // at its centre.
    TVGrip grips(3);
    grips[0].Place(20, 20);
    grips[1].Place(60, 20);
    grips[1].Hot = 1;
    grips[2].Place(100, 20);
    grips[2].Selected = 1;
    TGPImage image = pustyObraz(130, 40);
    TGPGraphics g(image);
    TFunGDI::DrawNodeGrips(g, grips);
    EXPECT_EQ(piksel(image, 20, 20), srodekObrazka(TFunGDI::imgRectYellow()));
    EXPECT_EQ(piksel(image, 60, 20), srodekObrazka(TFunGDI::imgRectRed()));
    EXPECT_EQ(piksel(image, 100, 20), srodekObrazka(TFunGDI::imgRectYellow()));
    // The ring of a selected node: yellow under red dots along x - 6.
    EXPECT_EQ(kolory(image, 94, 94, 15, 25), (std::set<QRgb> { Zolty, Czerwony }));
    // The unselected node at x 20 gets no ring in column x - 6.
    EXPECT_TRUE(przezroczysty(piksel(image, 14, 20)));
}

TEST(Zaznaczenie, Lasso)
{
    struct Case {
        bool fine;
        std::vector<int> period;
    };
    // The coarse pattern alternates 2 blue and 4 clear pixels, the fine one 1 and 2.
    for (const Case& c : { Case { false, { 2, 4 } }, Case { true, { 1, 2 } } }) {
        TGPImage image = pustyObraz(120, 40);
        TGPGraphics g(image);
        TFunGDI::DrawRubberBand(g, { 10, 10, 100, 20 }, c.fine);
        // The pattern wraps round the corner: the first two runs may be cut.
        std::vector<int> runs = odcinki(image, 10, 10, 110, [](QRgb p) { return p == Niebieski; });
        runs.erase(runs.begin(), runs.begin() + 2);
        ASSERT_GE(runs.size(), 4u);
        // After two runs are dropped, the list starts on a blue run again, so even indices are
        // dashes and odd ones are gaps.
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], c.period[i % 2]) << "fine " << c.fine << " run " << i;
    }
}

// B turned 90 degrees clockwise about A: the segment runs down from A.
TEST(Zaznaczenie, ObroconyOdcinek)
{
    TGPImage image = pustyObraz(120, 130);
    TGPGraphics g(image);
    // B lies 60 to the right of A. Turned 90 degrees with y growing downward, it lands at (20,
    // 110).
    TFunGDI::DrawTurnedSegment(g, { 20, 50 }, { 80, 50 }, 90.0f);
    EXPECT_EQ(piksel(image, 20, 50), srodekObrazka(TFunGDI::imgCircleGreen()));
    EXPECT_EQ(piksel(image, 20, 110), srodekObrazka(TFunGDI::imgCircleRed()));
    // Column x 20 between the two circles must carry the blue line.
    EXPECT_TRUE(kolory(image, 20, 20, 60, 100).count(Niebieski));
    EXPECT_TRUE(przezroczysty(piksel(image, 50, 50)));
    // B's unturned position and the space before it stay empty.
    EXPECT_TRUE(przezroczysty(piksel(image, 80, 50)));
}
