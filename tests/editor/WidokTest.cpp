/*
 * Tests TWidok, the mapping between screen pixels and drawing units, where screen = drawing ×
 * scale + offset. The tests cover zooming about an anchor pixel within the limits 0.01 and 50, and
 * Dopasuj, which fits bounds enlarged by a margin into the canvas, caps the scale at 2 and centres
 * the drawing. Suma joins optional bounds. The canvas size is set before the scale and offset,
 * since fitting and centring depend on it.
 */
#include "editor/Widok.h"

#include <gtest/gtest.h>

namespace {

TWidok widok(float skala, QPoint przesuniecie, QSize rozmiar = QSize(1000, 600))
{
    TWidok w;
    w.UstawRozmiar(rozmiar);
    w.Ustaw(skala, przesuniecie);
    return w;
}

TEST(Widok, ZaczynaOdPoczatkowegoPowiekszeniaIPoczatkuUkladu)
{
    const TWidok w;
    // Scale 0.2 at offset (0,0) is also what Dopasuj resets to when there is nothing to fit.
    EXPECT_FLOAT_EQ(w.Skala(), 0.2f);
    EXPECT_EQ(w.Przesuniecie(), QPoint(0, 0));
}

TEST(Widok, PrzeliczeniaUwzgledniajaPowiekszenieIPrzesuniecie)
{
    const TWidok w = widok(2.0f, QPoint(100, -50));
    // Screen to drawing inverts the mapping: (300 − 100) / 2 = 100 and (150 + 50) / 2 = 100.
    const TGPPointF p = w.EkranNaRysunek(QPoint(300, 150));
    EXPECT_FLOAT_EQ(p.X, 100.0f);
    EXPECT_FLOAT_EQ(p.Y, 100.0f);
    EXPECT_EQ(w.RysunekNaEkran(TGPPointF { 100.0f, 100.0f }), QPoint(300, 150));
    // A rectangle's corner is mapped as a point and its size only scaled: 10×20 × 2 = 20×40 at the
    // offset (100,−50).
    EXPECT_EQ(w.RysunekNaEkran(TGPRectF { 0, 0, 10, 20 }), QRect(100, -50, 20, 40));
    const TGPRectF r = w.EkranNaRysunek(QRect(100, -50, 20, 40));
    EXPECT_EQ(r, (TGPRectF { 0, 0, 10, 20 }));
    EXPECT_EQ(w.Transformacja().map(QPointF(100, 100)), QPointF(300, 150));
}

TEST(Widok, PowiekszenieZachowujePunktRysunkuPodKotwica)
{
    struct Przypadek {
        int kierunek;
        bool szybko;
        float wspolczynnik;
    };
    // A plain step multiplies the scale by 1.25 or 0.8, a fast step of ±120 doubles or halves it,
    // and direction 0 counts as zooming out.
    const Przypadek przypadki[] = { { 1, false, 1.25f }, { -1, false, 0.8f }, { 120, true, 2.0f },
                                    { -120, true, 0.5f }, { 0, false, 0.8f } };
    for (const Przypadek& p : przypadki) {
        TWidok w = widok(1.0f, QPoint(37, 11));
        const QPoint kotwica(412, 233);
        const TGPPointF przed = w.EkranNaRysunek(kotwica);
        w.Powieksz(kotwica, p.kierunek, p.szybko);
        EXPECT_FLOAT_EQ(w.Skala(), p.wspolczynnik) << p.kierunek;
        const TGPPointF po = w.EkranNaRysunek(kotwica);
        // Offsets are whole pixels: the point stays within one pixel.
        EXPECT_NEAR(po.X, przed.X, 1.0 / w.Skala()) << p.kierunek;
        EXPECT_NEAR(po.Y, przed.Y, 1.0 / w.Skala()) << p.kierunek;
    }
}

TEST(Widok, PowiekszenieZatrzymujeSieNaGranicach)
{
    TWidok w = widok(40.0f, QPoint(0, 0));
    // A fast step from 40 would reach 80 but is clamped to 50, and a further step stays at 50.
    w.Powieksz(QPoint(500, 300), 1, true);
    EXPECT_FLOAT_EQ(w.Skala(), 50.0f);
    w.Powieksz(QPoint(500, 300), 1, false);
    EXPECT_FLOAT_EQ(w.Skala(), 50.0f);

    w = widok(0.015f, QPoint(0, 0));
    // Halving 0.015 gives 0.0075, which is clamped to 0.01. A step at the floor also leaves the
    // offset unchanged.
    w.Powieksz(QPoint(500, 300), -1, true);
    EXPECT_FLOAT_EQ(w.Skala(), 0.01f);
    const QPoint przesuniecie = w.Przesuniecie();
    w.Powieksz(QPoint(500, 300), -1, false);
    EXPECT_FLOAT_EQ(w.Skala(), 0.01f);
    EXPECT_EQ(w.Przesuniecie(), przesuniecie);
}

TEST(Widok, DopasowanieOgraniczaPowiekszenieDoDwochIWysrodkowuje)
{
    TWidok w = widok(1.0f, QPoint(5, 5));
    // 100×50 with margin 1.2 would allow 1000 / 120 ≈ 8.3, capped to 2. The centre (50,25) × 2 =
    // (100,50) gives offset (500 − 100, 300 − 50) = (400,250).
    w.Dopasuj(TGPRectF { 0, 0, 100, 50 }, 1.2f);
    EXPECT_FLOAT_EQ(w.Skala(), 2.0f);
    EXPECT_EQ(w.Przesuniecie(), QPoint(400, 250));
}

TEST(Widok, DopasowanieWysrodkowujeDuzyRysunek)
{
    TWidok w = widok(1.0f, QPoint(0, 0));
    const TGPRectF granice { -500, 1000, 4000, 1000 };
    w.Dopasuj(granice, 1.2f);
    // The width 4000 × 1.2 = 4800 gives 1000 / 4800, which is smaller than the height's 600 / 1200
    // = 0.5, so the width decides.
    EXPECT_NEAR(w.Skala(), 1000.0 / 4800.0, 1e-6);
    const QRect naEkranie = w.RysunekNaEkran(granice);
    EXPECT_NEAR(naEkranie.center().x(), 500, 1);
    EXPECT_NEAR(naEkranie.center().y(), 300, 1);
}

TEST(Widok, DopasowanieNiczegoResetujeWidok)
{
    // Nothing at all, or a negative side; a side of 0 is a flat drawing,
    // fitted below.
    for (const TWidok::TGranice& pusty :
         { TWidok::TGranice {}, TWidok::TGranice { TGPRectF { 10, 10, -1, 50 } },
           TWidok::TGranice { TGPRectF { 10, 10, 50, -1 } } }) {
        // Starting away from the defaults shows that the scale and offset really are reset.
        TWidok w = widok(3.0f, QPoint(70, 80));
        w.Dopasuj(pusty, 1.2f);
        EXPECT_FLOAT_EQ(w.Skala(), 0.2f);
        EXPECT_EQ(w.Przesuniecie(), QPoint(0, 0));
    }
}

TEST(Widok, DopasowaniePlaskichGranicWysrodkowujeJe)
{
    struct Przypadek {
        const char* opis;
        TGPRectF granice;
        float skala;
    };
    // Canvas 1000 x 600, margin 1.2: a 1200-unit line fills 1000 / 1440 of
    // a unit per pixel; a lone point gets the cap of 2.
    const Przypadek przypadki[] = {
        { "horizontal line", { 100, 400, 1200, 0 }, 1000.0f / 1440.0f },
        { "vertical line", { 300, -200, 0, 1200 }, 600.0f / 1440.0f },
        { "single point", { 50, 50, 0, 0 }, 2.0f },
        { "short horizontal line", { 0, 100, 300, 0 }, 2.0f },
    };
    // The short line would allow 1000 / (300 × 1.2) ≈ 2.8 and is capped to 2. A zero side is
    // fitted by its other side, not treated as empty.
    for (const Przypadek& p : przypadki) {
        TWidok w = widok(3.0f, QPoint(70, 80));
        w.Dopasuj(p.granice, 1.2f);
        EXPECT_NEAR(w.Skala(), p.skala, 1e-5) << p.opis;
        const QPoint srodek = w.RysunekNaEkran(
            TGPPointF { p.granice.X + p.granice.Width / 2, p.granice.Y + p.granice.Height / 2 });
        EXPECT_NEAR(srodek.x(), 500, 1) << p.opis;
        EXPECT_NEAR(srodek.y(), 300, 1) << p.opis;
    }
}

TEST(Widok, SumaGranicZachowujePlaskieIPomijaPuste)
{
    using G = TWidok::TGranice;
    const G mapa = TGPRectF { 0, 0, 200, 150 };
    struct Przypadek {
        const char* opis;
        G a, b, suma;
    };
    // Flat bounds still extend the union: the line spans x 300–700 at y 400, so with the map it
    // becomes 0,0,700,400. An absent side is skipped, and two absent sides give none.
    const Przypadek przypadki[] = {
        { "horizontal line and map", TGPRectF { 300, 400, 400, 0 }, mapa, TGPRectF { 0, 0, 700, 400 } },
        { "vertical line and map", TGPRectF { 250, -50, 0, 100 }, mapa, TGPRectF { 0, -50, 250, 200 } },
        { "point and map", TGPRectF { 300, 300, 0, 0 }, mapa, TGPRectF { 0, 0, 300, 300 } },
        { "nothing and map", G {}, mapa, mapa },
        { "line and nothing", TGPRectF { 300, 400, 400, 0 }, G {}, TGPRectF { 300, 400, 400, 0 } },
        { "nothing and nothing", G {}, G {}, G {} },
    };
    for (const Przypadek& p : przypadki) {
        const G suma = TWidok::Suma(p.a, p.b);
        ASSERT_EQ(suma.has_value(), p.suma.has_value()) << p.opis;
        if (suma)
            EXPECT_EQ(*suma, *p.suma) << p.opis;
    }
}

} // namespace
