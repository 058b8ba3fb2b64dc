#pragma once
// The background map under a drawing: a picture whose pixels each cover
// 5 x 5 drawing units from the drawing's origin, faded by a white veil.

#include "shared/GPGraphics.h"
#include "shared/GPImage.h"
#include "shared/Typy.h"

#include <QDomNode>

class TFunGDIMapa {
public:
    // Drawing units covered by one picture pixel, along each axis.
    static constexpr int JednostekNaPiksel = 5;

    // The part of root's "Map" picture under rect (drawing units), veiled in
    // white of alpha 255 - "Opacity". Nothing without a visible map of
    // opacity above 0 or with a picture that does not decode.
    static void DrawBackgroundMap(TGPGraphics& g, const QDomNode& root, const TGPRect& rect);

    // The map's picture decoded once, for a job that draws the map several
    // times (print preview, strips of an export). Invalid when there is no
    // map to draw or its picture does not decode.
    static TGPImage DecodeBackgroundMap(const QDomNode& root);
    // As above with a picture from DecodeBackgroundMap (drawn only when valid).
    static void DrawBackgroundMap(TGPGraphics& g, const QDomNode& root, const TGPRect& rect, const TGPImage& picture);

    // How a "Map" element asks to be shown, read with the schema's defaults
    // (hidden, opacity 0) for whatever it leaves out.
    struct TParametryMapy {
        bool Widoczna = false;
        int Krycie = 0; // 0..255
        bool Rysowana() const { return Widoczna && Krycie > 0; }
    };
    static TParametryMapy ParametryMapy(const QDomNode& map);
    // An already decoded map picture under rect (drawing units), veiled in
    // white of alpha 255 - krycie; whoever keeps the picture decoded draws
    // it exactly as the outputs do.
    static void RysujObrazMapy(TGPGraphics& g, const TGPImage& picture, int krycie, const TGPRect& rect);
};
