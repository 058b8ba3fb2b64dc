/*
 * Tests TPrzyciaganie, which gathers snap candidates from visible, unselected objects, the grid
 * and guide crossings, then moves a point onto the nearest candidate within a radius taken from
 * the view. Stol owns the document, view, options, selection and grid the snapper was given, so a
 * test changes those members and then calls buduj or PrzebudujDlaWidoku before snapping. The
 * marker of the snapped point, axis locks, mouse pixels mapped through the view, and finding,
 * removing and creating guides are checked as well.
 */
#include "editor/Przyciaganie.h"

#include "support/TestSupport.h"
#include "document/FunXML.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using taktikon::test::rysunek;

namespace {

// The drag threshold in screen pixels; snapping reaches two of them and guide picking half of one.
constexpr int Prog = 4;

// Snapping over a document with a drag threshold of 4 pixels.
struct Stol {
    explicit Stol(const QByteArray& xml, float skala = 1.0f, QPoint przesuniecie = {}, QSize rozmiar = { 800, 600 })
        : dokument(rysunek(xml))
    {
        widok.UstawRozmiar(rozmiar);
        widok.Ustaw(skala, przesuniecie);
        // Grid step of 10 units; at zoom 0.2 the grid test expects it widened by GridMajorEvery to
        // 50.
        siatka.GridStepX = siatka.GridStepY = 10;
        siatka.GridMajorEvery = 5;
        przyciaganie.UstawSiatke(&siatka);
    }
    QDomElement korzen() const { return dokument.documentElement(); }
    void buduj(const TDodatkowePunkty& dodatkowe = {}) { przyciaganie.BudujPunktyPrzyciagania(korzen(), dodatkowe); }
    std::vector<TGPPointF> punkty() const
    {
        std::vector<TGPPointF> wynik;
        for (const auto& p : przyciaganie.PunktyPrzyciagania())
            wynik.push_back(*p);
        return wynik;
    }
    TGPPointF przyciagnij(TGPPointF p, Qt::KeyboardModifiers m = {})
    {
        return przyciaganie.Przyciagnij(p, false, false, m).Punkt;
    }

    QDomDocument dokument;
    TWidok widok;
    TOpcjeEdytora opcje { .SnapDoPunktow = true };
    TZaznaczenie zaznaczenie;
    TDMSiatka siatka;
    TPrzyciaganie przyciaganie { widok, opcje, zaznaczenie, Prog };
};

// One layer with a Text per position, Ids T0, T1 and so on, so document order is the order of the
// list.
QByteArray teksty(std::initializer_list<const char*> pozycje)
{
    QByteArray xml = "<Taktikon><Guides/><Layer>";
    int i = 0;
    for (const char* pos : pozycje)
        xml += QStringLiteral(R"(<Text Id="T%1" Pos="%2" Text="x"/>)").arg(i++).arg(pos).toUtf8();
    return xml + "</Layer></Taktikon>";
}

TEST(Przyciaganie, PromienToDwaProgiPrzeciaganiaNaEkranie)
{
    struct Przypadek {
        float skala;
        float x;
        bool przyciaga;
    };
    // At zoom 1 the radius is 8 units, so 7.9 snaps and exactly 8 does not; at zoom 4 it is 2
    // units, so 1.9 snaps and 2 does not: the distance must be strictly less.
    const Przypadek przypadki[] = { { 1, 7.9f, true }, { 1, 8, false }, { 4, 1.9f, true }, { 4, 2, false } };
    for (const Przypadek& p : przypadki) {
        Stol s(teksty({ "0;0" }), p.skala);
        s.buduj();
        EXPECT_FLOAT_EQ(s.przyciaganie.Promien(), 8.0f / p.skala);
        const TGPPointF wynik = s.przyciagnij({ p.x, 0 });
        EXPECT_EQ(wynik, (p.przyciaga ? TGPPointF { 0, 0 } : TGPPointF { p.x, 0 })) << p.skala << " " << p.x;
        EXPECT_EQ(s.przyciaganie.PunktPrzyciagniety() != nullptr, p.przyciaga);
    }
}

TEST(Przyciaganie, WygrywaNajblizszyAZRownychPierwszy)
{
    struct Przypadek {
        const char* pierwszy;
        const char* drugi;
        TGPPointF oczekiwany;
    };
    // From 0 both -3 and 3 lie 3 away, and whichever is listed first wins; 3 beats -5 in either
    // order.
    const Przypadek przypadki[] = { { "-3;0", "3;0", { -3, 0 } }, { "3;0", "-3;0", { 3, 0 } },
                                    { "-5;0", "3;0", { 3, 0 } }, { "3;0", "-5;0", { 3, 0 } } };
    for (const Przypadek& p : przypadki) {
        Stol s(teksty({ p.pierwszy, p.drugi }));
        s.buduj();
        EXPECT_EQ(s.przyciagnij({ 0, 0 }), p.oczekiwany) << p.pierwszy << " " << p.drugi;
    }
}

TEST(Przyciaganie, AltWylaczaPrzyciaganieIChowaZnacznik)
{
    Stol s(teksty({ "0;0" }));
    s.buduj();
    EXPECT_TRUE(s.przyciaganie.Przyciagnij({ 1, 1 }, false, false, {}).ZnacznikZmieniony);
    const TPrzyciagniecie z = s.przyciaganie.Przyciagnij({ 1.123456f, 1 }, false, false, Qt::AltModifier);
    EXPECT_EQ(z.Punkt, (TGPPointF { 1.1235f, 1 })); // still rounded to 4 decimals
    EXPECT_TRUE(z.ZnacznikZmieniony);
    EXPECT_EQ(s.przyciaganie.PunktPrzyciagniety(), nullptr);
}

TEST(Przyciaganie, ZnacznikZmieniaSieTylkoZKandydatem)
{
    Stol s(teksty({ "0;0" }));
    s.buduj();
    EXPECT_FALSE(s.przyciaganie.UkryjZnacznik());
    EXPECT_TRUE(s.przyciaganie.Przyciagnij({ 1, 0 }, false, false, {}).ZnacznikZmieniony);
    EXPECT_FALSE(s.przyciaganie.Przyciagnij({ 2, 0 }, false, false, {}).ZnacznikZmieniony);
    ASSERT_NE(s.przyciaganie.PunktPrzyciagniety(), nullptr);
    EXPECT_EQ(*s.przyciaganie.PunktPrzyciagniety(), (TGPPointF { 0, 0 }));
    EXPECT_TRUE(s.przyciaganie.UkryjZnacznik());
    EXPECT_TRUE(s.przyciaganie.Przyciagnij({ 1, 0 }, false, false, {}).ZnacznikZmieniony);
    // Moving out of reach after a snap also counts as a change, as the marker has to go.
    EXPECT_TRUE(s.przyciaganie.Przyciagnij({ 100, 0 }, false, false, {}).ZnacznikZmieniony);
}

// Ctrl during a vertical move zeroes the x offset: only y snaps, and the
// chosen candidate takes the moved point's x until the next rebuild.
TEST(Przyciaganie, BlokadaOsiZachowujeZablokowanaWspolrzedna)
{
    struct Przypadek {
        bool blokadaX;
        bool blokadaY;
        TGPPointF oczekiwany;
    };
    // With x locked, (12, 19) keeps x 12 and snaps y to 20; with y locked it keeps y 19 and snaps
    // x to 10.
    const Przypadek przypadki[] = { { true, false, { 12, 20 } }, { false, true, { 10, 19 } } };
    for (const Przypadek& p : przypadki) {
        Stol s(teksty({ "10;20" }));
        s.buduj();
        EXPECT_EQ(s.przyciaganie.Przyciagnij({ 12, 19 }, p.blokadaX, p.blokadaY, {}).Punkt, p.oczekiwany);
        EXPECT_EQ(s.punkty().at(0), p.oczekiwany);
    }
}

TEST(Przyciaganie, PrzyciaganieMyszyPrzechodziPrzezWidok)
{
    // Zoom 2 with the origin at pixel (10, 20): pixel (x, y) is the drawing point ((x - 10) / 2,
    // (y - 20) / 2), and the radius is 8 / 2 = 4 units.
    Stol s(teksty({ "100;50" }), 2.0f, QPoint(10, 20));
    s.buduj();
    // Pixel (212, 118) is (101, 49), about 1.41 from (100, 50), so it snaps.
    EXPECT_EQ(s.przyciaganie.PrzyciagnijMysz({ 212, 118 }, {}).Punkt, (TGPPointF { 100, 50 }));
    // Pixel (230, 118) is (110, 49), 10 away, so the mapped point comes back as it is.
    EXPECT_EQ(s.przyciaganie.PrzyciagnijMysz({ 230, 118 }, {}).Punkt, (TGPPointF { 110, 49 }));
}

TEST(Przyciaganie, ZamknietyKwadratDajeSrodekBokuZamykajacego)
{
    const std::vector<TGPPointF> rogi { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    const std::vector<TGPPointF> srodki { { 5, 0 }, { 10, 5 }, { 5, 10 }, { 0, 5 } };
    for (bool zamkniety : { true, false }) {
        Stol s(QStringLiteral(R"(<Taktikon><Layer><Lines Points="0;0,10;0,10;10,0;10" Closed="%1"/>
            </Layer></Taktikon>)").arg(int(zamkniety)).toUtf8());
        s.buduj();
        std::vector<TGPPointF> oczekiwane = rogi;
        // Corners come first, then side midpoints; the open polyline lacks the midpoint of the
        // closing side from (0, 10) to (0, 0).
        oczekiwane.insert(oczekiwane.end(), srodki.begin(), srodki.end() - (zamkniety ? 0 : 1));
        EXPECT_EQ(s.punkty(), oczekiwane) << zamkniety;
    }
}

TEST(Przyciaganie, ZaznaczoneIUkryteObiektyNieDajaPunktow)
{
    Stol s(R"(<Taktikon><Layer><Text Id="wybrany" Pos="1;1"/><Text Pos="2;2" Visible="0"/>
        <Layer Visible="0"><Text Pos="3;3"/></Layer><Text Pos="4;4"/></Layer></Taktikon>)");
    // The selected Text, the one with Visible 0 and the one inside the hidden inner layer give
    // nothing, so only (4, 4) remains.
    s.zaznaczenie.Dodaj(TFunXML::FindById(s.korzen(), "wybrany"));
    s.buduj();
    EXPECT_EQ(s.punkty(), (std::vector<TGPPointF> { { 4, 4 } }));
}

TEST(Przyciaganie, TrzyProwadniceZDwiemaRownoleglymiPrzecinajaSieKazdaDwukrotnie)
{
    Stol s(R"(<Taktikon><Guides><Guide Pos="0;0" Angle="0"/><Guide Pos="0;10" Angle="0"/>
        <Guide Pos="5;0" Angle="90"/></Guides></Taktikon>)");
    s.opcje = { .SnapDoLPomoc = true };
    s.buduj();
    const std::vector<TGPPointF> p = s.punkty();
    // The parallel pair never crosses; both crossings of the vertical guide are listed twice,
    // hence 4 entries but 2 distinct points.
    ASSERT_EQ(p.size(), 4u);
    std::set<std::pair<float, float>> rozne;
    for (const TGPPointF& q : p)
        rozne.insert({ q.X, q.Y });
    EXPECT_EQ(rozne, (std::set<std::pair<float, float>> { { 5, 0 }, { 5, 10 } }));
}

// Steps 10 x 10 are 2 pixels at zoom 0.2; times 5 they are 10 pixels.
TEST(Przyciaganie, OdstepSiatkiRosnieDoDziesieciuPikseli)
{
    struct Przypadek {
        QPoint przesuniecie;
        TGPPointF pierwszy;
    };
    // With origin (-135, 35) pixel (0, 0) is the drawing point (135 / 0.2, -35 / 0.2) = (675,
    // -175); the expected first point (650, -150) drops the fraction of 675 / 50 = 13.5 and of
    // -175 / 50 = -3.5.
    const Przypadek przypadki[] = { { { 0, 0 }, { 0, 0 } }, { { -135, 35 }, { 650, -150 } } };
    for (const Przypadek& p : przypadki) {
        Stol s("<Taktikon/>", 0.2f, p.przesuniecie, QSize(200, 100));
        s.opcje = { .SnapDoSiatki = true };
        s.buduj();
        const std::vector<TGPPointF> q = s.punkty();
        ASSERT_EQ(q.size(), 200u); // 1000 x 500 drawing units, 20 columns of 10
        EXPECT_EQ(q[0], p.pierwszy);
        // Points run down each column first: 500 / 50 = 10 rows per column, so index 10 starts the
        // next column.
        EXPECT_EQ(q[1], (TGPPointF { p.pierwszy.X, p.pierwszy.Y + 50 }));
        EXPECT_EQ(q[10], (TGPPointF { p.pierwszy.X + 50, p.pierwszy.Y }));
    }
}

TEST(Przyciaganie, ZrodlaPoKoleiAPunktyOperacjiNaKoncu)
{
    Stol s(R"(<Taktikon><Guides><Guide Pos="0;3" Angle="0"/><Guide Pos="3;0" Angle="90"/></Guides>
        <Layer><Text Pos="1;1"/></Layer></Taktikon>)", 1.0f, {}, QSize(20, 20));
    s.opcje = { .SnapDoPunktow = true, .SnapDoSiatki = true, .SnapDoLPomoc = true };
    s.buduj({ .PierwszyPunktTworzonego = TGPPointF { 7, 7 }, .PunktOdniesienia = TGPPointF { 9, 9 } });
    // The 20 x 20 pixel view at zoom 1 holds a 2 x 2 grid of step 10; the two guides cross once,
    // at (3, 3), listed twice.
    const std::vector<TGPPointF> oczekiwane { { 1, 1 },  { 0, 0 }, { 0, 10 }, { 10, 0 }, { 10, 10 },
                                              { 3, 3 },  { 3, 3 }, { 7, 7 },  { 9, 9 } };
    EXPECT_EQ(s.punkty(), oczekiwane);

    s.opcje = {};
    s.buduj();
    EXPECT_TRUE(s.punkty().empty());
}

TEST(Przyciaganie, PrzebudowaDlaWidokuZachowujePunktyObiektowIOdnawiaSiatke)
{
    Stol s(R"(<Taktikon><Layer><Text Id="T" Pos="1;1"/></Layer></Taktikon>)", 1.0f, {}, QSize(10, 10));
    s.opcje = { .SnapDoPunktow = true, .SnapDoSiatki = true };
    s.buduj();
    s.przyciaganie.Przyciagnij({ 2, 2 }, true, false, {}); // the lock moves the entry to x 2
    s.widok.Ustaw(1.0f, QPoint(-10, 0));
    // The origin at pixel (-10, 0) shows drawing x 10 to 20, so the grid point becomes (10, 0);
    // the object point is back at (1, 1), not the locked (2, 1), and the new reference point comes
    // last.
    s.przyciaganie.PrzebudujDlaWidoku(s.korzen(), { .PunktOdniesienia = TGPPointF { 5, 5 } });
    EXPECT_EQ(s.punkty(), (std::vector<TGPPointF> { { 1, 1 }, { 10, 0 }, { 5, 5 } }));
    EXPECT_EQ(s.przyciaganie.PunktPrzyciagniety(), nullptr);

    // A changed selection or option collects the objects again.
    s.zaznaczenie.Dodaj(TFunXML::FindById(s.korzen(), "T"));
    // Called without extra points, the earlier reference point is dropped too.
    s.przyciaganie.PrzebudujDlaWidoku(s.korzen());
    EXPECT_EQ(s.punkty(), (std::vector<TGPPointF> { { 10, 0 } }));
    s.zaznaczenie.Wyczysc();
    s.przyciaganie.PrzebudujDlaWidoku(s.korzen());
    EXPECT_EQ(s.punkty(), (std::vector<TGPPointF> { { 1, 1 }, { 10, 0 } }));
    s.opcje.SnapDoPunktow = false;
    s.przyciaganie.PrzebudujDlaWidoku(s.korzen());
    EXPECT_EQ(s.punkty(), (std::vector<TGPPointF> { { 10, 0 } }));
}

TEST(Przyciaganie, PrzebudowaICzyszczenieZapominajaZnacznik)
{
    Stol s(teksty({ "0;0" }));
    s.buduj();
    s.przyciagnij({ 1, 1 });
    s.buduj();
    EXPECT_EQ(s.przyciaganie.PunktPrzyciagniety(), nullptr);
    s.przyciagnij({ 1, 1 });
    s.przyciaganie.Wyczysc();
    EXPECT_EQ(s.przyciaganie.PunktPrzyciagniety(), nullptr);
    // Wyczysc drops the candidates as well, so (1, 1) comes back unchanged.
    EXPECT_EQ(s.przyciagnij({ 1, 1 }), (TGPPointF { 1, 1 }));
}

TEST(ProwadniceEdytora, WskazanieZnajdujeOstatniaProwadniceWPolowieProgu)
{
    const QByteArray xml = R"(<Taktikon><Guides><Guide Id="H" Pos="0;50" Angle="0"/>
        <Guide Id="V" Pos="100;0" Angle="90"/><Guide Id="D" Pos="-100000;300" Angle="0"/>
        <Guide Id="S" Pos="0;400" Angle="45"/></Guides></Taktikon>)";
    struct Przypadek {
        float skala;
        QPoint ekran;
        const char* oczekiwany;
    };
    // A reach of 2 pixels: H at y 50 is hit from 1 pixel away but not from 3; at (100, 50) both H
    // and V lie under the point and V, later in the document, wins.
    const Przypadek przypadki[] = {
        { 1, { 300, 51 }, "H" }, { 1, { 300, 53 }, "" },  { 1, { 99, 200 }, "V" }, { 1, { 100, 50 }, "V" },
        { 2, { 300, 101 }, "H" }, { 2, { 300, 51 }, "" }, // the view scales the guide's point
        { 1, { 400, 300 }, "D" },                         // its point lies far off the canvas
        { 1, { 200, 600 }, "S" }, { 1, { 200, 603 }, "" }, { 1, { 100, 500 }, "S" },
    };
    // S runs from (0, 400) at 45 degrees through (100, 500) and (200, 600); (200, 603) lies 3 / √2
    // ≈ 2.12 pixels from it and misses.
    for (const Przypadek& p : przypadki) {
        Stol s(xml, p.skala);
        EXPECT_EQ(s.przyciaganie.ZnajdzProwadnice(s.korzen(), p.ekran).attribute("Id"), p.oczekiwany)
            << p.skala << " " << p.ekran.x() << "," << p.ekran.y();
    }
}

TEST(ProwadniceEdytora, UsuniecieMowiCzyCosSieZmienilo)
{
    Stol s(R"(<Taktikon><Guides><Guide Pos="0;0"/><Guide Pos="1;1" Angle="90"/></Guides><Layer/></Taktikon>)");
    // True when something was removed; the second call finds nothing left and returns false.
    EXPECT_TRUE(TPrzyciaganie::UsunLiniePomocnicze(s.korzen()));
    EXPECT_FALSE(TPrzyciaganie::WezelProwadnic(s.korzen()).hasChildNodes());
    EXPECT_FALSE(TPrzyciaganie::UsunLiniePomocnicze(s.korzen()));
}

TEST(ProwadniceEdytora, RysunekBezProwadnicDostajeElementDlaPierwszej)
{
    Stol s(R"(<Taktikon><Layer Id="L" XIndex="2"/></Taktikon>)");
    EXPECT_TRUE(TPrzyciaganie::WezelProwadnic(s.korzen()).isNull());
    EXPECT_TRUE(s.przyciaganie.ZnajdzProwadnice(s.korzen(), { 0, 0 }).isNull());
    EXPECT_FALSE(TPrzyciaganie::UsunLiniePomocnicze(s.korzen()));
    s.opcje = { .SnapDoLPomoc = true };
    s.buduj();
    EXPECT_TRUE(s.punkty().empty());

    // Unlike WezelProwadnic, this creates the Guides element when it is missing.
    const QDomElement prowadnice = TPrzyciaganie::WezelProwadnicDlaNowej(s.korzen());
    ASSERT_FALSE(prowadnice.isNull());
    EXPECT_EQ(s.korzen().firstChildElement(), prowadnice); // before the layers
    EXPECT_EQ(TPrzyciaganie::WezelProwadnicDlaNowej(s.korzen()), prowadnice);
    EXPECT_EQ(s.korzen().elementsByTagName("Guides").size(), 1);
    // Inserting it renumbers the layer's XIndex from 2 to 3.
    EXPECT_EQ(TFunXML::FindById(s.korzen(), "L").toElement().attribute("XIndex"), "3");
}

} // namespace
