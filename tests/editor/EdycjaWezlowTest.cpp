// Node editing with the selection tool (node insertion on lines and
// curves, the arc-height mode), and the scale-to click.
#include "RamkaZRysunkiem.h"
#include "editor/Kanal.h"
#include "shared/GPSplajn.h"
#include "shared/Punkty.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using taktikon::test::RamkaZRysunkiem;

namespace {

const QByteArray kwadrat = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
    <Lines Id="k" Points="50;50,150;50,150;150,50;150" Closed="1" Pen="Color=000000FF;Width=1;DashStyle=0"/>
    </Layer></Taktikon>)";

// Sends one mouse event straight to the editor frame with the given position, buttons and
// modifiers. The global position is mapped from the widget position so the event carries both
// coordinates.
void Mysz(TFrmEdytor& r, QEvent::Type typ, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs,
          Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QMouseEvent e(typ, p, r.mapToGlobal(p), b, bs, m);
    QApplication::sendEvent(&r, &e);
}

// Only the double-click event itself, with no press or release around it.
void Dwuklik(TFrmEdytor& r, QPoint p) { Mysz(r, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton); }

} // namespace

TEST(EdycjaWezlow, DwuklikWstawiaWezelNaTrafionejKrawedzi)
{
    struct Przypadek {
        QPoint klik;
        int indeks;
        TGPPointF punkt;
    };
    // The left edge is the closing segment: the node is appended.
    for (const Przypadek p : { Przypadek { { 50, 100 }, 4, { 50, 100 } }, Przypadek { { 100, 51 }, 1, { 100, 50 } } }) {
        // Each case gets its own drawing, so node counts and change counts start over.
        RamkaZRysunkiem r(kwadrat);
        r.Zaznacz({ "k" });
        r.ramka.Polecenie("EdycjaObiektu");
        // Zajety shows the frame is busy with node editing, which the double click relies on.
        ASSERT_TRUE(r.ramka.Zajety()) << "node editing";
        // The click on the left edge lies exactly on it. The one a unit below the top edge is
        // placed onto that edge, so the new node there is (100, 50) at index 1.
        Dwuklik(r.ramka, p.klik);
        const TPunkty punkty(r.E("k"), "Points");
        ASSERT_EQ(punkty.Count(), 5);
        EXPECT_EQ(punkty.Get(p.indeks).X, p.punkt.X);
        EXPECT_EQ(punkty.Get(p.indeks).Y, p.punkt.Y);
        // One inserted node is one recorded change, and the node handles are rebuilt to five.
        EXPECT_EQ(r.Zmiany(), 1);
        EXPECT_EQ(r.ramka.Sesja().EdycjaWezlow.Wezly.size(), 5u);
    }
}

TEST(EdycjaWezlow, DwuklikTuzZaNaroznikiemNieDublujeWezla)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Lines Id="k" Points="50;50,150;50,150;150" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/>
        </Layer></Taktikon>)");
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    // On the widened outline around the corner, past the ends of both segments.
    Dwuklik(r.ramka, QPoint(153, 47));
    // The point list stays untouched and no change is recorded, but node editing remains on.
    EXPECT_EQ(r.E("k").attribute("Points"), "50;50,150;50,150;150");
    EXPECT_EQ(r.Zmiany(), 0);
    EXPECT_TRUE(r.ramka.Sesja().EdycjaWezlow.Aktywna());
}

TEST(EdycjaWezlow, PrzerwanieWNarzedziuWyboruKonczyEdycjeWezlowIZapominaAktualny)
{
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    ASSERT_TRUE(r.ramka.Zajety());
    r.powiadomienia.clear();
    // With the selection tool, PrzerwijRysowanie ends node editing itself.
    r.ramka.Polecenie("PrzerwijRysowanie");
    EXPECT_FALSE(r.ramka.Sesja().EdycjaWezlow.Aktywna());
    EXPECT_FALSE(r.ramka.Zajety());
    // The current element is forgotten as well, and the points remain as they were, with no
    // change.
    EXPECT_TRUE(r.ramka.AktualnyElement().isNull());
    EXPECT_TRUE(r.powiadomienia.contains("KomponentyOnOff")) << "the host re-enables its actions";
    EXPECT_EQ(r.E("k").attribute("Points"), "50;50,150;50,150;150,50;150");
    EXPECT_EQ(r.Zmiany(), 0);
}

TEST(EdycjaWezlow, DwuklikObokKonturuKonczyEdycjeWezlow)
{
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    // (250, 250) is off the square's outline, so the double click leaves node editing without
    // changing anything.
    Dwuklik(r.ramka, QPoint(250, 250));
    EXPECT_FALSE(r.ramka.Sesja().EdycjaWezlow.Aktywna());
    EXPECT_EQ(r.Zmiany(), 0);
}

TEST(EdycjaWezlow, WezlyZaznaczoneZShiftemIdaRazemZBlokadaCtrl)
{
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    // Shift+click the two right-hand nodes.
    for (const QPoint p : { QPoint(150, 50), QPoint(150, 150) }) {
        // The hover comes first, so the press finds the node under the mouse.
        Mysz(r.ramka, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Mysz(r.ramka, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        Mysz(r.ramka, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    }
    // Nodes follow point order: 0 (50, 50), 1 (150, 50), 2 (150, 150), 3 (50, 150).
    const TEdycjaWezlow& w = r.ramka.Sesja().EdycjaWezlow;
    EXPECT_TRUE(w.Wezly[1].Selected && w.Wezly[2].Selected);
    EXPECT_FALSE(w.Wezly[0].Selected || w.Wezly[3].Selected);
    r.powiadomienia.clear();
    // A plain press on an already selected node keeps the selection, so the drag moves both nodes.
    Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(150, 50), Qt::LeftButton, Qt::LeftButton);
    // With Ctrl the 30 × 6 offset keeps only its horizontal part, so both nodes move 30 to the
    // right and y stays.
    Mysz(r.ramka, QEvent::MouseMove, QPoint(180, 56), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(180, 56), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    // After the drag the whole list is written with four decimals.
    EXPECT_EQ(r.E("k").attribute("Points"), "50.0000;50.0000,180.0000;50.0000,180.0000;150.0000,50.0000;150.0000");
    EXPECT_EQ(r.Zmiany(), 1) << "one snapshot at the release";
}

TEST(EdycjaWezlow, SkalujDoPrzyjmujeRozmiarKliknietegoObiektu)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Lines Id="s" Points="20;20,30;20,30;30,20;30" Closed="1" Fill="FF0000" Pen="Color=00000000;Width=0"/>
        <Lines Id="t" Points="150;100,250;100,250;150,150;150" Closed="1" Fill="00FF00" Pen="Color=00000000;Width=0"/>
        </Layer></Taktikon>)");
    r.Zaznacz({ "s" });
    // SkalujDo starts the scale-to mode with s selected; the next click picks the object whose
    // size s takes.
    r.ramka.SkalujDo();
    // The pointing cursor marks the mode as waiting for a click.
    EXPECT_EQ(r.ramka.cursor().shape(), Qt::PointingHandCursor);
    // (200, 125) lies inside t, the 100 × 50 rectangle.
    Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(200, 125), Qt::LeftButton, Qt::LeftButton);
    Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(200, 125), Qt::LeftButton, Qt::NoButton);
    // (100 + 50) / (10 + 10) = 7.5 about the centre (25, 25).
    EXPECT_EQ(r.E("s").attribute("Points"),
              "-12.5000;-12.5000,62.5000;-12.5000,62.5000;62.5000,-12.5000;62.5000");
    // A half side of 5 × 7.5 is 37.5, giving 25 ± 37.5, that is -12.5 and 62.5. The scaling is one
    // change, and the mode ends with the click.
    EXPECT_EQ(r.Zmiany(), 1);
    EXPECT_FALSE(r.ramka.Sesja().TrybSkalujDo);
    EXPECT_EQ(r.ramka.cursor().shape(), Qt::ArrowCursor);
}

namespace {

const QByteArray krzywe = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
    <Curve Id="o" Points="50;150,150;60,250;150" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/>
    <Curve Id="z" Points="50;150,150;60,250;150" Closed="1" Pen="Color=000000FF;Width=1;DashStyle=0"/>
    </Layer></Taktikon>)";

// The middle of piece i of the smooth curve, on the canvas (zoom 1).
QPoint SrodekKawalka(const QDomElement& krzywa, int i)
{
    // CardinalBeziers turns the points into a chain of cubics, where each piece uses four control
    // points and shares its last one with the next piece, so piece i starts at 3 * i. i must be
    // below the number of pieces.
    const TVGPointF lancuch = CardinalBeziers(TPunkty(krzywa, "Points").ToArray(), krzywa.attribute("Closed") == "1");
    const TGPPointF* b = &lancuch[size_t(3 * i)];
    // The cubic at t = 1/2.
    return QPointF((b[0].X + 3 * b[1].X + 3 * b[2].X + b[3].X) / 8, (b[0].Y + 3 * b[1].Y + 3 * b[2].Y + b[3].Y) / 8)
        .toPoint();
}

} // namespace

TEST(EdycjaWezlow, DwuklikNaKrzywejWstawiaKlikniecieZaPoczatkiemKawalka)
{
    struct Przypadek {
        const char* id;
        int kawalek;
        int indeks;
    };
    // The closed curve's third piece runs back to the first point: appended.
    for (const Przypadek p : { Przypadek { "o", 0, 1 }, Przypadek { "o", 1, 2 }, Przypadek { "z", 2, 3 } }) {
        RamkaZRysunkiem r(krzywe);
        // One curve at a time, so the other cannot be hit.
        const QDomElement inna = r.E(QString(p.id) == "o" ? "z" : "o");
        inna.parentNode().removeChild(inna);
        // Removing the other curve changes the hit areas, so they are rebuilt before selecting.
        r.ramka.Sesja().BudujListeObszarow();
        r.Zaznacz({ p.id });
        r.ramka.Polecenie("EdycjaObiektu");
        // SrodekKawalka rounds the click to whole pixels, and the curve then keeps exactly that
        // point.
        const QPoint klik = SrodekKawalka(r.E(p.id), p.kawalek);
        Dwuklik(r.ramka, klik);
        const TPunkty punkty(r.E(p.id), "Points");
        ASSERT_EQ(punkty.Count(), 4) << p.id << " piece " << p.kawalek;
        EXPECT_EQ(punkty.Get(p.indeks).X, float(klik.x()));
        EXPECT_EQ(punkty.Get(p.indeks).Y, float(klik.y()));
        EXPECT_EQ(r.Zmiany(), 1);
        EXPECT_EQ(r.ramka.Sesja().EdycjaWezlow.Wezly.size(), 4u);
    }
}

namespace {

const QByteArray luk = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
    <Arc Id="a" Points="50;150,250;150" HeightRatio="25.00" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/>
    </Layer></Taktikon>)";

// Node editing of the arc, then a double click on the top of its outline.
void WlaczTrybWysokosci(RamkaZRysunkiem& r)
{
    // Leaves the arc in height mode.
    r.Zaznacz({ "a" });
    r.ramka.Polecenie("EdycjaObiektu");
    // 25 % of the 200-unit chord: the top is 50 units off the chord, on
    // whichever side the arc bulges.
    const QPoint szczyt = r.ramka.Sesja().Obszary.TrafionyKontur(r.E("a"), QPoint(150, 100)) ? QPoint(150, 100)
                                                                                            : QPoint(150, 200);
    // As a real double click arrives.
    Mysz(r.ramka, QEvent::MouseMove, szczyt, Qt::NoButton, Qt::NoButton);
    Mysz(r.ramka, QEvent::MouseButtonPress, szczyt, Qt::LeftButton, Qt::LeftButton);
    Mysz(r.ramka, QEvent::MouseButtonRelease, szczyt, Qt::LeftButton, Qt::NoButton);
    Dwuklik(r.ramka, szczyt);
    Mysz(r.ramka, QEvent::MouseButtonRelease, szczyt, Qt::LeftButton, Qt::NoButton);
    // Cleared so callers see only notifications from what they do next.
    r.powiadomienia.clear();
}

// Moves the mouse, no button, d units off the chord.
void RuchNadCieciwa(RamkaZRysunkiem& r, int d, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // With the chord on y = 150, d above it is y = 150 - d; d = 23 is 11.5 % of the 200-unit
    // chord.
    Mysz(r.ramka, QEvent::MouseMove, QPoint(150, 150 - d), Qt::NoButton, Qt::NoButton, m);
}

} // namespace

TEST(EdycjaWezlow, WysokoscLukuIdzieZaMyszaZCtrlCo5Procent)
{
    struct Przypadek {
        int odleglosc; // units off the 200-unit chord
        bool ctrl;
        float wysokosc; // percent of the chord, unsigned
    };
    // Ctrl rounds to steps of 5, and a height of 0 is kept as 0.01.
    for (const Przypadek p : { Przypadek { 23, false, 11.5f }, Przypadek { 23, true, 10.0f },
                               Przypadek { 27, true, 15.0f }, Przypadek { 4, true, 0.01f },
                               Przypadek { 90, true, 45.0f } }) {
        // The height is the distance as a percent of the chord, d / 200 * 100. 23 gives 11.5. With
        // Ctrl, 23 rounds to 10 and 27 (13.5) to 15, 4 (2) rounds to 0 and is stored as 0.01, and
        // 90 gives 45.
        RamkaZRysunkiem r(luk);
        WlaczTrybWysokosci(r);
        ASSERT_TRUE(r.ramka.Sesja().EdycjaWezlow.TrybWysokosciLuku());
        RuchNadCieciwa(r, p.odleglosc, p.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        const QString zapisana = r.E("a").attribute("HeightRatio");
        // Only the size is compared; the stored sign is left out.
        EXPECT_FLOAT_EQ(std::abs(zapisana.toFloat()), p.wysokosc) << p.odleglosc << (p.ctrl ? " with Ctrl" : "");
        // The top follows the mouse to its side of the chord.
        EXPECT_TRUE(r.ramka.Sesja().Obszary.TrafionyKontur(r.E("a"), QPoint(150, 150 - p.odleglosc)))
            << p.odleglosc;
        // The opposite side is checked only for distances over 10.
        if (p.odleglosc > 10) {
            EXPECT_FALSE(r.ramka.Sesja().Obszary.TrafionyKontur(r.E("a"), QPoint(150, 150 + p.odleglosc)))
                << p.odleglosc;
        }
        EXPECT_EQ(zapisana.section('.', 1).size(), 2) << "two decimals: " << zapisana.toStdString();
        EXPECT_EQ(r.Zmiany(), 0) << "the height follows the mouse without a snapshot per move";
        EXPECT_TRUE(r.powiadomienia.contains("StatusBarSMS"));
    }
}

TEST(EdycjaWezlow, WyjscieZTrybuWysokosciToJednaZmiana)
{
    enum class Wyjscie { Klik, Escape, Narzedzie };
    struct Przypadek {
        Wyjscie wyjscie;
        bool ruch; // the height was moved first
        int zmiany;
        bool edycjaWezlow; // still on afterwards
    };
    for (const Przypadek p :
         { Przypadek { Wyjscie::Klik, true, 1, true }, Przypadek { Wyjscie::Escape, true, 1, true },
           Przypadek { Wyjscie::Narzedzie, true, 1, false }, Przypadek { Wyjscie::Escape, false, 0, true } }) {
        SCOPED_TRACE(testing::Message() << "exit " << int(p.wyjscie) << (p.ruch ? " after a move" : ""));
        RamkaZRysunkiem r(luk);
        WlaczTrybWysokosci(r);
        // A 20-unit move sets the height to 10 %, the value later expected to be kept.
        if (p.ruch)
            RuchNadCieciwa(r, 20);
        // Empty canvas: a plain click there would clear the selection.
        const QPoint klik(350, 260);
        switch (p.wyjscie) {
        case Wyjscie::Klik:
            Mysz(r.ramka, QEvent::MouseButtonPress, klik, Qt::LeftButton, Qt::LeftButton);
            Mysz(r.ramka, QEvent::MouseButtonRelease, klik, Qt::LeftButton, Qt::NoButton);
            break;
        case Wyjscie::Escape:
            EXPECT_TRUE(r.ramka.KlawiszEsc());
            break;
        case Wyjscie::Narzedzie:
            // Switching to another tool ends node editing along with the height mode.
            r.ramka.UstawNarzedzie("aLiniaLam");
            break;
        }
        EXPECT_FALSE(r.ramka.Sesja().EdycjaWezlow.TrybWysokosciLuku());
        // Leaving after a move records one change; leaving without one records none.
        EXPECT_EQ(r.Zmiany(), p.zmiany);
        ASSERT_FALSE(r.podpowiedzi.isEmpty());
        EXPECT_EQ(r.podpowiedzi.last(), QString()) << "the height hint goes with the mode";
        EXPECT_EQ(r.ramka.Sesja().EdycjaWezlow.Aktywna(), p.edycjaWezlow);
        if (p.ruch) {
            EXPECT_FLOAT_EQ(std::abs(r.E("a").attribute("HeightRatio").toFloat()), 10.0f) << "kept";
        }
        if (p.wyjscie == Wyjscie::Klik) {
            EXPECT_EQ(r.Zaznaczone(), QStringList { "a" }) << "the click fixing the height selects nothing else";
            // A move after leaving changes the height no more.
            RuchNadCieciwa(r, 60);
            EXPECT_FLOAT_EQ(std::abs(r.E("a").attribute("HeightRatio").toFloat()), 10.0f);
        }
    }
}

TEST(EdycjaWezlow, PodpowiedzWezlaZnikaZUsunietymWezlem)
{
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    // Hovering a node handle shows the node hint.
    Mysz(r.ramka, QEvent::MouseMove, QPoint(150, 50), Qt::NoButton, Qt::NoButton);
    ASSERT_FALSE(r.podpowiedzi.isEmpty());
    ASSERT_FALSE(r.podpowiedzi.last().isEmpty()) << "the node hint";
    // Once Usun succeeds, the last hint must already be empty, before any further mouse move.
    ASSERT_TRUE(r.ramka.Usun());
    EXPECT_EQ(r.podpowiedzi.last(), QString());
    // Moving off every handle afterwards keeps it clear.
    Mysz(r.ramka, QEvent::MouseMove, QPoint(300, 250), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(r.podpowiedzi.last(), QString());
}

TEST(EdycjaWezlow, ZnacznikPrzyciaganiaZnikaPoPrzeciagnieciuWezlaIZTrybemWysokosci)
{
    // A point of another object near the dragged node and above the arc.
    const QByteArray xml = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Lines Id="k" Points="50;50,150;50,150;150" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/>
        <Arc Id="a" Points="50;250,250;250" HeightRatio="25.00" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/>
        <Lines Id="p" Points="200;50,150;210" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/>
        </Layer></Taktikon>)";
    enum class Koniec { ZwolnienieWezla, KlikWTrybieWysokosci, EscapeWTrybieWysokosci };
    for (const Koniec koniec : { Koniec::ZwolnienieWezla, Koniec::KlikWTrybieWysokosci, Koniec::EscapeWTrybieWysokosci }) {
        SCOPED_TRACE(int(koniec));
        RamkaZRysunkiem r(xml);
        // Snapping to points is switched on. p supplies (200, 50) near node 1 of k and (150, 210)
        // near the arc's top.
        r.ramka.UstawOpcje(Kanal::SnapDoPunktow, true);
        const TPrzyciaganie& przyciaganie = r.ramka.Sesja().Przyciaganie;
        if (koniec == Koniec::ZwolnienieWezla) {
            r.Zaznacz({ "k" });
            r.ramka.Polecenie("EdycjaObiektu");
            Mysz(r.ramka, QEvent::MouseMove, QPoint(150, 50), Qt::NoButton, Qt::NoButton);
            Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(150, 50), Qt::LeftButton, Qt::LeftButton);
            // The drag ends 3 left of and 2 below (200, 50), and the node lands exactly on that
            // point.
            Mysz(r.ramka, QEvent::MouseMove, QPoint(197, 52), Qt::NoButton, Qt::LeftButton);
            ASSERT_NE(przyciaganie.PunktPrzyciagniety(), nullptr) << "the node snapped onto (200, 50)";
            Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(197, 52), Qt::LeftButton, Qt::NoButton);
            EXPECT_EQ(TPunkty(r.E("k"), "Points").Get(1), (TGPPointF { 200, 50 }));
        } else {
            r.Zaznacz({ "a" });
            r.ramka.Polecenie("EdycjaObiektu");
            // The chord runs along y = 250 from 50 to 250, and at 25 % the top is 50 units off it,
            // at y = 200 or 300.
            const QPoint szczyt = r.ramka.Sesja().Obszary.TrafionyKontur(r.E("a"), QPoint(150, 200))
                                      ? QPoint(150, 200)
                                      : QPoint(150, 300);
            Mysz(r.ramka, QEvent::MouseMove, szczyt, Qt::NoButton, Qt::NoButton);
            Dwuklik(r.ramka, szczyt);
            ASSERT_TRUE(r.ramka.Sesja().EdycjaWezlow.TrybWysokosciLuku());
            // (152, 208) lies near p's end (150, 210), where the height point is expected to snap.
            Mysz(r.ramka, QEvent::MouseMove, QPoint(152, 208), Qt::NoButton, Qt::NoButton);
            ASSERT_NE(przyciaganie.PunktPrzyciagniety(), nullptr) << "the height point snapped onto (150, 210)";
            // The click lands on empty canvas away from the arc.
            if (koniec == Koniec::KlikWTrybieWysokosci) {
                Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(350, 280), Qt::LeftButton, Qt::LeftButton);
                Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(350, 280), Qt::LeftButton, Qt::NoButton);
            } else {
                EXPECT_TRUE(r.ramka.KlawiszEsc());
            }
            EXPECT_FALSE(r.ramka.Sesja().EdycjaWezlow.TrybWysokosciLuku());
        }
        // Every way of ending must clear the snap marker.
        EXPECT_EQ(przyciaganie.PunktPrzyciagniety(), nullptr) << "no marker left where the snap was";
    }
}

TEST(EdycjaWezlow, PodpowiedziNajechaniaPrzeciaganiaIRamkiWezlow)
{
    const QString najechanie = "<b>Shift + Click</b> – Zaznaczanie/Odznaczanie węzła";
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    Mysz(r.ramka, QEvent::MouseMove, QPoint(150, 50), Qt::NoButton, Qt::NoButton);
    ASSERT_FALSE(r.podpowiedzi.isEmpty());
    // Hovering a node shows the Shift + Click hint.
    EXPECT_EQ(r.podpowiedzi.last(), najechanie);
    Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(150, 50), Qt::LeftButton, Qt::LeftButton);
    Mysz(r.ramka, QEvent::MouseMove, QPoint(180, 50), Qt::NoButton, Qt::LeftButton);
    // During the drag the hint shows the offset from the press, 30 by 0 here, with two decimals.
    EXPECT_EQ(r.podpowiedzi.last(), "<b>Przesunięcie węzła</b>: 30.00 × 0.00,  <b>Ctrl</b> – poziomo/pionowo,  "
                                    "<b>Alt</b> – bez przyciągania");
    Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(180, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(r.podpowiedzi.last(), najechanie) << "the dragged node is still under the mouse";
    Mysz(r.ramka, QEvent::MouseMove, QPoint(300, 250), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(r.podpowiedzi.last(), QString());
    // Cleared so the next check sees the band hint as the only one sent during the press and drag
    // on empty canvas.
    r.podpowiedzi.clear();
    Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(300, 250), Qt::LeftButton, Qt::LeftButton);
    Mysz(r.ramka, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(r.podpowiedzi, QStringList { "<b>Wybór węzłów obiektu</b> ramką zaznaczania. <b>Shift</b> - dodawanie "
                                           "węzłów" });
    Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(r.podpowiedzi.last(), QString()) << "the band is over";
}

TEST(EdycjaWezlow, RamkaWezlowZShiftemDodajeBezShiftaZastepuje)
{
    struct Przypadek {
        bool shift;
        std::vector<bool> zaznaczone; // per node after the band
    };
    // Node 0 selected first, then a band around nodes 1 and 2 (the right side).
    for (const Przypadek& p : { Przypadek { true, { true, true, true, false } },
                                Przypadek { false, { false, true, true, false } } }) {
        SCOPED_TRACE(p.shift ? "Shift" : "no Shift");
        RamkaZRysunkiem r(kwadrat);
        r.Zaznacz({ "k" });
        r.ramka.Polecenie("EdycjaObiektu");
        // Shift+click on node 0 selects it before the band is drawn.
        Mysz(r.ramka, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        // The band from (250, 20) to (120, 180) spans x 120 to 250 and y 20 to 180. It encloses
        // the nodes at (150, 50) and (150, 150) and neither node at x = 50.
        Mysz(r.ramka, QEvent::MouseMove, QPoint(250, 20), Qt::NoButton, Qt::NoButton);
        const Qt::KeyboardModifiers m = p.shift ? Qt::ShiftModifier : Qt::NoModifier;
        Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(250, 20), Qt::LeftButton, Qt::LeftButton, m);
        Mysz(r.ramka, QEvent::MouseMove, QPoint(120, 180), Qt::NoButton, Qt::LeftButton, m);
        Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(120, 180), Qt::LeftButton, Qt::NoButton, m);
        // Pending events are processed before the node selection is read.
        QCoreApplication::processEvents();
        const TEdycjaWezlow& w = r.ramka.Sesja().EdycjaWezlow;
        ASSERT_TRUE(w.Aktywna());
        ASSERT_EQ(w.Wezly.size(), p.zaznaczone.size());
        for (size_t i = 0; i < p.zaznaczone.size(); ++i)
            EXPECT_EQ(bool(w.Wezly[i].Selected), p.zaznaczone[i]) << "node " << i;
        EXPECT_TRUE(r.powiadomienia.contains("KomponentyOnOff"));
    }
}

TEST(EdycjaWezlow, PraweKlikniecieNadWezlemProsiOMenuWezla)
{
    struct Przypadek {
        QPoint klik;
        const char* menu;
    };
    // On a handle, and on the outline away from every handle.
    for (const Przypadek& p : { Przypadek { { 150, 50 }, "PokazPopmenuWezel" },
                                Przypadek { { 100, 50 }, "PokazPopmenuEdytora" } }) {
        RamkaZRysunkiem r(kwadrat);
        r.Zaznacz({ "k" });
        r.ramka.Polecenie("EdycjaObiektu");
        // The hover comes first, so the right press finds what lies under the mouse.
        Mysz(r.ramka, QEvent::MouseMove, p.klik, Qt::NoButton, Qt::NoButton);
        r.powiadomienia.clear();
        Mysz(r.ramka, QEvent::MouseButtonPress, p.klik, Qt::RightButton, Qt::RightButton);
        Mysz(r.ramka, QEvent::MouseButtonRelease, p.klik, Qt::RightButton, Qt::NoButton);
        ASSERT_FALSE(r.powiadomienia.isEmpty());
        // (150, 50) is a corner handle and asks for the node menu; (100, 50) on the top edge asks
        // for the editor menu; neither case asks for both.
        EXPECT_EQ(r.powiadomienia.last(), p.menu) << p.klik.x() << "," << p.klik.y();
        EXPECT_FALSE(r.powiadomienia.contains(QString(p.menu) == "PokazPopmenuWezel" ? "PokazPopmenuEdytora"
                                                                                      : "PokazPopmenuWezel"));
    }
}
