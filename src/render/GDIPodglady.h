#pragma once
// Small previews the style dialogs show: a colour swatch (half over a
// checkerboard when the colour is see-through) and a sample of a dash style.

#include "shared/GPGraphics.h"
#include "shared/GPImage.h"
#include "shared/Typy.h"

class TFunGDIPodglady {
public:
    // A disabled swatch shows light grey instead of the colour; the border
    // is dark blue, or grey when disabled.
    static void DrawColourSwatch(TGPGraphics& g, const TGPRect& rect, Colour colour, bool border, bool enabled);
    // The swatch over the whole bitmap.
    static void DrawColourSwatch(TGPImage& bitmap, Colour colour, bool border, bool enabled);
    // The picture becomes a new bordered swatch of its own size.
    static void DrawColourSwatchPicture(TGPImage& picture, Colour colour, bool enabled);

    // A transparent bitmap crossed at half height by a black line 2 pixels
    // wide in the dash style.
    static void DrawDashSample(TGPImage& bitmap, int dashStyle);
};
