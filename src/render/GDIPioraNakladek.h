#pragma once
// Pens and figures the overlays and previews share. Overlays are drawn in
// device pixels, so widths and dash lengths here are pixels.

#include "shared/GPGraphics.h"
#include "shared/Typy.h"

#include <vector>

namespace PioraNakladek {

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
