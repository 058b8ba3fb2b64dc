/*
 * Checks the editor's drag arithmetic: move deltas with the Ctrl axis lock, rotation angles with
 * 15° snapping, the target box for each resize grip under Shift and Ctrl, the scale factors and
 * status hint that follow from that box, and the cap on the drag preview's resolution. A fixture
 * then applies scales and turns to an XML drawing holding a line, a rotated text and a group, and
 * reads the changed attributes back. Several tests chain three calls in order:
 * ProstokatSkalowania's box feeds Skala, and Skala's factors feed TTransformacjeElementow::Skaluj.
 */
#include "editor/PodgladPrzeciagania.h"
#include "editor/StanWyboru.h"
#include "editor/Transformacje.h"
#include "editor/TransformacjeElementow.h"

#include "support/TestSupport.h"
#include "document/FunXML.h"
#include "shared/Punkty.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Transformacje;
using taktikon::test::rysunek;

namespace {

// The reference box for most cases has its corner at the origin and is 100 wide and 50 high, so
// its centre is (50, 25).
constexpr TGPRectF O100x50 { 0.0f, 0.0f, 100.0f, 50.0f };

// Returns true only when no field of r is infinite or NaN; used before comparing boxes built from
// zero-height bounds.
bool Skonczony(const TGPRectF& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

// Compares each field within 1e-3, since the boxes come from float arithmetic.
void OczekujProstokat(const TGPRectF& r, TGPRectF oczekiwany)
{
    EXPECT_NEAR(r.X, oczekiwany.X, 1e-3);
    EXPECT_NEAR(r.Y, oczekiwany.Y, 1e-3);
    EXPECT_NEAR(r.Width, oczekiwany.Width, 1e-3);
    EXPECT_NEAR(r.Height, oczekiwany.Height, 1e-3);
}

TEST(Transformacje, PrzesuniecieZCtrlZachowujeTylkoDominujacaOs)
{
    // The raw delta (4, 40) is divided by the third argument, 2, giving (2, 20); with Ctrl the
    // smaller axis is zeroed and flagged as locked.
    const TPrzesuniecieRuchu pionowo = PrzesuniecieRuchu({ 10, 10 }, { 14, 50 }, 2.0f, true);
    EXPECT_EQ(pionowo.Dx, 0.0f);
    EXPECT_EQ(pionowo.Dy, 20.0f);
    EXPECT_TRUE(pionowo.BlokadaX);
    EXPECT_FALSE(pionowo.BlokadaY);
    const TPrzesuniecieRuchu poziomo = PrzesuniecieRuchu({ 10, 10 }, { 50, 14 }, 2.0f, true);
    EXPECT_EQ(poziomo.Dx, 20.0f);
    EXPECT_EQ(poziomo.Dy, 0.0f);
    EXPECT_TRUE(poziomo.BlokadaY);
    // A tie between the axes locks neither, so the diagonal move passes through whole.
    const TPrzesuniecieRuchu rowno = PrzesuniecieRuchu({ 0, 0 }, { 8, -8 }, 1.0f, true);
    EXPECT_EQ(rowno.Dx, 8.0f);
    EXPECT_EQ(rowno.Dy, -8.0f);
    EXPECT_FALSE(rowno.BlokadaX || rowno.BlokadaY);
    // Without Ctrl both scaled components stay: 4 / 2 = 2 and 40 / 2 = 20.
    const TPrzesuniecieRuchu swobodnie = PrzesuniecieRuchu({ 10, 10 }, { 14, 50 }, 2.0f, false);
    EXPECT_EQ(swobodnie.Dx, 2.0f);
    EXPECT_EQ(swobodnie.Dy, 20.0f);
}

TEST(Transformacje, KatObrotuWzgledemSrodka)
{
    const QPoint c(100, 100);
    struct Przypadek {
        QPoint mysz;
        bool ctrl;
        int kat;
    };
    // Builds a mouse point 1000 pixels from the centre in the given direction, so rounding to
    // whole pixels moves the direction by well under a degree.
    const auto kierunek = [&](double stopnie) {
        const double r = stopnie * M_PI / 180.0;
        return c + QPoint(int(std::lround(1000 * std::cos(r))), int(std::lround(1000 * std::sin(r))));
    };
    // Angles grow from +x towards +y, with y pointing down, so (100, 180), below the centre, is
    // 90. With Ctrl, 52 / 15 = 3.47 gives 45, 53 / 15 = 3.53 gives 60, 36 gives 30, and 353 gives
    // 360 rather than 0.
    for (const Przypadek& p : { Przypadek { QPoint(100, 180), false, 90 }, Przypadek { QPoint(180, 100), false, 0 },
                                Przypadek { QPoint(20, 100), false, 180 }, Przypadek { QPoint(100, 20), false, 270 },
                                Przypadek { kierunek(52), false, 52 },
                                // Ctrl gives the nearest 15° step, the same rule as the guide tool's
                                // angle, so both tools agree on every direction.
                                Przypadek { kierunek(52), true, 45 }, Przypadek { kierunek(53), true, 60 },
                                Przypadek { kierunek(352), true, 345 }, Przypadek { kierunek(353), true, 360 },
                                Przypadek { kierunek(36), true, 30 }, Przypadek { kierunek(90), true, 90 } })
        EXPECT_EQ(KatObrotu(c, p.mysz, p.ctrl), p.kat) << p.mysz.x() << "," << p.mysz.y() << " ctrl " << p.ctrl;
}

TEST(Transformacje, UchwytPrawejKrawedziO50Daje150ProcentSzerokosci)
{
    // The right grip moves only the right edge to the mouse's x of 150, and the mouse's y of 30 is
    // ignored, so the box becomes 150 wide and keeps its height of 50.
    const TGPRectF t = ProstokatSkalowania(GripRight, { 150.0f, 30.0f }, O100x50, {});
    OczekujProstokat(t, { 0.0f, 0.0f, 150.0f, 50.0f });
    const TSkala s = Skala(O100x50, t);
    EXPECT_FLOAT_EQ(s.Sx, 1.5f);
    EXPECT_FLOAT_EQ(s.Sy, 1.0f);
    // S is the mean of the two factors: (1.5 + 1.0) / 2 = 1.25.
    EXPECT_FLOAT_EQ(s.S, 1.25f);
    EXPECT_EQ(TStanWyboru::PodpowiedzSkalowania(O100x50, t),
              "<b>Skalowanie</b>: 150.00% × 100.00%,  <b>Ctrl</b> – blokada proporcji,  <b>Shift</b> – względem środka");
}

// Every grip under the four modifier combinations, on a 100 x 50 box at
// (0, 0); the mouse is at m.
TEST(Transformacje, CeleSkalowaniaDlaKazdegoZestawuModyfikatorow)
{
    struct Przypadek {
        int uchwyt;
        TGPPointF m;
        bool shift, ctrl;
        TGPRectF cel;
    };
    // Two traced rows: Shift on GripBottomRight at (110, 45) puts the corner 60 and 20 from the
    // centre, so the box spans -10..110 by 5..45. Ctrl on GripBottom at y 100 doubles the height,
    // and the width doubles about the centre x of 50, spanning -50..150.
    const Przypadek przypadki[] = {
        // Free: the anchor (opposite side or corner) stays.
        { GripBottomRight, { 120, 80 }, false, false, { 0, 0, 120, 80 } },
        { GripTopLeft, { -20, -10 }, false, false, { -20, -10, 120, 60 } },
        { GripTop, { 70, -50 }, false, false, { 0, -50, 100, 100 } },
        { GripLeft, { 50, 10 }, false, false, { 50, 0, 50, 50 } },
        // The mouse crossed the anchor: a negative width mirrors.
        { GripRight, { -50, 10 }, false, false, { 0, 0, -50, 50 } },
        // Shift: the centre (50, 25) stays.
        { GripBottomRight, { 110, 45 }, true, false, { -10, 5, 120, 40 } },
        { GripTop, { 0, 15 }, true, false, { 0, 15, 100, 20 } },
        { GripRight, { 150, 0 }, true, false, { -50, 0, 200, 50 } },
        // Ctrl: proportions stay, the anchor stays.
        { GripBottomRight, { 200, 100 }, false, true, { 0, 0, 200, 100 } },
        { GripTopLeft, { -100, -50 }, false, true, { -100, -50, 200, 100 } },
        { GripBottom, { 0, 100 }, false, true, { -50, 0, 200, 100 } },
        { GripLeft, { -100, 0 }, false, true, { -100, -25, 200, 100 } },
        // Ctrl and Shift: proportions and the centre stay.
        { GripRight, { 150, 25 }, true, true, { -50, -25, 200, 100 } },
        { GripBottom, { 50, 75 }, true, true, { -50, -25, 200, 100 } },
        { GripBottomRight, { 150, 75 }, true, true, { -50, -25, 200, 100 } },
    };
    for (const Przypadek& p : przypadki) {
        // Names the grip and modifiers in any failure reported for the current row.
        SCOPED_TRACE(testing::Message() << "grip " << p.uchwyt << " shift " << p.shift << " ctrl " << p.ctrl);
        OczekujProstokat(ProstokatSkalowania(p.uchwyt, p.m, O100x50, { p.shift, p.ctrl }), p.cel);
    }
}

TEST(Transformacje, RogZShiftZachowujeSrodek)
{
    // The corner lies 87 and 36 from the centre (50, 25), and the opposite corner mirrors it,
    // giving 174 by 72.
    const TGPRectF t = ProstokatSkalowania(GripBottomRight, { 137.0f, 61.0f }, O100x50, { true, false });
    EXPECT_FLOAT_EQ(t.X + t.Width / 2.0f, 50.0f);
    EXPECT_FLOAT_EQ(t.Y + t.Height / 2.0f, 25.0f);
    EXPECT_FLOAT_EQ(t.Width, 174.0f);
    EXPECT_FLOAT_EQ(t.Height, 72.0f);
}

// A horizontal line: its bounds have no height.
TEST(Transformacje, GraniceZerowejWysokosciZostajaSkonczoneIPlaskie)
{
    const TGPRectF o { 10.0f, 20.0f, 100.0f, 0.0f };
    // Steps through every value from GripTopLeft up to GripLeft, crossed with the four Shift and
    // Ctrl combinations, with the mouse far off the line.
    for (int uchwyt = GripTopLeft; uchwyt <= GripLeft; ++uchwyt)
        for (const bool shift : { false, true })
            for (const bool ctrl : { false, true }) {
                SCOPED_TRACE(testing::Message() << "grip " << uchwyt << " shift " << shift << " ctrl " << ctrl);
                const TGPRectF t = ProstokatSkalowania(uchwyt, { 170.0f, 80.0f }, o, { shift, ctrl });
                ASSERT_TRUE(Skonczony(t));
                // Whatever the grip or modifiers, the height stays 0 and the top stays at 20, so a
                // flat line never gains height.
                EXPECT_EQ(t.Height, 0.0f);
                EXPECT_EQ(t.Y, 20.0f);
                const TSkala s = Skala(o, t);
                EXPECT_TRUE(std::isfinite(s.Sx) && std::isfinite(s.Sy) && std::isfinite(s.S));
            }
    // The right end moves from x 110 to 160, taking the width from 100 to 150, while the zero
    // height is reported as an unchanged 100%.
    EXPECT_EQ(TStanWyboru::PodpowiedzSkalowania(o, ProstokatSkalowania(GripRight, { 160.0f, 50.0f }, o, {})),
              "<b>Skalowanie</b>: 150.00% × 100.00%,  <b>Ctrl</b> – blokada proporcji,  <b>Shift</b> – względem środka");
}

TEST(Transformacje, RozdzielczoscPodgladuOgraniczona)
{
    // A small image keeps the requested factor, while a 40000 x 30000 one gets a smaller factor;
    // the check adds one pixel per side and allows 1% over NajwiecejPikseli.
    EXPECT_EQ(TPodgladPrzeciagania::Rozdzielczosc({ 800, 600 }, 2.0), 2.0);
    const double f = TPodgladPrzeciagania::Rozdzielczosc({ 40000, 30000 }, 2.0);
    EXPECT_LT(f, 2.0);
    EXPECT_LE((f * 40000 + 1) * (f * 30000 + 1), TPodgladPrzeciagania::NajwiecejPikseli * 1.01);
}

class TransformacjeElementow : public ::testing::Test {
protected:
    // The line is 100 units long with a 4-wide pen, the text is turned 350 with font size 100 and
    // padding 2, and the group holds a three-point polyline with a 1-wide pen. Each test builds a
    // fresh fixture, so changes made in one never reach another.
    QDomDocument d = rysunek(R"(<Taktikon><Layer Id="L">
        <Lines Id="Linia" Points="10;20,110;20" Pen="Color=000000FF;Width=4.00"/>
        <Text Id="Tekst" Pos="0;0" Rotare="350" Font="Name=Verdana;Size=100.00;Style=0" Padding="2.0"
              Pen="Color=000000FF;Width=2.00"/>
        <Group Id="Grupa"><Lines Id="W" Points="0;0,10;0,10;10" Pen="Color=000000FF;Width=1.00"/></Group>
        </Layer></Taktikon>)");
    // Looks the element up by Id in the current document on every call, so reads after a change
    // see the new attributes.
    QDomNode Wezel(const QString& id) { return TFunXML::FindById(d.documentElement(), id); }
    TVGPointF Punkty(const QString& id) { return TPunkty(Wezel(id), "Points").ToArray(); }
};

TEST_F(TransformacjeElementow, TekstSkalujeCzcionkeIMarginesSrednimWspolczynnikiem)
{
    const TGPRectF o { 0.0f, 0.0f, 100.0f, 50.0f };
    // Width x 2, height x 1: mean 1.5.
    TTransformacjeElementow::Skaluj({ Wezel("Tekst") }, o, Skala(o, { 0.0f, 0.0f, 200.0f, 50.0f }), false);
    EXPECT_FLOAT_EQ(TFunXML::ReadFont(Wezel("Tekst"), "Font").Size, 150.0f);
    EXPECT_EQ(Wezel("Tekst").toElement().attribute("Padding"), "3.0");
    // The last argument of Skaluj is false, so the pen width stays 2.
    EXPECT_EQ(TFunXML::ReadPen(Wezel("Tekst"), "Pen").Width, 2.0f);
}

TEST_F(TransformacjeElementow, CzcionkaOdbitegoTekstuBierzeModulIConajmniejDziesiataCzesc)
{
    struct Przypadek {
        const char* opis;
        TGPRectF cel;
        float rozmiar;
    };
    const TGPRectF o { 0.0f, 0.0f, 100.0f, 50.0f };
    // Factors of -2 and -1 average to -1.5, and its modulus gives 150; -1.5 and 0.5 average to
    // -0.5, giving 50. Shrinking to 0.0001 on both axes would give 0.01, but the result stays at
    // 0.1.
    const Przypadek przypadki[] = {
        { "mirrored both ways, mean -1.5", { 0.0f, 0.0f, -200.0f, -50.0f }, 150.0f },
        { "mirrored across, mean -0.5", { 0.0f, 0.0f, -150.0f, 25.0f }, 50.0f },
        { "shrunk to almost nothing", { 0.0f, 0.0f, 0.01f, 0.005f }, 0.1f },
        { "mirrored and shrunk", { 0.0f, 0.0f, -0.01f, -0.005f }, 0.1f },
    };
    for (const Przypadek& p : przypadki) {
        QDomElement tekst = Wezel("Tekst").toElement();
        // Skaluj changes the element in place, so each row first restores size 100.
        tekst.setAttribute("Font", "Name=Verdana;Size=100.00;Style=0");
        TTransformacjeElementow::Skaluj({ tekst }, o, Skala(o, p.cel), false);
        EXPECT_FLOAT_EQ(TFunXML::ReadFont(tekst, "Font").Size, p.rozmiar) << p.opis;
    }
}

TEST_F(TransformacjeElementow, GrubosciPiorZmieniajaSieTylkoZeSkalowaniemObrysu)
{
    const TGPRectF o { 0.0f, 0.0f, 100.0f, 100.0f };
    const TSkala polowa = Skala(o, { 0.0f, 0.0f, 50.0f, 50.0f });
    TTransformacjeElementow::Skaluj({ Wezel("Linia") }, o, polowa, false);
    EXPECT_EQ(TFunXML::ReadPen(Wezel("Linia"), "Pen").Width, 4.0f);
    // With true every pen halves by the 0.5 factor, both the line's 4 and the group member's 1.
    TTransformacjeElementow::Skaluj({ Wezel("Linia"), Wezel("Grupa") }, o, polowa, true);
    EXPECT_EQ(TFunXML::ReadPen(Wezel("Linia"), "Pen").Width, 2.0f);
    EXPECT_EQ(TFunXML::ReadPen(Wezel("W"), "Pen").Width, 0.5f); // members of a group too
}

TEST_F(TransformacjeElementow, SkalowanieOdbijaWzgledemKotwicy)
{
    // These are the line's zero-height bounds; for the right grip the anchor is the left end at x
    // 10.
    const TGPRectF o { 10.0f, 20.0f, 100.0f, 0.0f };
    // The right end dragged 50 units left of the anchor at x = 10.
    TTransformacjeElementow::Skaluj({ Wezel("Linia") }, o, Skala(o, ProstokatSkalowania(GripRight, { -40, 0 }, o, {})),
                                    false);
    // A width of -50 gives Sx -0.5, so the right end at 110 goes to 10 + 100 × -0.5 = -40, and the
    // left end, on the anchor, stays put.
    EXPECT_EQ(Punkty("Linia"), (TVGPointF { { 10, 20 }, { -40, 20 } }));
}

TEST_F(TransformacjeElementow, ObrotObracaPunktyTekstyIIchKat)
{
    // A quarter turn about (60, 20) maps an offset (dx, dy) to (-dy, dx). The line's end (10, 20),
    // at offset (-50, 0), goes to (60, -30), and the text's Pos (0, 0), at offset (-60, -20), goes
    // to (80, -40).
    TTransformacjeElementow::Obroc({ Wezel("Linia"), Wezel("Tekst"), Wezel("Grupa") }, { 60.0f, 20.0f }, 90);
    const TVGPointF linia = Punkty("Linia");
    ASSERT_EQ(linia.size(), 2u);
    EXPECT_NEAR(linia[0].X, 60.0f, 1e-3);
    EXPECT_NEAR(linia[0].Y, -30.0f, 1e-3);
    EXPECT_NEAR(linia[1].X, 60.0f, 1e-3);
    EXPECT_NEAR(linia[1].Y, 70.0f, 1e-3);
    EXPECT_EQ(Wezel("Tekst").toElement().attribute("Rotare"), "80"); // (350 + 90) mod 360
    const TGPPointF pos = TFunXML::ReadPoint(Wezel("Tekst"), "Pos");
    EXPECT_NEAR(pos.X, 80.0f, 1e-3);
    EXPECT_NEAR(pos.Y, -40.0f, 1e-3);
    EXPECT_NEAR(Punkty("W")[1].X, 80.0f, 1e-3); // members of a group turn too
}

} // namespace
