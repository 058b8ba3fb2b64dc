/*
 * Keeps each handle's centre and its hit square in step.
 */
#include "render/Grip.h"

namespace {

constexpr int PolowaUchwytu = 6;
constexpr int BokUchwytu = 2 * PolowaUchwytu + 1;

} // namespace

void TGrip::Place(int x, int y)
{
    X = x;
    Y = y;
    // The square is 13 x 13 with (x, y) on its middle pixel, spanning x-6 to x+6.
    Rect = { x - PolowaUchwytu, y - PolowaUchwytu, BokUchwytu, BokUchwytu };
}

void TGrip::Clear()
{
    X = 0;
    Y = 0;
    Rect = {};
}

bool TGrip::Contains(int x, int y) const
{
    return x >= Rect.X && x < Rect.X + Rect.Width && y >= Rect.Y && y < Rect.Y + Rect.Height;
}
