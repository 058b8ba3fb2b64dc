// Node editing with the selection tool, and the scale-to click.
#include "RamkaZRysunkiem.h"
#include "shared/Punkty.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using taktikon::test::RamkaZRysunkiem;

namespace {

const QByteArray kwadrat = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
    <Lines Id="k" Points="50;50,150;50,150;150,50;150" Closed="1" Pen="Color=000000FF;Width=1;DashStyle=0"/>
    </Layer></Taktikon>)";

void Mysz(TFrmEdytor& r, QEvent::Type typ, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs,
          Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QMouseEvent e(typ, p, r.mapToGlobal(p), b, bs, m);
    QApplication::sendEvent(&r, &e);
}

void Dwuklik(TFrmEdytor& r, QPoint p) { Mysz(r, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton); }

} // namespace

TEST(EdycjaWezlow, DoubleClickInsertsANodeOnTheEdgeHit)
{
    struct Przypadek {
        QPoint klik;
        int indeks;
        TGPPointF punkt;
    };
    // The left edge is the closing segment: the node is appended.
    for (const Przypadek p : { Przypadek { { 50, 100 }, 4, { 50, 100 } }, Przypadek { { 100, 51 }, 1, { 100, 50 } } }) {
        RamkaZRysunkiem r(kwadrat);
        r.Zaznacz({ "k" });
        r.ramka.Polecenie("EdycjaObiektu");
        ASSERT_TRUE(r.ramka.Zajety()) << "node editing";
        Dwuklik(r.ramka, p.klik);
        const TPunkty punkty(r.E("k"), "Points");
        ASSERT_EQ(punkty.Count(), 5);
        EXPECT_EQ(punkty.Get(p.indeks).X, p.punkt.X);
        EXPECT_EQ(punkty.Get(p.indeks).Y, p.punkt.Y);
        EXPECT_EQ(r.Zmiany(), 1);
        EXPECT_EQ(r.ramka.Sesja().EdycjaWezlow.Wezly.size(), 5u);
    }
}

TEST(EdycjaWezlow, DoubleClickBesideTheOutlineEndsNodeEditing)
{
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    Dwuklik(r.ramka, QPoint(250, 250));
    EXPECT_FALSE(r.ramka.Sesja().EdycjaWezlow.Aktywna());
    EXPECT_EQ(r.Zmiany(), 0);
}

TEST(EdycjaWezlow, ShiftSelectedNodesMoveTogetherWithTheCtrlLock)
{
    RamkaZRysunkiem r(kwadrat);
    r.Zaznacz({ "k" });
    r.ramka.Polecenie("EdycjaObiektu");
    // Shift+click the two right-hand nodes.
    for (const QPoint p : { QPoint(150, 50), QPoint(150, 150) }) {
        Mysz(r.ramka, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Mysz(r.ramka, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        Mysz(r.ramka, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    }
    const TEdycjaWezlow& w = r.ramka.Sesja().EdycjaWezlow;
    EXPECT_TRUE(w.Wezly[1].Selected && w.Wezly[2].Selected);
    EXPECT_FALSE(w.Wezly[0].Selected || w.Wezly[3].Selected);
    r.powiadomienia.clear();
    Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(150, 50), Qt::LeftButton, Qt::LeftButton);
    Mysz(r.ramka, QEvent::MouseMove, QPoint(180, 56), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(180, 56), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(r.E("k").attribute("Points"), "50.0000;50.0000,180.0000;50.0000,180.0000;150.0000,50.0000;150.0000");
    EXPECT_EQ(r.Zmiany(), 1) << "one snapshot at the release";
}

TEST(EdycjaWezlow, ScaleToTakesTheSizeOfTheObjectClicked)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Lines Id="s" Points="20;20,30;20,30;30,20;30" Closed="1" Fill="FF0000" Pen="Color=00000000;Width=0"/>
        <Lines Id="t" Points="150;100,250;100,250;150,150;150" Closed="1" Fill="00FF00" Pen="Color=00000000;Width=0"/>
        </Layer></Taktikon>)");
    r.Zaznacz({ "s" });
    r.ramka.SkalujDo();
    EXPECT_EQ(r.ramka.cursor().shape(), Qt::PointingHandCursor);
    Mysz(r.ramka, QEvent::MouseButtonPress, QPoint(200, 125), Qt::LeftButton, Qt::LeftButton);
    Mysz(r.ramka, QEvent::MouseButtonRelease, QPoint(200, 125), Qt::LeftButton, Qt::NoButton);
    // (100 + 50) / (10 + 10) = 7.5 about the centre (25, 25).
    EXPECT_EQ(r.E("s").attribute("Points"),
              "-12.5000;-12.5000,62.5000;-12.5000,62.5000;62.5000,-12.5000;62.5000");
    EXPECT_EQ(r.Zmiany(), 1);
    EXPECT_FALSE(r.ramka.Sesja().TrybSkalujDo);
    EXPECT_EQ(r.ramka.cursor().shape(), Qt::ArrowCursor);
}
