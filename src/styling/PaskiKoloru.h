#pragma once
// The pictures of the colour editor: a channel's gradient strip, the fixed
// hue strip and the spectrum field. They show true colours, whatever the
// desktop's palette.

#include "shared/GPImage.h"
#include "shared/Typy.h"

#include <QChar>

#include <utility>

namespace PaskiKoloru {

// The navy border of every strip.
inline constexpr Colour Obwodka = 0xFF000080u;
// The spectrum picture's size.
inline constexpr int SzerokoscSpektrum = 207;
inline constexpr int WysokoscSpektrum = 83;

// The colour's components as the strips read them.
struct TSkladowe {
    int R = 0, G = 0, B = 0, H = 0, S = 0, V = 0;
};

// The colours at the two ends of the strip of that channel (A, R, G, B, S
// or V); the hue strip is fixed and has none.
std::pair<Colour, Colour> KonceGradientu(QChar litera, const TSkladowe& k);

// A gradient from the first to the second colour with a navy border; with
// szachownica a grey checkerboard under it shows through a see-through end.
void RysujPasek(TGPImage& obraz, std::pair<Colour, Colour> konce, bool szachownica);
// Every hue from left to right at full saturation and value.
void RysujPasekBarwy(TGPImage& obraz);
// Hue from left to right, value from full at the top to black at the
// bottom, at full saturation.
void RysujSpektrum(TGPImage& obraz);

} // namespace PaskiKoloru
