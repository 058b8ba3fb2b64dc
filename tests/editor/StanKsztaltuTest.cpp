// The rectangle, circle, ellipse and triangle tools, driven through the
// frame with mouse events.
#include "PlotnoNarzedzi.h"
#include "editor/StanOkregu.h"
#include "geometry/FunMATH.h"

#include <algorithm>

namespace {

using taktikon::test::OczekujPunkty;
using taktikon::test::PlotnoNarzedzi;

// The tests below use only the inherited PlotnoNarzedzi helpers; Zmiany counts recorded changes
// and Ostatni reads the newest element.
class Ksztalty : public PlotnoNarzedzi {};

TEST_F(Ksztalty, ProstokatOdRoguDoRoguToJedenZamknietyObiektIJednaZmiana)
{
    Narzedzie(Kanal::aProstokat);
    // The first-corner hint comes on a plain move, before any click.
    Ruch(-5, -5);
    EXPECT_EQ(podpowiedz, "Pierwszy narożnik prostokąta");
    Klik(0, 0);
    // From the corner (0,0) to the mouse at (40,30) the hint shows 40.00 × 30.00, and no change is
    // recorded until the second click.
    Ruch(40, 30);
    EXPECT_EQ(podpowiedz, "Przeciwległy narożnik prostokąta,  Rozmiar: 40.00 × 30.00,  <b>Ctrl</b> - Kwadrat");
    EXPECT_EQ(Zmiany(), 0);
    Klik(40, 30);
    const QDomElement e = Ostatni();
    EXPECT_EQ(e.nodeName(), "Lines");
    // The corners run from the first click along X first, (0,0), (40,0), (40,30), (0,30), and the
    // element is saved as closed.
    OczekujPunkty(Punkty(e), { { 0, 0 }, { 40, 0 }, { 40, 30 }, { 0, 30 } });
    EXPECT_EQ(e.attribute("Id"), "Lines0");
    EXPECT_EQ(e.attribute("Fill"), "FFFFFF");
    EXPECT_EQ(e.attribute("Pen"), "Color=000000;Width=1.0;DashStyle=0");
    EXPECT_EQ(e.attribute("Closed"), "1");
    EXPECT_EQ(Zmiany(), 1);
    // Finished: nothing selected, pickable, and its corners are snap points.
    EXPECT_EQ(ramka.LiczbaZaznaczonych(), 0);
    EXPECT_FALSE(ramka.Zajety());
    EXPECT_EQ(ramka.Sesja().Obszary.ZnajdzObiekt(Ekran(20, 15)), e);
    // Snapping is switched on and the snap points are rebuilt, so the finished rectangle's corners
    // become candidates. The click at (42,31) then lands on the corner (40,30), which is read back
    // as the next rectangle's first point.
    ramka.UstawOpcje(Kanal::SnapDoPunktow, true);
    ramka.Polecenie(Kanal::BudujPunktyPrzyciagania);
    Klik(42, 31);
    Ruch(80, 80);
    Klik(80, 80);
    EXPECT_EQ(Punkty(Ostatni()).front(), (TGPPointF { 40, 30 }));
}

TEST_F(Ksztalty, PodpowiedziKrokowZnikajaPoZakonczeniu)
{
    struct Przypadek {
        QString narzedzie;
        QString start;   // before the first click; null: no hint
        QString rozmiar; // while the mouse is at (40, 30)
    };
    const Przypadek przypadki[] = {
        { Kanal::aProstokat, "Pierwszy narożnik prostokąta",
          "Przeciwległy narożnik prostokąta,  Rozmiar: 40.00 × 30.00,  <b>Ctrl</b> - Kwadrat" },
        { Kanal::aOkrag, "Środek okręgu", "Promień okręgu: 50.0000" },
        { Kanal::aElipsa, "Punkt początkowy elipsy",
          "Punkt końcowy elipsy,  Rozmiar: 40.00 × 30.00,  <b>Ctrl</b> - Okrąg" },
        { Kanal::aTrojkat, QString(), QString() },
        { Kanal::aLiniaLam, "Pierwszy punkt linii",
          "Kolejny punkt linii,  Odległość 50.00,  <b>Ctrl</b> – poziomo/pionowo" },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.narzedzie.toStdString());
        Narzedzie(p.narzedzie);
        // This sentinel hint stays in place for a tool that sends no step hints. The triangle
        // leaves it unchanged before its first click.
        podpowiedz = "z poprzedniego narzędzia";
        Ruch(-5, -5);
        EXPECT_EQ(podpowiedz, p.start.isNull() ? "z poprzedniego narzędzia" : p.start);
        Klik(0, 0);
        // Every case moves from (0,0) to (40,30). That gives a size of 40 × 30 for the two box
        // tools and a length of 50 for the circle's radius and the line's distance.
        Ruch(40, 30);
        if (!p.rozmiar.isNull())
            EXPECT_EQ(podpowiedz, p.rozmiar);
        Klik(40, 30);
        // The polyline goes on after each left click, so it needs a right click to end.
        if (p.narzedzie == Kanal::aLiniaLam)
            Klik(40, 30, Qt::RightButton);
        ASSERT_EQ(Zmiany(), 1) << "finished";
        EXPECT_EQ(podpowiedz, QString()) << "the finished shape's hint is gone";
    }
}

TEST_F(Ksztalty, CtrlRobiZProstokataKwadratAZElipsyOkrag)
{
    Narzedzie(Kanal::aProstokat);
    Klik(0, 0);
    Klik(40, 30, Qt::LeftButton, Qt::ControlModifier);
    // With Ctrl the drag to (40,30), which is 50 long, becomes a square with a diagonal of 50, so
    // its side is 50/√2.
    const float bok = 50 / std::sqrt(2.0f); // 35.36
    OczekujPunkty(Punkty(Ostatni()), { { 0, 0 }, { bok, 0 }, { bok, bok }, { 0, bok } });

    Narzedzie(Kanal::aElipsa);
    Klik(0, 0);
    // Dragging to (-40,30) with Ctrl gives a circle in the square from (0,0) to (-bok, bok). Its
    // centre is about (-17.68, 17.68) and its radius about 17.68.
    Klik(-40, 30, Qt::LeftButton, Qt::ControlModifier);
    const TVGPointF kolo = Punkty(Ostatni());
    const TGPPointF srodek { -bok / 2, bok / 2 };
    for (const TGPPointF& p : kolo)
        EXPECT_NEAR(TFunMATH::Distance(p, srodek), bok / 2, 1e-3);
}

TEST_F(Ksztalty, OkragMaPunktCoKazdyCalyKrokWynikajacyZLiczbySegmentow)
{
    struct Przypadek {
        const char* segmenty;
        size_t punkty;
        int krok;
    };
    // Angles 0, s, 2s, ... below 360 with s = 360 div count: 7 segments give
    // 0 ... 357 like 48 do. A count outside 3..360 is taken as the nearest
    // end of that range.
    for (const Przypadek& p : { Przypadek { "36", 36, 10 }, { "7", 8, 51 }, { "48", 52, 7 }, { "0", 3, 120 },
                                { "-5", 3, 120 }, { "1000", 360, 1 } }) {
        ramka.Polecenie(Kanal::LiczbaSegmentow, p.segmenty);
        Narzedzie(Kanal::aOkrag);
        Klik(0, 0);
        Ruch(50, 0);
        EXPECT_EQ(podpowiedz, "Promień okręgu: 50.0000");
        Klik(50, 0);
        const QDomElement e = Ostatni();
        EXPECT_EQ(e.nodeName(), "Curve");
        EXPECT_EQ(e.attribute("Closed"), "1");
        const TVGPointF punkty = Punkty(e);
        // For "7" the step is 360 div 7 = 51, so the angles 0, 51, … 357 give 8 points. For "48"
        // the step is 7, so 0 … 357 gives 52 points.
        ASSERT_EQ(punkty.size(), p.punkty) << p.segmenty;
        for (size_t i = 0; i < punkty.size(); ++i) {
            // Point i is expected at angle i × step on radius 50 about the first click (0,0), so
            // point 0 is (50,0).
            const TGPPointF ma = TFunMATH::PolarPoint({ 0, 0 }, 50, float(i * p.krok));
            EXPECT_NEAR(punkty[i].X, ma.X, 1e-3) << p.segmenty << " point " << i;
            EXPECT_NEAR(punkty[i].Y, ma.Y, 1e-3) << p.segmenty << " point " << i;
        }
    }
}

TEST_F(Ksztalty, ElipsaRysowanaOdPrawejDoLewejDajeTeSamePunkty)
{
    const auto elipsa = [this](TGPPointF a, TGPPointF b) {
        Narzedzie(Kanal::aElipsa);
        Klik(a.X, a.Y);
        Klik(b.X, b.Y);
        TVGPointF punkty = Punkty(Ostatni());
        for (TGPPointF& p : punkty)
            p = TFunMATH::RoundPoint(p, 2);
        return punkty;
    };
    const TVGPointF wLewo = elipsa({ 40, 30 }, { 0, 0 });
    TVGPointF wPrawo = elipsa({ 0, 0 }, { 40, 30 });
    EXPECT_NEAR(wLewo.front().X, 0, 1e-3) << "negative semi-axes: angle 0 lies on the left";
    EXPECT_NEAR(wPrawo.front().X, 40, 1e-3);
    // Sorting by X and then Y compares the two sets of points, because their order depends on the
    // drawing direction.
    const auto mniejszy = [](TGPPointF a, TGPPointF b) { return std::pair(a.X, a.Y) < std::pair(b.X, b.Y); };
    TVGPointF a = wLewo;
    std::sort(a.begin(), a.end(), mniejszy);
    std::sort(wPrawo.begin(), wPrawo.end(), mniejszy);
    EXPECT_EQ(a.size(), wPrawo.size());
    OczekujPunkty(a, wPrawo);
}

TEST_F(Ksztalty, TrojkatJestRownobocznyWokolPierwszegoKlikniecia)
{
    Narzedzie(Kanal::aTrojkat);
    Klik(0, 0);
    Klik(0, 40);
    // The first click is the centre and the distance to the second click, 40, is the radius. The
    // apex is at (0,-40), opposite the second click, and the other corners are at y = 20 with x =
    // ±40·sin 60° = ±20√3 ≈ ±34.64.
    const float x = std::sqrt(3.0f) * 20;
    OczekujPunkty(Punkty(Ostatni()), { { -x, 20 }, { 0, -40 }, { x, 20 } });
}

TEST_F(Ksztalty, WcisniecieCiagniecieZwolnienieDzialaJakKlikniecieRuchKlikniecie)
{
    Narzedzie(Kanal::aProstokat);
    Zdarzenie(QEvent::MouseButtonPress, Ekran(0, 0), Qt::LeftButton, Qt::NoModifier);
    // The move carries LeftButton as held, as it would during a drag.
    QMouseEvent ruch(QEvent::MouseMove, Ekran(40, 30), ramka.mapToGlobal(Ekran(40, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ramka, &ruch);
    Zdarzenie(QEvent::MouseButtonRelease, Ekran(40, 30), Qt::LeftButton, Qt::NoModifier);
    OczekujPunkty(Punkty(Ostatni()), { { 0, 0 }, { 40, 0 }, { 40, 30 }, { 0, 30 } });
    EXPECT_EQ(Zmiany(), 1);
    EXPECT_FALSE(ramka.Zajety());
}

TEST_F(Ksztalty, KsztaltZakonczonyBezRuchuMaKazdyPunktWMiejscuKlikniecia)
{
    Narzedzie(Kanal::aProstokat);
    Klik(5, 5);
    Klik(5, 5);
    // With no move between the two clicks, all four corners collapse onto the click point.
    OczekujPunkty(Punkty(Ostatni()), { { 5, 5 }, { 5, 5 }, { 5, 5 }, { 5, 5 } });
}

TEST_F(Ksztalty, PunktyPrzyciaganeChybaZeWcisnietyAlt)
{
    // The line from (0,0) to (100,0) gives the snap point (100,0).
    Podlacz(R"(<Taktikon><Guides/><Layer Id="Layer0" Visible="1">
        <Lines Id="a" Points="0;0,100;0"/></Layer></Taktikon>)");
    ramka.UstawOpcje(Kanal::SnapDoPunktow, true);
    for (const Qt::KeyboardModifiers mod : { Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier) }) {
        Narzedzie(Kanal::aProstokat);
        Klik(103, 2, Qt::LeftButton, mod);
        Klik(150, 50);
        const TGPPointF start = Punkty(Ostatni()).front();
        // Without modifiers the click at (103,2) snaps to (100,0), while with Alt the start stays
        // where it was clicked.
        EXPECT_EQ(start, mod ? (TGPPointF { 103, 2 }) : (TGPPointF { 100, 0 }));
    }
}

} // namespace
