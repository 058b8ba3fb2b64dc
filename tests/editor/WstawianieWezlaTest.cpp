// Where a double click on an outline inserts a node, on straight segments
// and on the pieces of a smooth curve.
#include "editor/WstawianieWezla.h"

#include <gtest/gtest.h>

#include <optional>

using WstawianieWezla::TWstawienie;

namespace {

const std::vector<TGPPointF> trzy { { 0, 0 }, { 100, 0 }, { 100, 100 } };

struct Przypadek {
    const char* opis;
    std::vector<TGPPointF> punkty;
    bool zamkniety;
    TGPPointF klik;
    std::optional<int> indeks; // none: nothing inserted
    TGPPointF punkt {};        // the point inserted on straight segments
};

} // namespace

TEST(WstawianieWezla, KrzywaWstawiaKlikniecieTylkoGdyKawalekTrafiony)
{
    const Przypadek przypadki[] = {
        { "first point of the open curve", trzy, false, { 0, 0 }, 1 },
        { "last point of the open curve", trzy, false, { 100, 100 }, 2 },
        { "far outside", trzy, false, { 300, 300 }, std::nullopt },
        // Open: nothing runs from the last point back to the first.
        { "where the closing piece would run", trzy, false, { 40, 60 }, std::nullopt },
        { "two points cannot close", { { 0, 0 }, { 100, 0 } }, true, { 50, 0 }, std::nullopt },
        { "one point has no piece", { { 0, 0 } }, false, { 0, 0 }, std::nullopt },
    };
    for (const Przypadek& p : przypadki) {
        const auto w = WstawianieWezla::NaKrzywej(p.punkty, p.zamkniety, p.klik, 3.0f);
        ASSERT_EQ(w.has_value(), p.indeks.has_value()) << p.opis;
        if (!w)
            continue;
        EXPECT_EQ(w->Indeks, *p.indeks) << p.opis;
        EXPECT_EQ(w->Punkt.X, p.klik.X) << "the click itself";
        EXPECT_EQ(w->Punkt.Y, p.klik.Y);
    }
}

TEST(WstawianieWezla, OdcinkiWstawiajaRzutKlikniecia)
{
    const Przypadek przypadki[] = {
        { "first segment", trzy, false, { 50, 2 }, 1, { 50, 0 } },
        { "second segment", trzy, false, { 98, 50 }, 2, { 100, 50 } },
        { "closing segment appends", trzy, true, { 52, 48 }, 3, { 50, 50 } },
        { "open: no closing segment", trzy, false, { 52, 48 }, std::nullopt },
        { "beyond the tolerance", trzy, false, { 50, 4 }, std::nullopt },
        // Within the tolerance of the corner (100,0) but past the end of both
        // segments meeting there: a node here would duplicate the corner.
        { "just past a corner", trzy, false, { 102, -2 }, std::nullopt },
        { "just before the first point", trzy, false, { -2, 1 }, std::nullopt },
    };
    for (const Przypadek& p : przypadki) {
        const auto w = WstawianieWezla::NaOdcinkach(p.punkty, p.zamkniety, p.klik, 3.0f);
        ASSERT_EQ(w.has_value(), p.indeks.has_value()) << p.opis;
        if (w) {
            EXPECT_EQ(w->Indeks, *p.indeks) << p.opis;
            EXPECT_NEAR(w->Punkt.X, p.punkt.X, 1e-4) << p.opis << ": the projection of the click";
            EXPECT_NEAR(w->Punkt.Y, p.punkt.Y, 1e-4) << p.opis;
        }
    }
}
