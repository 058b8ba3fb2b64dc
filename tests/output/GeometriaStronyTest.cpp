/*
 * Tests the page-geometry helpers of GeometriaStrony with A4 numbers. It covers page size in
 * points, PDF and printer layouts built from the default 20 mm margins, and fitting and centring a
 * drawing's bounds in the content area. It also covers raster size at a given resolution,
 * zero-sized bounds, the regional default paper and fitting a preview into a panel.
 */
#include "output/GeometriaStrony.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometriaStrony, A4PionowoZMarginesami20mm)
{
    const QSize strona = GeometriaStrony::StronaWPunktach(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    // A4 is 595.28 x 841.89 points, kept as 595 x 841.
    EXPECT_EQ(strona, QSize(595, 841));
    const TPageGeometry g = GeometriaStrony::DlaPdf(strona, TMarginesy {});
    EXPECT_EQ(g.Content, QRect(56, 56, 483, 729));
    // PDF geometry works at 72 dpi, so its pixels are points.
    EXPECT_EQ(g.ResolutionX, 72);
    EXPECT_EQ(g.MarginRight, 56);
    EXPECT_EQ(g.MarginBottom, 56);
    EXPECT_EQ(g.UnprintableLeft + g.UnprintableTop + g.UnprintableRight + g.UnprintableBottom, 0);
}

TEST(GeometriaStrony, PoziomoZamieniaBoki)
{
    EXPECT_EQ(GeometriaStrony::StronaWPunktach(QPageSize(QPageSize::A4), QPageLayout::Landscape), QSize(841, 595));
}

TEST(GeometriaStrony, RysunekWysrodkowanyWTresci)
{
    const QRect tresc(56, 56, 483, 729);
    struct {
        TGPRect bounds;
        QRect oczekiwany;
    } const przypadki[] = {
        // Wide: fills the width, centred vertically.
        { { 0, 0, 200, 100 }, QRect(56, 56 + (729 - 241) / 2, 483, 241) },
        // Tall: fills the height, centred horizontally.
        { { -50, 30, 100, 400 }, QRect(56 + (483 - 182) / 2, 56, 182, 729) },
    };
    // Wide case: 483 / 200 = 2.415 gives a height of 241.5, kept as 241, placed (729 - 241) / 2 =
    // 244 down. Tall case: 729 / 400 = 1.8225 gives a width of 182, placed 150 across. The X and Y
    // of the bounds do not move the result.
    for (const auto& p : przypadki)
        EXPECT_EQ(GeometriaStrony::ProstokatObrazu(tresc, p.bounds), p.oczekiwany);
}

TEST(GeometriaStrony, RasterObrazuWPunktach)
{
    // 483 points at 300 dpi is 2012.5 pixels, giving 2012; at 600 dpi it is exactly 4025; 241
    // points at 300 dpi is 1004.2, giving 1004.
    EXPECT_EQ(GeometriaStrony::RozmiarRastra(QSize(483, 241), 300).width(), 2012);
    EXPECT_EQ(GeometriaStrony::RozmiarRastra(QSize(483, 241), 600).width(), 4025);
    EXPECT_EQ(GeometriaStrony::RozmiarRastra(QSize(483, 241), 300).height(), 1004);
}

TEST(GeometriaStrony, ZeroweWymiaryDajaSkoncznaSkale)
{
    for (const TGPRect& b : { TGPRect { 0, 5, 200, 0 }, TGPRect { 5, 0, 0, 300 }, TGPRect { 7, 7, 0, 0 } }) {
        // Zero width, zero height or both must still give a finite positive scale and a rectangle
        // of at least 1 x 1 inside the content.
        const double s = GeometriaStrony::SkalaDopasowania(483, 729, b);
        EXPECT_TRUE(std::isfinite(s));
        EXPECT_GT(s, 0);
        const QRect r = GeometriaStrony::ProstokatObrazu(QRect(56, 56, 483, 729), b);
        EXPECT_GE(r.width(), 1);
        EXPECT_GE(r.height(), 1);
        EXPECT_TRUE(QRect(56, 56, 483, 729).contains(r));
    }
}

TEST(GeometriaStrony, DrukarkaNiedrukowalneBrzegi)
{
    // 600 dpi A4 with 1/6 inch unprintable on each side.
    const QSize strona(4960, 7016);
    // At 600 dpi, 20 mm is 472.4 pixels. The margin counts from the paper edge, not from the
    // printable rectangle, so it stays 472. The unprintable edges are reported separately: right
    // is 4960 - 100 - 4760 and bottom is 7016 - 100 - 6816, both 100.
    const TPageGeometry g = GeometriaStrony::DlaDrukarki(strona, 600, 600, QRect(100, 100, 4760, 6816), TMarginesy {});
    EXPECT_EQ(g.MarginLeft, 472);
    EXPECT_EQ(g.Content, QRect(472, 472, 4960 - 944, 7016 - 944));
    EXPECT_EQ(g.UnprintableLeft, 100);
    EXPECT_EQ(g.UnprintableRight, 100);
    EXPECT_EQ(g.UnprintableBottom, 100);
}

TEST(GeometriaStrony, PapierDomyslnyRegionu)
{
    EXPECT_EQ(GeometriaStrony::DomyslnyPapier(QLocale(QLocale::Polish, QLocale::Poland)).id(), QPageSize::A4);
    EXPECT_EQ(GeometriaStrony::DomyslnyPapier(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
              QPageSize::Letter);
}

TEST(GeometriaStrony, PodgladWProporcjachStrony)
{
    // A4 portrait ratio in a 500 x 500 panel, 16 px free on every side.
    const double ratio = 595.0 / (595 + 841);
    // The ratio passed is width / (width + height). With 16 px kept free on each side the height
    // is 500 - 32 = 468 and the width about 331, centred horizontally.
    const QRect r = GeometriaStrony::DopasujDoProporcji(QSize(500, 500), ratio, 16);
    EXPECT_EQ(r.height(), 468);
    EXPECT_NEAR(double(r.width()) / r.height(), 595.0 / 841, 0.01);
    EXPECT_EQ(r.x(), (500 - r.width()) / 2);
    EXPECT_EQ(r.y(), 16);
}

} // namespace
