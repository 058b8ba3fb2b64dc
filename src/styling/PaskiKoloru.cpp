/*
 * Draws the colour editor's pictures into TGPImage buffers. KonceGradientu picks a channel's two
 * end colours from the current components, holding the other components fixed. RysujPasek fills a
 * strip with a linear gradient between those ends, optionally over a checkerboard. The hue strip
 * and the spectrum are written pixel by pixel through KolorHsv, since a two-colour gradient cannot
 * pass through every hue.
 */
#include "styling/PaskiKoloru.h"

#include "render/GDIPioraNakladek.h"
#include "shared/GPGraphics.h"
#include "shared/GPKreskowanie.h"
#include "shared/Kodeki.h"
#include "styling/KanalyKoloru.h"

namespace PaskiKoloru {

namespace {

constexpr Colour Ciemniejsza = 0xFFA9A9A9u;
constexpr Colour Jasniejsza = 0xFFD3D3D3u;

Colour Rgb(int r, int g, int b, int a = 255)
{
    return TDMKodeki::MakeColor(quint8(a), quint8(r), quint8(g), quint8(b));
}

TGPRect Wnetrze(const TGPImage& obraz)
{
    // One less than the image's width and height; the fill and the border of a strip both use this
    // rectangle.
    return { 0, 0, obraz.Width() - 1, obraz.Height() - 1 };
}

void Obramuj(TGPGraphics& g, const TGPRect& rect)
{
    g.DrawPath(PioraNakladek::Pioro(Obwodka, 1.0f), PioraNakladek::Prostokat(rect));
}

} // namespace

std::pair<Colour, Colour> KonceGradientu(QChar litera, const TSkladowe& k)
{
    switch (litera.toLatin1()) {
    case 'R': return { Rgb(0, k.G, k.B), Rgb(255, k.G, k.B) };
    case 'G': return { Rgb(k.R, 0, k.B), Rgb(k.R, 255, k.B) };
    case 'B': return { Rgb(k.R, k.G, 0), Rgb(k.R, k.G, 255) };
    // Saturation and value strips hold the other two HSV parts fixed. For example, the V strip at
    // H 0 and S 100 runs from black to pure red.
    case 'S': return { KanalyKoloru::KolorHsv(255, k.H, 0, k.V), KanalyKoloru::KolorHsv(255, k.H, 100, k.V) };
    case 'V': return { KanalyKoloru::KolorHsv(255, k.H, k.S, 0), KanalyKoloru::KolorHsv(255, k.H, k.S, 100) };
    case 'A': return { Rgb(k.R, k.G, k.B, 0), Rgb(k.R, k.G, k.B, 255) };
    // Any other letter, H included, gives two zero colours.
    default: return { 0, 0 };
    }
}

void RysujPasek(TGPImage& obraz, std::pair<Colour, Colour> konce, bool szachownica)
{
    if (!obraz.IsValid())
        return;
    TGPGraphics g(obraz);
    // Cleared first so a see-through gradient end does not show the previous picture.
    g.Clear(0);
    const TGPRect rect = Wnetrze(obraz);
    if (szachownica)
        PioraNakladek::WypelnijProstokat(g, TGPBrush::Hatch(HatchStyleLargeCheckerBoard, Ciemniejsza, Jasniejsza),
                                         rect);
    // The gradient runs along x over the rectangle's width; the max keeps its two points apart
    // when that width is 0 or less.
    const float koniec = float(std::max(1, rect.Width));
    PioraNakladek::WypelnijProstokat(
        g, TGPBrush::LinearGradient({ 0.0f, 0.0f }, { koniec, 0.0f }, konce.first, konce.second), rect);
    Obramuj(g, rect);
}

void RysujPasekBarwy(TGPImage& obraz)
{
    if (!obraz.IsValid())
        return;
    {
        TGPGraphics g(obraz);
        g.Clear(0);
        Obramuj(g, Wnetrze(obraz));
    }
    const int w = obraz.Width();
    const int h = obraz.Height();
    QImage& piksele = obraz.qt();
    // Columns 1 to w-2 and rows 1 to h-2 keep off the outer ring where the border lies. On a
    // 130-wide strip, column 1 is hue 360/129 = 2 and column 128 is hue 357.
    for (int x = 1; x <= w - 2; ++x) {
        const QRgb kolor = KanalyKoloru::KolorHsv(255, x * 360 / (w - 1), 100, 100);
        for (int y = 1; y <= h - 2; ++y)
            piksele.setPixel(x, y, kolor);
    }
}

void RysujSpektrum(TGPImage& obraz)
{
    const int w = obraz.Width();
    const int h = obraz.Height();
    QImage& piksele = obraz.qt();
    for (int y = 0; y < h; ++y) {
        // Value falls from 100 on row 0 to 0 on the last row; with 83 rows, row 41 gives
        // 100-4100/82 = 50. The max guards a one-row picture.
        const int wartosc = 100 - y * 100 / std::max(1, h - 1);
        for (int x = 0; x < w; ++x)
            piksele.setPixel(x, y, KanalyKoloru::KolorHsv(255, x * 360 / std::max(1, w - 1), 100, wartosc));
    }
}

} // namespace PaskiKoloru
