#pragma once
// Pens and figures the overlays and previews share. Overlays are drawn in
// device pixels, so widths and dash lengths here are pixels.

#include "shared/GPGraphics.h"
#include "shared/Typy.h"

#include <vector>

namespace PioraNakladek {

// Colours of the marks, ARGB.
inline constexpr Colour Czerwony = 0xFFFF0000u;
inline constexpr Colour Zielony = 0xFF008000u;
inline constexpr Colour Zolty = 0xFFFFFF00u;
inline constexpr Colour Niebieski = 0xFF0000FFu;
inline constexpr Colour Granatowy = 0xFF00008Bu;
inline constexpr Colour Czarny = 0xFF000000u;
inline constexpr Colour Bialy = 0xFFFFFFFFu;
inline constexpr Colour Szary = 0xFF808080u;
inline constexpr Colour CiemnySzary = 0xFFA9A9A9u;
inline constexpr Colour JasnySzary = 0xFFD3D3D3u;
// The pale underlay of dashed marks.
inline constexpr Colour BialyPolprzejrzysty = 0x80FFFFFFu;

// Solid unless pattern is given: (dash, gap, ...) in multiples of the width.
TGPPen Pioro(Colour colour, float width, const std::vector<float>& pattern = {});
TGPPen PioroStylu(Colour colour, float width, int dashStyle);

TGPPath Prostokat(const TGPRect& rect);
TGPPath Odcinek(TGPPointF from, TGPPointF to);

// The double stroke of the editor's marks: a pale pen first, so the dashed
// pen on top stays visible on any background.
void PodwojnaLinia(TGPGraphics& g, const TGPPath& path, Colour pod, Colour nad, const std::vector<float>& pattern);

void WypelnijProstokat(TGPGraphics& g, const TGPBrush& brush, const TGPRect& rect);

} // namespace PioraNakladek
