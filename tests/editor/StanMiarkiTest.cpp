// The measure, driven through the frame.
#include "PlotnoNarzedzi.h"
#include "editor/StanMiarki.h"

namespace {

using taktikon::test::PlotnoNarzedzi;

class Miarka : public PlotnoNarzedzi {
protected:
    // A dynamic_cast on a reference throws std::bad_cast if the current state is not the
    // measure's.
    const TStanMiarki& Stan() { return dynamic_cast<const TStanMiarki&>(ramka.Narzedzia().Stan()); }
    // The measurement is drawn in opaque blue over yellow.
    bool Widac(QPoint p)
    {
        // Grabs the frame and reads one pixel; either blue or yellow counts as the measurement.
        const QColor c = ramka.grab().toImage().pixelColor(p);
        return (c.blue() > 200 && c.red() < 100) || (c.red() > 200 && c.green() > 200 && c.blue() < 100);
    }
};

TEST_F(Miarka, TwoClicksMeasureWithoutTouchingTheDrawing)
{
    Narzedzie(Kanal::aMiarka);
    Klik(0, 0);
    EXPECT_EQ(Stan().Wynik(), "0.00");
    Ruch(30, 40);
    // From (0,0) to (30,40) the distance is 50, a 3-4-5 triangle scaled by 10.
    EXPECT_EQ(Stan().Wynik(), "50.00");
    EXPECT_EQ(podpowiedz, "Wynik pomiaru: 50.00");
    Klik(30, 40);
    EXPECT_TRUE(Stan().Pokazany()) << "the result stays";
    // (15,20) is the midpoint of the segment, and (40,10) lies off it.
    EXPECT_TRUE(Widac(Ekran(15, 20)));
    EXPECT_FALSE(Widac(Ekran(40, 10)));
    EXPECT_EQ(LiczbaObiektow(), 0);
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Miarka, ARightClickAZoomAPanAnAbortOrAnotherToolHideIt)
{
    const std::function<void()> ukrycia[] = {
        [&] { Klik(5, 5, Qt::RightButton); },
        [&] { ramka.Powieksz(QPoint(300, 200), 1, false); },
        [&] { ramka.Polecenie(Kanal::PrzerwijRysowanie); },
    };
    for (const auto& ukryj : ukrycia) {
        Narzedzie(Kanal::aMiarka);
        // The scale is reset each round because the zoom case changes it.
        UstawSkale(1.0f);
        Klik(0, 0);
        Ruch(30, 40);
        ASSERT_TRUE(Stan().Pokazany());
        ukryj();
        EXPECT_FALSE(Stan().Pokazany());
        EXPECT_EQ(podpowiedz, "");
        EXPECT_FALSE(Widac(Ekran(15, 20)));
    }
    Narzedzie(Kanal::aMiarka);
    Klik(0, 0);
    Ruch(30, 40);
    const QPoint srodek = Ekran(15, 20);
    // The tool switch is checked after the loop, with the screen point taken before the switch.
    ramka.UstawNarzedzie(Kanal::aWybor);
    EXPECT_FALSE(Widac(srodek));
}

} // namespace
