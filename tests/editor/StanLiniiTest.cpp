// The polyline and curve tools, driven through the frame.
#include "PlotnoNarzedzi.h"
#include "editor/StanTworzenia.h"

namespace {

using taktikon::test::OczekujPunkty;
using taktikon::test::PlotnoNarzedzi;

// TrzyPunkty leaves an open polyline of three clicked points, with the tool still drawing.
class Linie : public PlotnoNarzedzi {
protected:
    // Clicks at (0,0), (40,0), (40,30).
    void TrzyPunkty()
    {
        Narzedzie(Kanal::aLiniaLam);
        Klik(0, 0);
        Klik(40, 0);
        Klik(40, 30);
    }
};

TEST_F(Linie, SnappingOntoTheFirstPointClosesAndFillsMovingOffOpensAClickWhileClosedFinishes)
{
    TrzyPunkty();
    const QDomElement e = Ostatni();
    // While the figure is open the fill has the eight-digit form; closing it switches to six
    // digits, and reopening switches back.
    EXPECT_EQ(e.attribute("Fill"), "FFFFFF00");
    Ruch(2, 1); // within the snap radius of the first point
    // Snapped onto the first point, the figure closes and drops the rubber point, leaving only the
    // three clicked points.
    OczekujPunkty(Punkty(e), { { 0, 0 }, { 40, 0 }, { 40, 30 } });
    EXPECT_EQ(e.attribute("Closed"), "1");
    EXPECT_EQ(e.attribute("Fill"), "FFFFFF");
    Ruch(-60, 60);
    OczekujPunkty(Punkty(e), { { 0, 0 }, { 40, 0 }, { 40, 30 }, { -60, 60 } });
    EXPECT_EQ(e.attribute("Closed"), "0");
    EXPECT_EQ(e.attribute("Fill"), "FFFFFF00");
    // The distance runs from the last clicked point (40,30) to the mouse (-60,60): √(100² + 30²) ≈
    // 104.40.
    EXPECT_EQ(podpowiedz, "Kolejny punkt linii,  Odległość 104.40,  <b>Ctrl</b> – poziomo/pionowo");
    Ruch(1, 2);
    EXPECT_EQ(Zmiany(), 0);
    // A click while the figure is closed finishes it with its three points and records one change.
    Klik(1, 2);
    OczekujPunkty(Punkty(e), { { 0, 0 }, { 40, 0 }, { 40, 30 } });
    EXPECT_EQ(e.attribute("Closed"), "1");
    EXPECT_EQ(Zmiany(), 1);
    EXPECT_FALSE(ramka.Zajety());
}

TEST_F(Linie, TwoClickedPointsDoNotCloseOntoTheFirst)
{
    Narzedzie(Kanal::aLiniaLam);
    Klik(0, 0);
    Klik(40, 0);
    Ruch(1, 1);
    EXPECT_EQ(Ostatni().attribute("Closed"), "0");
    // The third point is the rubber point at the mouse, (1,1); the figure does not close.
    EXPECT_EQ(Punkty(Ostatni()).size(), 3u);
}

TEST_F(Linie, TheFirstPointStaysASnapCandidateAcrossAViewChange)
{
    TrzyPunkty();
    // After zooming to 2 the move to (1,1) still closes the figure, so the first point is still a
    // snap candidate.
    UstawSkale(2.0f);
    Ruch(1, 1);
    EXPECT_EQ(Ostatni().attribute("Closed"), "1");
}

TEST_F(Linie, ARightClickAfterTwoClicksKeepsThemAndDropsTheRubberPoint)
{
    Narzedzie(Kanal::aLiniaLam);
    Klik(0, 0);
    Klik(40, 0);
    Ruch(70, 70);
    // The right click keeps both clicked points and drops the rubber point at (70,70).
    Klik(70, 70, Qt::RightButton);
    const QDomElement e = Ostatni();
    OczekujPunkty(Punkty(e), { { 0, 0 }, { 40, 0 } });
    EXPECT_EQ(e.attribute("Closed"), "0");
    EXPECT_EQ(Zmiany(), 1);
    EXPECT_FALSE(ramka.Zajety());
}

TEST_F(Linie, ARightClickOnAClosedFigureFinishesItOpen)
{
    TrzyPunkty();
    Ruch(1, 1);
    // A right click while snapped closed finishes the figure open, with the open fill.
    Klik(1, 1, Qt::RightButton);
    OczekujPunkty(Punkty(Ostatni()), { { 0, 0 }, { 40, 0 }, { 40, 30 } });
    EXPECT_EQ(Ostatni().attribute("Closed"), "0");
    EXPECT_EQ(Ostatni().attribute("Fill"), "FFFFFF00");
}

TEST_F(Linie, ARightClickAfterOneClickDropsTheLine)
{
    Narzedzie(Kanal::aLiniaLam);
    Klik(0, 0);
    // With only one clicked point, the right click removes the line entirely.
    Klik(30, 30, Qt::RightButton);
    EXPECT_EQ(LiczbaObiektow(), 0);
    EXPECT_EQ(Zmiany(), 0);
    EXPECT_FALSE(ramka.Zajety());
}

TEST_F(Linie, ADoubleClickKeepsTheClickedPointsAndTheNextClickWaitsForTheTimer)
{
    Narzedzie(Kanal::aLiniaKrz);
    Klik(0, 0);
    Klik(40, 0);
    // The double-click adds (40,30) and finishes the curve.
    Dwuklik(40, 30);
    const QDomElement e = Ostatni();
    EXPECT_EQ(e.nodeName(), "Curve");
    OczekujPunkty(Punkty(e), { { 0, 0 }, { 40, 0 }, { 40, 30 } });
    EXPECT_EQ(Zmiany(), 1);
    auto* stan = dynamic_cast<TStanTworzenia*>(&ramka.Narzedzia().Stan());
    ASSERT_NE(stan, nullptr);
    ASSERT_TRUE(stan->CzekaPoDwukliku());
    Klik(80, 80);
    EXPECT_EQ(LiczbaObiektow(), 1) << "ignored within the double-click time";
    // Calling the timer handler directly ends the wait, so the next click starts a second curve.
    stan->TimerDblClick_OnTimer();
    Klik(80, 80);
    EXPECT_EQ(LiczbaObiektow(), 2);
}

TEST_F(Linie, ADoubleClickOnTheFirstPointLeavesNoSinglePointLine)
{
    Narzedzie(Kanal::aLiniaLam);
    // Nothing remains and no change is recorded.
    Dwuklik(10, 10);
    EXPECT_EQ(LiczbaObiektow(), 0);
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Linie, CtrlLocksTheSegmentToTheNearerAxis)
{
    Narzedzie(Kanal::aLiniaLam);
    Klik(0, 0);
    // Ctrl keeps the larger offset. (40,5) becomes (40,0), and (5,40) becomes (0,40), which is 40
    // from the start.
    Ruch(40, 5, Qt::ControlModifier);
    EXPECT_EQ(Punkty(Ostatni()).back(), (TGPPointF { 40, 0 }));
    Ruch(5, 40, Qt::ControlModifier);
    EXPECT_EQ(Punkty(Ostatni()).back(), (TGPPointF { 0, 40 }));
    EXPECT_EQ(podpowiedz, "Kolejny punkt linii,  Odległość 40.00,  <b>Ctrl</b> – poziomo/pionowo");
    Klik(5, 40, Qt::LeftButton, Qt::ControlModifier);
    // The Ctrl click adds (0,40) and the rubber point sits on that point, so the last two points
    // match.
    OczekujPunkty(Punkty(Ostatni()), { { 0, 0 }, { 0, 40 }, { 0, 40 } });
}

TEST_F(Linie, ANewLineIsNeverInvisible)
{
    ramka.WartosciDomyslne().Ustaw("PenColor", "FF000010");
    Narzedzie(Kanal::aLiniaLam);
    Klik(0, 0);
    // The line raises the last pair of its pen colour from 10 to 40, while the rectangle
    // afterwards keeps 10.
    EXPECT_EQ(Ostatni().attribute("Pen"), "Color=FF000040;Width=1.0;DashStyle=0");
    ramka.Polecenie(Kanal::PrzerwijRysowanie);
    // Aborting drops the unfinished line.
    EXPECT_EQ(LiczbaObiektow(), 0);
    Narzedzie(Kanal::aProstokat);
    Klik(0, 0);
    EXPECT_EQ(Ostatni().attribute("Pen"), "Color=FF000010;Width=1.0;DashStyle=0");
}

} // namespace
