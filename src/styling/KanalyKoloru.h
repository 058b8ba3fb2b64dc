#pragma once
// The colour arithmetic the colour frame and the colour window share: the
// seven channels (alpha, red, green, blue, hue, saturation, value), the HSV
// conversions, and the mapping between a channel's value and its strip.
// Every float-to-integer step truncates, so a colour read back through the
// sliders lands on the same integers each time.

#include "shared/Typy.h"

#include <QChar>

#include <array>

// One channel: its letter, range, current value and the step of Page Up
// and Page Down.
struct TKanalKoloru {
    QChar Litera;
    int Minimum = 0;
    int Maksimum = 0;
    int Wartosc = 0;
    int Strona = 0;
};

struct TRgbF {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
};

struct THsvF {
    float H = 0.0f;
    float S = 0.0f;
    float V = 0.0f;
};

namespace KanalyKoloru {

// The letters in table order.
inline constexpr std::array<char, 7> Litery { 'A', 'R', 'G', 'B', 'H', 'S', 'V' };

// The seven channels at value 0, in the order of Litery.
std::array<TKanalKoloru, 7> Tabela();
// The channel's place in the table; -1 for any other letter.
int Indeks(QChar litera);

// h 0-360, s and v 0-100; r, g, b 0-255. Hue 360 is hue 0.
TRgbF HsvToRgb(float h, float s, float v);
// r, g, b 0-255; a grey has saturation 0 and hue 0.
THsvF RgbToHsv(float r, float g, float b);
// The opaque-or-not colour of whole H, S, V, components truncated.
Colour KolorHsv(int alfa, int h, int s, int v);

// The value a press at x on a strip of that width stands for.
int WartoscZPaska(int x, int szerokoscPaska, int maksimum);
// The left edge of the marker over a strip starting at lewa.
int PolozenieZnacznika(int szerokoscPaska, int wartosc, int maksimum, int lewa);
// The channel's value after a key: + and - by one, Page Up and Page Down
// by the page step, Home and End to the ends; clamped. Other keys keep it.
int WartoscPoKlawiszu(const TKanalKoloru& kanal, int klawisz);
int Przytnij(const TKanalKoloru& kanal, int wartosc);

} // namespace KanalyKoloru
