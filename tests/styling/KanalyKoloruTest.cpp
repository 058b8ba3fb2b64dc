// The colour arithmetic of the colour editors: HSV with truncation, the
// strip and marker mapping, the keys of a focused row and where the colour
// window opens.
#include "shared/Kodeki.h"
#include "styling/Form_Kolor.h"
#include "styling/KanalyKoloru.h"

#include <gtest/gtest.h>

using namespace KanalyKoloru;

namespace {

QString Tekst(Colour kolor)
{
    return TDMKodeki::ColorToStr(kolor, true);
}

} // namespace

TEST(KanalyKoloru, HsvDoRgbObcina)
{
    struct Przypadek {
        int h, s, v;
        const char* kolor; // RRGGBBAA at alpha FF
    };
    const Przypadek przypadki[] = {
        { 0, 100, 100, "FF0000FF" },   { 360, 100, 100, "FF0000FF" }, // hue 360 is hue 0
        { 120, 100, 100, "00FF00FF" }, { 240, 100, 50, "00007FFF" },  // 127.5 truncated
        { 300, 100, 100, "FF00FFFF" }, { 30, 100, 100, "FF7F00FF" },  // 127.5 again
        { 200, 0, 50, "7F7F7FFF" },    { 0, 0, 0, "000000FF" },
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(Tekst(KolorHsv(255, p.h, p.s, p.v)), p.kolor) << p.h << "/" << p.s << "/" << p.v;
}

TEST(KanalyKoloru, RgbDoHsv)
{
    struct Przypadek {
        int r, g, b;
        int h, s, v; // truncated
    };
    const Przypadek przypadki[] = {
        { 128, 128, 128, 0, 0, 50 }, // grey: no saturation, no hue
        { 0, 0, 0, 0, 0, 0 },         { 255, 0, 0, 0, 100, 100 },   { 255, 0, 255, 300, 100, 100 },
        { 0, 0, 255, 240, 100, 100 }, { 127, 0, 127, 300, 100, 49 }, { 255, 0, 1, 359, 100, 100 },
    };
    for (const Przypadek& p : przypadki) {
        const THsvF hsv = RgbToHsv(float(p.r), float(p.g), float(p.b));
        EXPECT_EQ(int(hsv.H), p.h) << p.r << "," << p.g << "," << p.b;
        EXPECT_EQ(int(hsv.S), p.s) << p.r << "," << p.g << "," << p.b;
        EXPECT_EQ(int(hsv.V), p.v) << p.r << "," << p.g << "," << p.b;
    }
}

TEST(KanalyKoloru, PasekIZnacznik)
{
    // A press at x on a strip of width 130 (x - 1) * max / 127.
    EXPECT_EQ(WartoscZPaska(1, 130, 255), 0);
    EXPECT_EQ(WartoscZPaska(128, 130, 255), 255);
    EXPECT_EQ(WartoscZPaska(64, 130, 360), 178);
    // The marker's left edge: (width - 2) * value / max + strip left.
    EXPECT_EQ(PolozenieZnacznika(130, 0, 255, 40), 40);
    EXPECT_EQ(PolozenieZnacznika(130, 255, 255, 40), 168);
    EXPECT_EQ(PolozenieZnacznika(130, 50, 100, 40), 104);
}

TEST(KanalyKoloru, KlawiszeWiersza)
{
    TKanalKoloru h = Tabela()[size_t(Indeks(u'H'))];
    TKanalKoloru a = Tabela()[size_t(Indeks(u'A'))];
    struct Przypadek {
        TKanalKoloru kanal;
        int wartosc;
        int klawisz;
        int wynik;
    };
    const Przypadek przypadki[] = {
        { h, 340, Qt::Key_PageUp, 360 }, // 385 clamped
        { h, 340, Qt::Key_End, 360 },      { h, 340, Qt::Key_Home, 0 },     { h, 20, Qt::Key_PageDown, 0 },
        { a, 100, Qt::Key_Plus, 101 },     { a, 100, Qt::Key_Minus, 99 },   { a, 255, Qt::Key_Plus, 255 },
        { a, 100, Qt::Key_PageUp, 132 },   { a, 100, Qt::Key_Left, 100 },
    };
    for (Przypadek p : przypadki) {
        p.kanal.Wartosc = p.wartosc;
        EXPECT_EQ(WartoscPoKlawiszu(p.kanal, p.klawisz), p.wynik)
            << p.kanal.Litera.toLatin1() << " " << p.wartosc << " key " << p.klawisz;
    }
}

TEST(KanalyKoloru, Tabela)
{
    const auto tabela = Tabela();
    struct Oczekiwany {
        char litera;
        int maksimum, strona;
    };
    const Oczekiwany oczekiwane[] = { { 'A', 255, 32 }, { 'R', 255, 32 }, { 'G', 255, 32 }, { 'B', 255, 32 },
                                      { 'H', 360, 45 }, { 'S', 100, 10 }, { 'V', 100, 10 } };
    for (const Oczekiwany& o : oczekiwane) {
        const int i = Indeks(QLatin1Char(o.litera));
        ASSERT_GE(i, 0) << o.litera;
        EXPECT_EQ(tabela[size_t(i)].Litera, QLatin1Char(o.litera));
        EXPECT_EQ(tabela[size_t(i)].Minimum, 0) << o.litera;
        EXPECT_EQ(tabela[size_t(i)].Maksimum, o.maksimum) << o.litera;
        EXPECT_EQ(tabela[size_t(i)].Strona, o.strona) << o.litera;
    }
    EXPECT_EQ(Indeks(u'X'), -1);
}

// The window opens below its button and stays 2 pixels inside the work
// area; with no room below it opens above the button.
TEST(KanalyKoloru, PolozenieOknaKoloru)
{
    const QRect obszar(0, 0, 1000, 800);
    const QSize rozmiar(300, 200);
    struct Przypadek {
        QRect kotwica;
        QPoint polozenie;
    };
    const Przypadek przypadki[] = {
        { QRect(100, 100, 30, 20), QPoint(100, 120) }, // room everywhere: below, left-aligned
        { QRect(900, 100, 30, 20), QPoint(698, 120) }, // right edge: 1000 - 300 - 2
        { QRect(698, 100, 30, 20), QPoint(698, 120) }, // just fits
        { QRect(699, 100, 30, 20), QPoint(698, 120) },
        { QRect(100, 700, 30, 20), QPoint(100, 500) }, // bottom: above the button
        { QRect(100, 578, 30, 20), QPoint(100, 598) }, // 598 + 200 = 798: just fits below
        { QRect(100, 579, 30, 20), QPoint(100, 379) },
        { QRect(950, 760, 30, 20), QPoint(698, 560) }, // the corner
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(TForm_Kolor::Polozenie(p.kotwica, rozmiar, obszar), p.polozenie)
            << p.kotwica.x() << "," << p.kotwica.y();
}
