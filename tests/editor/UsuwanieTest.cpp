// Deleting objects, the current guide and the nodes of an edited shape.
#include "RamkaZRysunkiem.h"
#include "shared/Punkty.h"

#include <gtest/gtest.h>

using taktikon::test::RamkaZRysunkiem;

namespace {

// Square a is closed with four nodes, b and c are open two-point lines, and p is the only guide.
const QByteArray rysunekZProwadnica = R"(<Taktikon LastId="9"><Guides><Guide Id="p" Pos="5;5" Angle="0"/></Guides>
    <Layer Id="L"><Lines Id="a" Points="0;0,20;0,20;20,0;20" Closed="1"/><Lines Id="b" Points="30;0,40;10"/>
    <Lines Id="c" Points="50;0,60;10"/></Layer></Taktikon>)";

} // namespace

TEST(Usuwanie, UsuwaZaznaczenieZJednaMigawka)
{
    RamkaZRysunkiem r(rysunekZProwadnica);
    r.Zaznacz({ "a", "c" });
    EXPECT_TRUE(r.ramka.MoznaUsunac());
    ASSERT_TRUE(r.ramka.Usun());
    EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("L")), QStringList { "b" });
    EXPECT_TRUE(r.ramka.Zaznaczone().Pusta());
    EXPECT_TRUE(r.ramka.AktualnyElement().isNull());
    // One deletion of two objects is reported as a single change.
    EXPECT_EQ(r.Zmiany(), 1);
    EXPECT_EQ(r.ramka.Sesja().Obszary.Obszary().size(), 1u);
    EXPECT_FALSE(r.ramka.MoznaUsunac());

    // Clearing the recorded notifications makes the zero below count the second call alone.
    r.powiadomienia.clear();
    EXPECT_FALSE(r.ramka.Usun()) << "nothing to delete is no change";
    EXPECT_EQ(r.Zmiany(), 0);
}

TEST(Usuwanie, UsuwaAktualnaProwadnice)
{
    RamkaZRysunkiem r(rysunekZProwadnica);
    // With an empty selection and the guide as the current element, the guide is what gets
    // deleted, and the layer's three lines stay.
    r.ramka.UstawZaznaczenie({}, r.E("p"));
    EXPECT_TRUE(r.ramka.MoznaUsunac());
    ASSERT_TRUE(r.ramka.Usun());
    EXPECT_TRUE(r.E("p").isNull());
    EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("L")).size(), 3);
}

TEST(Usuwanie, NicPodczasTworzeniaObiektu)
{
    RamkaZRysunkiem r(rysunekZProwadnica);
    r.Zaznacz({ "a" });
    // While an element is being created, deletion is refused even though a is selected.
    r.ramka.Sesja().TworzonyElement = r.E("c");
    EXPECT_FALSE(r.ramka.Usun());
    EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("L")).size(), 3);
    EXPECT_EQ(r.Zmiany(), 0);
}

TEST(Usuwanie, UsuniecieWezlowOtwieraLubUsuwaKsztalt)
{
    struct Przypadek {
        QList<int> wezly; // selected handles of the square's four
        QString punkty;   // what is left, empty when the shape went
        QString zamkniety;
    };
    // Removing node 1 of the closed square leaves three points and keeps it closed; removing
    // adjacent nodes 1 and 2 leaves two points and opens it; removing three of the four deletes
    // the whole shape.
    const Przypadek przypadki[] = {
        { { 1 }, "0.0000;0.0000,20.0000;20.0000,0.0000;20.0000", "1" },
        { { 1, 2 }, "0.0000;0.0000,0.0000;20.0000", "0" },
        { { 0, 1, 3 }, "", "" },
    };
    for (const Przypadek& p : przypadki) {
        // Each row builds a fresh square, since the previous row changed or removed it.
        RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
            <Lines Id="a" Points="0;0,20;0,20;20,0;20" Closed="1"/></Layer></Taktikon>)");
        r.Zaznacz({ "a" });
        TEdycjaWezlow& w = r.ramka.Sesja().EdycjaWezlow;
        w.EdytujWezly(r.E("a"), r.ramka.Widok());
        ASSERT_EQ(w.Wezly.size(), 4u);
        for (const int i : p.wezly)
            w.Wezly[size_t(i)].Selected = 1;
        EXPECT_TRUE(r.ramka.MoznaUsunac());
        ASSERT_TRUE(r.ramka.Usun());
        EXPECT_EQ(r.Zmiany(), 1);
        if (p.punkty.isEmpty()) {
            EXPECT_TRUE(r.E("a").isNull());
            EXPECT_FALSE(w.Aktywna());
            EXPECT_TRUE(r.ramka.Zaznaczone().Pusta());
        } else {
            EXPECT_EQ(r.E("a").attribute("Points"), p.punkty);
            EXPECT_EQ(r.E("a").attribute("Closed"), p.zamkniety);
            // The handle list is rebuilt from what is left, one handle per point, counted as
            // commas plus one.
            EXPECT_EQ(w.Wezly.size(), size_t(p.punkty.count(',') + 1)) << "handles rebuilt";
            EXPECT_FALSE(w.MaWskazane());
        }
    }
}
