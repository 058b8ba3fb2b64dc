/*
 * Defines the hatch styles as a table of per-pixel rules indexed by style code and turns them into
 * tile pictures. HatchPixel reduces any coordinate into the tile with mod and asks the style's
 * rule whether that pixel takes the fore colour. HatchPicture runs this over every tile pixel with
 * premultiplied colours. Each rule is a formula, an ordered-dither screen from raster or a '#'
 * drawing from obraz.
 */
#include "shared/GPKreskowanie.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Regula = std::function<bool(int x, int y)>;

int mod(int a, int n)
{
    // C++ % keeps the sign of a, so the added n folds negatives into 0..n-1: mod(-3, 8) is 5,
    // where -3 % 8 is -3.
    return ((a % n) + n) % n;
}

// A picture drawn row by row, '#' for the fore colour.
Regula obraz(std::array<const char*, kBokKreskowania> rows)
{
    // Rows are indexed by y and characters by x; the captured pointers are to string literals,
    // which live for the whole run.
    return [rows](int x, int y) { return rows[size_t(y)][x] == '#'; };
}

// Dot screens: the ordered-dither matrix spreads any number of fore pixels
// evenly, and 32 of 64 gives the fine checkerboard.
Regula raster(int percent)
{
    // The lambda only compares a cell's entry with count, so a larger percent only ever adds fore
    // cells.
    static const int bayer[8][8] = {
        { 0, 32, 8, 40, 2, 34, 10, 42 },   { 48, 16, 56, 24, 50, 18, 58, 26 },
        { 12, 44, 4, 36, 14, 46, 6, 38 },  { 60, 28, 52, 20, 62, 30, 54, 22 },
        { 3, 35, 11, 43, 1, 33, 9, 41 },   { 51, 19, 59, 27, 49, 17, 57, 25 },
        { 15, 47, 7, 39, 13, 45, 5, 37 },  { 63, 31, 55, 23, 61, 29, 53, 21 },
    };
    // Percent of 64 cells, rounded to nearest: 25 gives (1600 + 50) / 100 = 16, so cells whose
    // entry is below 16 take the fore colour; 5 gives 370 / 100 = 3.
    const int count = (percent * 64 + 50) / 100;
    return [count](int x, int y) { return bayer[y][x] < count; };
}

// name is the style's text name; fore says whether tile pixel (x, y) is drawn in the fore colour.
struct Wzor {
    const char* name;
    Regula fore;
};

const std::vector<Wzor>& wzory()
{
    // A style's code is its position here, so inserting or reordering entries renumbers every
    // later style; as a function-local static the table is built once, on first use, with
    // thread-safe initialisation.
    static const std::vector<Wzor> table {
        { "Horizontal", [](int, int y) { return y == 0; } },
        { "Vertical", [](int x, int) { return x == 0; } },
        { "ForwardDiagonal", [](int x, int y) { return x == y; } },
        { "BackwardDiagonal", [](int x, int y) { return x + y == 7; } },
        { "Cross", [](int x, int y) { return x == 0 || y == 0; } },
        { "DiagonalCross", [](int x, int y) { return x == y || x + y == 7; } },
        { "05Percent", raster(5) },
        { "10Percent", raster(10) },
        { "20Percent", raster(20) },
        { "25Percent", raster(25) },
        { "30Percent", raster(30) },
        { "40Percent", raster(40) },
        { "50Percent", raster(50) },
        { "60Percent", raster(60) },
        { "70Percent", raster(70) },
        { "75Percent", raster(75) },
        { "80Percent", raster(80) },
        { "90Percent", raster(90) },
        { "LightDownwardDiagonal", [](int x, int y) { return mod(x - y, 4) == 0; } },
        { "LightUpwardDiagonal", [](int x, int y) { return mod(x + y, 4) == 3; } },
        { "DarkDownwardDiagonal", [](int x, int y) { return mod(x - y, 4) < 2; } },
        { "DarkUpwardDiagonal", [](int x, int y) { return mod(x + y, 4) >= 2; } },
        { "WideDownwardDiagonal", [](int x, int y) { return mod(x - y, 8) < 3; } },
        { "WideUpwardDiagonal", [](int x, int y) { return mod(x + y, 8) >= 5; } },
        { "LightVertical", [](int x, int) { return x % 4 == 0; } },
        { "LightHorizontal", [](int, int y) { return y % 4 == 0; } },
        { "NarrowVertical", [](int x, int) { return x % 2 == 0; } },
        { "NarrowHorizontal", [](int, int y) { return y % 2 == 0; } },
        { "DarkVertical", [](int x, int) { return x % 4 < 2; } },
        { "DarkHorizontal", [](int, int y) { return y % 4 < 2; } },
        { "DashedDownwardDiagonal", [](int x, int y) { return y < 4 && mod(x - y, 4) == 0; } },
        { "DashedUpwardDiagonal", [](int x, int y) { return y < 4 && mod(x + y, 4) == 3; } },
        { "DashedHorizontal", [](int x, int y) { return (y == 0 && x < 4) || (y == 4 && x >= 4); } },
        { "DashedVertical", [](int x, int y) { return (x == 0 && y < 4) || (x == 4 && y >= 4); } },
        { "SmallConfetti", obraz({ "#.......", "....#...", ".#......", "......#.", "...#....", ".......#", "..#.....",
                                   ".....#.." }) },
        { "LargeConfetti", obraz({ "##......", "##...##.", ".....##.", "........", "..##....", "..##..##", "......##",
                                   "........" }) },
        { "ZigZag", [](int x, int y) { return std::min(x, 7 - x) == y % 4; } },
        { "Wave", obraz({ "........", ".##.....", "#..#...#", "....###.", "........", "........", "........",
                          "........" }) },
        { "DiagonalBrick", obraz({ ".......#", "......#.", ".....#..", "....#...", "...##...", "..#..#..", ".#....#.",
                                   "#......#" }) },
        { "HorizontalBrick", obraz({ "########", "#.......", "#.......", "#.......", "########", "....#...", "....#...",
                                     "....#..." }) },
        { "Weave", obraz({ "###.#.#.", "....#.#.", "###.#.#.", "........", "#.#.###.", "#.#.....", "#.#.###.",
                           "........" }) },
        { "Plaid", obraz({ "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "####....", "####....", "####....",
                           "####...." }) },
        { "Divot", obraz({ "........", "..#.....", "...#....", "..#.....", "........", "......#.", ".....#..",
                           "......#." }) },
        { "DottedGrid", [](int x, int y) { return (y == 0 && x % 2 == 0) || (x == 0 && y % 2 == 0); } },
        { "DottedDiamond", [](int x, int y) { return x % 2 == 0 && y % 2 == 0 && (x == y || mod(x + y, 8) == 0); } },
        { "Shingle", obraz({ "##......", "..##....", "....#...", "....#...", "...#.##.", "..#....#", "..#.....",
                             ".#......" }) },
        { "Trellis", [](int x, int y) { return mod(x + y, 8) < 2 || mod(x - y, 8) < 2; } },
        { "Sphere", obraz({ ".##.....", "#.##....", "####....", ".##.....", ".....##.", "....#.##", "....####",
                            ".....##." }) },
        { "SmallGrid", [](int x, int y) { return x % 4 == 0 || y % 4 == 0; } },
        { "SmallCheckerBoard", [](int x, int y) { return (x / 2 + y / 2) % 2 == 0; } },
        { "LargeCheckerBoard", [](int x, int y) { return (x / 4 + y / 4) % 2 == 0; } },
        { "OutlinedDiamond", [](int x, int y) { return x == y || mod(x + y, 8) == 0; } },
        { "SolidDiamond", [](int x, int y) { return std::abs(x - 3) + std::abs(y - 3) <= 3; } },
    };
    return table;
}

} // namespace

bool IsHatchStyle(int style)
{
    // HatchStyleTotal is the only bound checked before indexing the table, so it must not exceed
    // the table's size.
    return style >= 0 && style < HatchStyleTotal;
}

bool HatchPixel(int style, int x, int y)
{
    // Unknown styles give background everywhere; coordinates are reduced first, so rules only see
    // tile positions and any offset, negative included, tiles seamlessly.
    return IsHatchStyle(style) && wzory()[size_t(style)].fore(mod(x, kBokKreskowania), mod(y, kBokKreskowania));
}

QImage HatchPicture(int style, Colour fore, Colour back)
{
    // An unknown style gives a null image.
    if (!IsHatchStyle(style))
        return {};
    QImage picture(kBokKreskowania, kBokKreskowania, QImage::Format_ARGB32_Premultiplied);
    // The picture is premultiplied, so both colours are premultiplied before setPixel; straight
    // values would come out too bright in translucent colours.
    const QRgb f = qPremultiply(fore), b = qPremultiply(back);
    for (int y = 0; y < kBokKreskowania; ++y)
        for (int x = 0; x < kBokKreskowania; ++x)
            picture.setPixel(x, y, HatchPixel(style, x, y) ? f : b);
    return picture;
}

QString HatchStyleName(int style)
{
    // Unknown styles give a null string.
    return IsHatchStyle(style) ? QString::fromLatin1(wzory()[size_t(style)].name) : QString();
}
