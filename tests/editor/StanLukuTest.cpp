// The arc tool, driven through the frame.
#include "PlotnoNarzedzi.h"
#include "editor/StanLuku.h"

namespace {

using taktikon::test::OczekujPunkty;
using taktikon::test::PlotnoNarzedzi;

class Luk : public PlotnoNarzedzi {};

TEST_F(Luk, TrzyKliknieciaZWysokosciaCoPiecZCtrlINigdyZerowa)
{
    UstawSkale(10.0f); // every point below lies on a pixel
    Narzedzie(Kanal::aLuk);
    Ruch(-10, 0);
    EXPECT_EQ(podpowiedz, "Początek łuku: -10.00 ; 0.00");
    Klik(-10, 0);
    const QDomElement e = Ostatni();
    EXPECT_EQ(e.nodeName(), "Arc");
    // Right after the start the ratio is 0.01, not zero.
    EXPECT_EQ(e.attribute("HeightRatio"), "0.01");
    EXPECT_EQ(e.attribute("Fill"), "FFFFFF00");
    EXPECT_EQ(e.attribute("Closed"), "0");
    Ruch(40, 0);
    EXPECT_EQ(podpowiedz, "Koniec łuku: 40.00 ; 0.00");
    Klik(40, 0);
    OczekujPunkty(Punkty(e), { { -10, 0 }, { 40, 0 } });

    // The chord (-10,0)–(40,0) is 50 long. The mouse sits 18.7 off its midpoint (15,0), which
    // gives 18.7 / 50 = 37.4 percent.
    Ruch(15, 18.7f);
    const float wysokosc = e.attribute("HeightRatio").toFloat();
    EXPECT_NEAR(std::abs(wysokosc), 37.4, 1e-3);
    // It bulges towards the mouse, not away from it.
    EXPECT_TRUE(ramka.Sesja().Obszary.TrafionyKontur(e, Ekran(15, 18.7f)));
    EXPECT_FALSE(ramka.Sesja().Obszary.TrafionyKontur(e, Ekran(15, -18.7f)));
    EXPECT_EQ(podpowiedz, TStanLuku::PodpowiedzWysokosci(wysokosc));
    // Ctrl takes the nearest multiple of 5, here 35, and keeps the sign.
    Ruch(15, 18.7f, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(e.attribute("HeightRatio").toFloat(), std::copysign(35.0f, wysokosc));
    Ruch(15, -18.7f);
    EXPECT_FLOAT_EQ(e.attribute("HeightRatio").toFloat(), -wysokosc) << "the other side, the other sign";
    EXPECT_TRUE(ramka.Sesja().Obszary.TrafionyKontur(e, Ekran(15, -18.7f)));
    // On the chord itself the ratio falls back to 0.01.
    Ruch(15, 0);
    EXPECT_EQ(e.attribute("HeightRatio"), "0.01");
    EXPECT_EQ(Zmiany(), 0);
    Klik(15, 0);
    EXPECT_EQ(Zmiany(), 1);
    EXPECT_FALSE(ramka.Zajety());
}

TEST_F(Luk, TabelaStosunkowWysokosci)
{
    struct Przypadek {
        float y;
        bool ctrl;
        float ma;
    };
    // With a chord of 100 the ratio equals y. With Ctrl, 37.4 goes to 35 and 37.6 to 40, while 2.4
    // goes to 0 and then to 0.01. Without Ctrl, 0.004 rises to 0.01.
    for (const Przypadek& p : { Przypadek { 37.4f, true, 35 }, { 37.6f, true, 40 }, { 2.4f, true, 0.01f },
                                { 0.004f, false, 0.01f }, { 12.34f, false, 12.34f } }) {
        const float w = TStanLuku::WysokoscLuku({ 0, 0 }, { 100, 0 }, { 50, p.y }, p.ctrl);
        EXPECT_NEAR(std::abs(w), p.ma, 1e-4) << p.y;
    }
    EXPECT_EQ(TStanLuku::WysokoscLuku({ 5, 5 }, { 5, 5 }, { 9, 9 }, false), 0.01f) << "a chord of no length";
    // The hint shows one decimal, so 37.44 reads 37.4%.
    EXPECT_EQ(TStanLuku::PodpowiedzWysokosci(37.44f), "Wysokość łuku: 37.4%,  <b>Ctrl</b> – co 5%");
}

TEST_F(Luk, PraweKliknieciePrzedKoncemGoPorzuca)
{
    Narzedzie(Kanal::aLuk);
    Klik(0, 0);
    Klik(100, 0);
    // A right click before the height click discards the arc.
    Klik(50, 20, Qt::RightButton);
    EXPECT_EQ(LiczbaObiektow(), 0);
    EXPECT_EQ(Zmiany(), 0);
}

} // namespace
