/*
 * Draws colour swatches and dash samples. The bitmap overloads wrap the bitmap in a surface and
 * delegate to the rectangle overload. That overload picks a half-checkerboard fill for a
 * see-through colour or a plain fill otherwise, then adds a double border when asked.
 */
#include "render/GDIPodglady.h"

#include "render/GDIPioraNakladek.h"
#include "shared/GPKreskowanie.h"
#include "shared/TDM.h"

using namespace PioraNakladek;

namespace {

constexpr Colour BialyObwodki = 0xC8FFFFFFu;
constexpr Colour PrzezroczystyBialy = 0x00FFFFFFu;

Colour nieprzezroczysty(Colour colour)
{
    // Sets alpha to 0xFF and keeps the RGB bits, so 0x80FF0000 becomes 0xFFFF0000.
    return colour | 0xFF000000u;
}

// The left half over a checkerboard shows how see-through the colour is;
// the right half shows the colour itself.
void wypelnijPolowkami(TGPGraphics& g, const TGPRect& rect, Colour colour)
{
    // With an odd width the right half gets the extra pixel: width 9 gives a left half of 4 and a
    // right half of 5.
    const int polowa = rect.Width / 2;
    const TGPRect lewa { rect.X, rect.Y, polowa, rect.Height };
    const TGPRect prawa { rect.X + polowa, rect.Y, rect.Width - polowa, rect.Height };
    WypelnijProstokat(g, TGPBrush::Hatch(HatchStyleLargeCheckerBoard, CiemnySzary, JasnySzary), lewa);
    // The colour is laid over the checkerboard, so its alpha lets the pattern show through.
    WypelnijProstokat(g, TGPBrush::Solid(colour), lewa);
    WypelnijProstokat(g, TGPBrush::Solid(nieprzezroczysty(colour)), prawa);
}

void obwodka(TGPGraphics& g, const TGPRect& rect, bool enabled)
{
    // The outer frame is one pixel smaller than rect, so its 1-pixel stroke stays inside rect. The
    // pale inner frame sits one pixel further in.
    const TGPRect zewnetrzna { rect.X, rect.Y, rect.Width - 1, rect.Height - 1 };
    const TGPRect wewnetrzna { rect.X + 1, rect.Y + 1, rect.Width - 3, rect.Height - 3 };
    g.DrawPath(Pioro(enabled ? Granatowy : Szary, 1.0f), Prostokat(zewnetrzna));
    g.DrawPath(Pioro(BialyObwodki, 1.0f), Prostokat(wewnetrzna));
}

} // namespace

void TFunGDIPodglady::DrawColourSwatch(TGPGraphics& g, const TGPRect& rect, Colour colour, bool border, bool enabled)
{
    const Colour pokazany = enabled ? colour : JasnySzary;
    // An opaque colour needs no checkerboard. The disabled grey is opaque, so a disabled swatch is
    // always a plain fill.
    if (TDM::ColorA(pokazany) != 0xFF)
        wypelnijPolowkami(g, rect, pokazany);
    else
        WypelnijProstokat(g, TGPBrush::Solid(pokazany), rect);
    if (border)
        obwodka(g, rect, enabled);
}

void TFunGDIPodglady::DrawColourSwatch(TGPImage& bitmap, Colour colour, bool border, bool enabled)
{
    TGPGraphics g(bitmap);
    DrawColourSwatch(g, { 0, 0, bitmap.Width(), bitmap.Height() }, colour, border, enabled);
}

void TFunGDIPodglady::DrawColourSwatchPicture(TGPImage& picture, Colour colour, bool enabled)
{
    TGPImage swatch(picture.Width(), picture.Height());
    DrawColourSwatch(swatch, colour, true, enabled);
    picture = swatch;
}

void TFunGDIPodglady::DrawDashSample(TGPImage& bitmap, int dashStyle)
{
    TGPGraphics g(bitmap);
    // Clearing to fully transparent erases whatever the bitmap held, so only the line shows.
    g.Clear(PrzezroczystyBialy);
    const float y = float(bitmap.Height()) / 2.0f;
    g.DrawPath(PioroStylu(Czarny, 2.0f, dashStyle), Odcinek({ 0.0f, y }, { float(bitmap.Width()), y }));
}
