/*
 * Checks how TObszary picks the object under a screen point from areas built over a document and
 * seen through a TWidok. Stol ties one document, an 800 x 600 view, a selection and the area list,
 * and builds the list once in its constructor. After that, document edits reach the list only
 * through an explicit call: OdswiezObszar, GenerujAktualne, DodajObszar, PrzesunAktualne or
 * UzgodnijListeObszarow. The tests compare picks, outline hits and bounds against areas made fresh
 * by TFunGDI::MakeArea.
 */
#include "editor/Obszary.h"

#include "support/TestSupport.h"
#include "document/FunXML.h"
#include "editor/PrzesuniecieElementow.h"
#include "render/FunGDI.h"

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

// Reading a null node gives an empty string, so a pick that hits nothing compares equal to "".
QString id(const QDomNode& n)
{
    return n.toElement().attribute("Id");
}

// A picking list over a document, seen at the given zoom and pan.
struct Stol {
    explicit Stol(const QByteArray& xml, float skala = 1.0f, QPoint przesuniecie = {})
        : dokument(rysunek(xml))
    {
        // The view is sized and set before the list is built over the whole document element.
        widok.UstawRozmiar(QSize(800, 600));
        widok.Ustaw(skala, przesuniecie);
        obszary.BudujListeObszarow(dokument.documentElement());
    }
    QDomNode element(const QString& szukane) const { return TFunXML::FindById(dokument.documentElement(), szukane); }
    QString pod(QPoint p) const { return id(obszary.ZnajdzObiekt(p)); }

    QDomDocument dokument;
    TWidok widok;
    TZaznaczenie zaznaczenie;
    // Declared after widok and zaznaczenie, so both are already constructed when obszary is
    // initialised with them.
    TObszary obszary { widok, zaznaczenie };
};

constexpr const char* Pelny = R"(Closed="1" Fill="FF0000FF" Pen="Color=000000FF;Width=1")";

// Builds a filled, closed square of side bok with its corner at (x, y). For ("A", 0, 0, 100) the
// points are "0;0,100;0,100;100,0;100". Extra attributes go in through inne.
QByteArray prostokat(const char* id, int x, int y, int bok = 10, const char* inne = "")
{
    return QStringLiteral(R"(<Lines Id="%1" Points="%2;%3,%4;%3,%4;%5,%2;%5" %6 %7/>)")
        .arg(id).arg(x).arg(y).arg(x + bok).arg(y + bok).arg(Pelny, inne).toUtf8();
}

TEST(ObszaryEdytora, PrzyNakladaniuWybieranyPozniejszyObiekt)
{
    const Stol s("<Taktikon><Guides/><Layer Id=\"L\">" + prostokat("A", 0, 0, 100) + prostokat("B", 50, 50, 100)
                 + "</Layer></Taktikon>");
    // A spans 0..100 and B spans 50..150; at (75, 75) both contain the point and B, which comes
    // later, wins.
    EXPECT_EQ(s.pod({ 75, 75 }), "B");
    EXPECT_EQ(s.pod({ 25, 25 }), "A");
    EXPECT_EQ(s.pod({ 125, 125 }), "B");
    // Outside both squares ZnajdzObiekt returns a null node, which reads as "".
    EXPECT_EQ(s.pod({ 300, 300 }), "");
}

// A bare horizontal stroke across y = 0; the pen widened by 9 screen pixels
// reaches (width * zoom + 9) / 2 pixels either side at any zoom.
TEST(ObszaryEdytora, KonturTrafianyWPiorzePoszerzonymODziewiecPikseli)
{
    struct Przypadek {
        float skala;
        int pioro;
        int trafia;  // pixels off the stroke's middle, still a hit
        int chybia;  // the next pixel out
    };
    // Worked numbers: zoom 0.25 and pen 1 give (0.25 + 9) / 2 = 4.6, so 4 px hits and 5 px misses.
    // Zoom 1 and pen 2 give 5.5, so 5 hits and 6 misses. Zoom 4 and pen 1 give 6.5, so 6 hits and
    // 7 misses.
    const Przypadek przypadki[] = { { 0.25f, 1, 4, 5 }, { 1.0f, 2, 5, 6 }, { 4.0f, 1, 6, 7 } };
    for (const Przypadek& p : przypadki) {
        const Stol s(QStringLiteral(R"(<Taktikon><Layer Id="L"><Lines Id="K" Points="0;0,200;0"
            Pen="Color=000000FF;Width=%1"/></Layer></Taktikon>)").arg(p.pioro).toUtf8(), p.skala, QPoint(10, 100));
        // x comes from the view's own mapping of the stroke's midpoint, so the probe stays on the
        // stroke at every zoom.
        const int x = s.widok.RysunekNaEkran(TGPPointF { 100, 0 }).x();
        const QDomNode kreska = s.element("K");
        for (int strona : { -1, 1 }) {
            EXPECT_EQ(s.pod({ x, 100 + strona * p.trafia }), "K") << p.skala << " " << strona;
            EXPECT_EQ(s.pod({ x, 100 + strona * p.chybia }), "") << p.skala << " " << strona;
            // TrafionyKontur must agree with ZnajdzObiekt on both sides of the stroke.
            EXPECT_TRUE(s.obszary.TrafionyKontur(kreska, { x, 100 + strona * p.trafia })) << p.skala;
            EXPECT_FALSE(s.obszary.TrafionyKontur(kreska, { x, 100 + strona * p.chybia })) << p.skala;
        }
    }
}

TEST(ObszaryEdytora, NiewidocznyKonturNiePoszerzany)
{
    const Stol s(R"(<Taktikon><Layer><Lines Id="K" Points="0;0,200;0" Pen="Color=00000000;Width=1"/>
        </Layer></Taktikon>)", 1.0f, QPoint(0, 100));
    // With this pen there is no 9-pixel widening: a point 3 px off already misses, where a widened
    // 1-unit pen would reach 5.
    EXPECT_EQ(s.pod({ 100, 100 }), "K"); // the thin band along the outline
    EXPECT_EQ(s.pod({ 100, 103 }), "");
}

TEST(ObszaryEdytora, UkryteZablokowaneICzlonkowieGrupyNigdyNieWybierani)
{
    Stol s("<Taktikon><Layer Visible=\"0\">" + prostokat("ukryty", 0, 0) + "</Layer><Layer Blocked=\"1\">"
           + prostokat("zablokowany", 20, 0) + "</Layer><Layer>" + prostokat("ukrytyObiekt", 80, 0, 10, "Visible=\"0\"")
           + "<Group Id=\"G\">" + prostokat("g1", 40, 0) + prostokat("g2", 60, 0)
           + "</Group></Layer></Taktikon>");
    // Probes at x = 5, 25, 45, 65 and 85 fall on the squares in the hidden layer, the blocked
    // layer, g1, g2 and the hidden object. Both group members answer as G.
    const QString oczekiwane[] = { "", "", "G", "G", "" };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.pod({ 5 + 20 * i, 5 }), oczekiwane[i]) << i;
    // The hidden and blocked objects get no area at all; the group is the single entry.
    ASSERT_EQ(s.obszary.Obszary().size(), 1u);

    // Inside the entered group its members are the objects.
    s.obszary.BudujListeObszarow(s.element("G"));
    EXPECT_EQ(s.pod({ 45, 5 }), "g1");
    EXPECT_EQ(s.pod({ 65, 5 }), "g2");
    EXPECT_EQ(s.obszary.Obszary().size(), 2u);
}

TEST(ObszaryEdytora, PrzesunietyObiektTrafianyWNowymMiejscuPoOdswiezeniu)
{
    // Covers both ways to refresh after A's points change: OdswiezObszar on the element alone, or
    // selecting it and calling GenerujAktualne.
    for (bool przezZaznaczenie : { false, true }) {
        Stol s("<Taktikon><Layer>" + prostokat("A", 0, 0) + prostokat("B", 200, 0) + "</Layer></Taktikon>");
        QDomElement a = s.element("A").toElement();
        a.setAttribute("Points", "100;100,110;100,110;110,100;110");
        if (przezZaznaczenie) {
            s.zaznaczenie.Dodaj(a);
            s.obszary.GenerujAktualne();
        } else {
            // It returns true here because A already has an area in the list.
            EXPECT_TRUE(s.obszary.OdswiezObszar(a));
        }
        EXPECT_EQ(s.pod({ 105, 105 }), "A") << przezZaznaczenie;
        EXPECT_EQ(s.pod({ 5, 5 }), "") << przezZaznaczenie;
        EXPECT_EQ(s.pod({ 205, 5 }), "B") << przezZaznaczenie;
        // Refreshing replaces A's area instead of adding one.
        EXPECT_EQ(s.obszary.Obszary().size(), 2u);
    }
}

TEST(ObszaryEdytora, DodanyObszarIGranice)
{
    Stol s("<Taktikon><Layer Id=\"L\">" + prostokat("A", 0, 0) + "</Layer></Taktikon>");
    QDomElement nowy = s.dokument.createElement("Lines");
    nowy.setAttribute("Id", "N");
    nowy.setAttribute("Points", "0;0,30;0,30;30,0;30");
    nowy.setAttribute("Closed", "1");
    nowy.setAttribute("Fill", "00FF00FF");
    s.element("L").appendChild(nowy);
    // The new element was appended after the list was built, so nothing picks it yet. Its bounds
    // are an empty rectangle, and OdswiezObszar reports false because it has no area to refresh.
    EXPECT_EQ(s.pod({ 20, 20 }), "");
    EXPECT_EQ(s.obszary.GraniceElementu(nowy), TGPRectF {});
    EXPECT_FALSE(s.obszary.OdswiezObszar(nowy));

    s.obszary.DodajObszar(nowy);
    EXPECT_EQ(s.pod({ 20, 20 }), "N");
    // The added area goes on top, so it wins over A where they overlap.
    EXPECT_EQ(s.pod({ 5, 5 }), "N"); // on top of A now
    const TGPRectF g = s.obszary.GraniceElementu(s.element("A"));
    // The region reaches half the 1-unit pen beyond the corners.
    EXPECT_NEAR(g.X, -0.5f, 0.01f);
    EXPECT_NEAR(g.Width, 11.0f, 0.01f);
}

// A moved selection's areas are moved, not recomputed: the same as new ones.
TEST(ObszaryEdytora, PrzesunieteObszaryZgodneZPrzebudowanymi)
{
    Stol s("<Taktikon><Guides/><Layer Id=\"L\">" + prostokat("A", 0, 0, 100) + prostokat("B", 200, 0, 50)
           + "<Lines Id=\"C\" Points=\"0;300,80;340\" Pen=\"Color=000000FF;Width=6\"/></Layer></Taktikon>");
    s.zaznaczenie.Dodaj(s.element("A"));
    s.zaznaczenie.Dodaj(s.element("C"));
    // The document is moved first, then the areas are shifted by the same offset. The comparison
    // below expects GraniceAktualnych to follow the order of the selection list.
    for (const QDomNode& w : s.zaznaczenie.Lista())
        TPrzesuniecieElementow::PrzesunElement(w, 30.0f, -12.5f);
    s.obszary.PrzesunAktualne(30.0f, -12.5f);
    const std::vector<TGPRectF> przesuniete = s.obszary.GraniceAktualnych();
    ASSERT_EQ(przesuniete.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const TGPRectF nowe = TFunGDI::MakeArea(s.zaznaczenie.Lista()[qsizetype(i)]).Bounds;
        EXPECT_NEAR(przesuniete[i].X, nowe.X, 1e-3);
        EXPECT_NEAR(przesuniete[i].Y, nowe.Y, 1e-3);
        EXPECT_NEAR(przesuniete[i].Width, nowe.Width, 1e-3);
        EXPECT_NEAR(przesuniete[i].Height, nowe.Height, 1e-3);
    }
    // A now spans 30..130 by -12.5..87.5, so (125, 40) hits it and (5, 5), its old corner, misses.
    EXPECT_EQ(s.pod({ 125, 40 }), "A");
    EXPECT_EQ(s.pod({ 5, 5 }), "");
    EXPECT_EQ(s.pod({ 225, 25 }), "B"); // not selected, not moved
    EXPECT_EQ(s.pod({ 70, 307 }), "C"); // the stroke from (30, 287.5) to (110, 327.5)
}

// Grouping reuses the objects' areas and ungrouping gives them back; the
// kept member areas follow the group when it is moved or recomputed.
TEST(ObszaryEdytora, CzlonkowieGrupyOddawaniPoRozgrupowaniu)
{
    for (bool przesuniecie : { false, true }) {
        Stol s("<Taktikon><Layer Id=\"L\">" + prostokat("A", 0, 0) + prostokat("B", 50, 0) + prostokat("C", 100, 0)
               + "</Layer></Taktikon>");
        const QDomElement root = s.dokument.documentElement();
        QDomElement warstwa = s.element("L").toElement();
        QDomElement grupa = s.dokument.createElement("Group");
        grupa.setAttribute("Id", "G");
        warstwa.appendChild(grupa);
        // A and B move into G. Reconciling leaves two areas, G and C, and G's bounds equal those
        // made fresh.
        TFunXML::MoveNodesInto({ s.element("A"), s.element("B") }, grupa);
        s.obszary.UzgodnijListeObszarow(root);
        ASSERT_EQ(s.obszary.Obszary().size(), 2u);
        EXPECT_EQ(s.obszary.GraniceElementu(grupa), TFunGDI::MakeArea(grupa).Bounds);
        EXPECT_EQ(s.pod({ 55, 5 }), "G");

        // The group goes 200 down: its area moved, or remade after its
        // members changed.
        s.zaznaczenie.Dodaj(grupa);
        // The document is moved first. Then either the selected areas are shifted by the same
        // offset, or they are regenerated.
        TPrzesuniecieElementow::PrzesunElement(grupa, 0.0f, 200.0f);
        if (przesuniecie)
            s.obszary.PrzesunAktualne(0.0f, 200.0f);
        else
            s.obszary.GenerujAktualne();
        // Clearing the selection shows that the pick below does not depend on G being selected.
        s.zaznaczenie.Wyczysc();
        EXPECT_EQ(s.pod({ 55, 205 }), "G") << przesuniecie;

        // Ungroups by hand: each child goes back to the layer, then the empty group is removed
        // before the list is reconciled.
        while (!grupa.firstChild().isNull())
            warstwa.appendChild(grupa.firstChild());
        warstwa.removeChild(grupa);
        s.obszary.UzgodnijListeObszarow(root);
        ASSERT_EQ(s.obszary.Obszary().size(), 3u);
        // A and B are found 200 lower, where the group took them; C never moved.
        EXPECT_EQ(s.pod({ 5, 205 }), "A") << przesuniecie;
        EXPECT_EQ(s.pod({ 55, 205 }), "B") << przesuniecie;
        EXPECT_EQ(s.pod({ 5, 5 }), "") << przesuniecie;
        EXPECT_EQ(s.pod({ 105, 5 }), "C") << przesuniecie;
        // The member areas handed back match MakeArea of the moved elements, so they followed the
        // group in both branches.
        for (const char* id : { "A", "B" }) {
            const TGPRectF kept = s.obszary.GraniceElementu(s.element(id));
            const TGPRectF made = TFunGDI::MakeArea(s.element(id)).Bounds;
            EXPECT_NEAR(kept.X, made.X, 1e-3) << id;
            EXPECT_NEAR(kept.Y, made.Y, 1e-3) << id;
            EXPECT_NEAR(kept.Width, made.Width, 1e-3) << id;
            EXPECT_NEAR(kept.Height, made.Height, 1e-3) << id;
        }
    }
}

} // namespace
