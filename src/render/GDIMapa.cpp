/*
 * Reads a drawing's "Map" element for visibility and opacity, decodes its embedded picture, and
 * draws the part under a rectangle of drawing units, then covers it with a white veil whose alpha
 * falls as opacity rises. DecodeBackgroundMap and the four-argument DrawBackgroundMap split
 * decoding from drawing so a job drawing the map many times decodes once; the three-argument form
 * does both per call.
 */
#include "render/GDIMapa.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

#include <QtMath>

#include <algorithm>

namespace {

TGPRectF wPikselachMapy(const TGPRect& rect)
{
    // Drawing units are divided by 5 and rounded to get the picture's source pixels, e.g. X 103
    // becomes pixel 21.
    constexpr double skala = 1.0 / TFunGDIMapa::JednostekNaPiksel;
    return { float(qRound(rect.X * skala)), float(qRound(rect.Y * skala)), float(qRound(rect.Width * skala)),
             float(qRound(rect.Height * skala)) };
}

TGPRectF rzeczywisty(const TGPRect& rect)
{
    return { float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height) };
}

} // namespace

TFunGDIMapa::TParametryMapy TFunGDIMapa::ParametryMapy(const QDomNode& map)
{
    // Without a "Map" element the defaults apply (hidden, opacity 0), so nothing is drawn.
    if (map.isNull())
        return {};
    // Opacity is a byte; anything beyond shows the picture unveiled.
    return { TFunXML::ReadBool(map, Schemat::Visible, Schemat::Domyslne::MapVisible),
             std::clamp(TFunXML::ReadInt(map, Schemat::Opacity, Schemat::Domyslne::MapOpacity), 0, 255) };
}

void TFunGDIMapa::RysujObrazMapy(TGPGraphics& g, const TGPImage& picture, int krycie, const TGPRect& rect)
{
    // An undecodable picture or zero opacity draws nothing, veil included.
    if (!picture.IsValid() || krycie <= 0)
        return;
    const TGPRectF dest = rzeczywisty(rect);
    g.DrawImage(picture, dest, wPikselachMapy(rect));
    TGPPath veil;
    veil.AddRectangle(dest);
    // Veil alpha is 255 - krycie: opacity 255 leaves the picture bare, 100 covers it with alpha
    // 155; the min keeps a caller's larger value from wrapping the byte.
    g.FillPath(TGPBrush::Solid(TDMKodeki::MakeColor(quint8(255 - std::min(krycie, 255)), 255, 255, 255)), veil);
}

void TFunGDIMapa::DrawBackgroundMap(TGPGraphics& g, const QDomNode& root, const TGPRect& rect)
{
    DrawBackgroundMap(g, root, rect, DecodeBackgroundMap(root));
}

TGPImage TFunGDIMapa::DecodeBackgroundMap(const QDomNode& root)
{
    const QDomNode map = TFunXML::FindChild(root, Schemat::Map);
    // The picture is decoded only when the map will be drawn, otherwise an invalid image is
    // returned without decoding.
    return ParametryMapy(map).Rysowana() ? TGPImage(TFunXML::ReadCDataImage(map)) : TGPImage();
}

void TFunGDIMapa::DrawBackgroundMap(TGPGraphics& g, const QDomNode& root, const TGPRect& rect, const TGPImage& picture)
{
    // The parameters are read again on every call, so a map hidden since decoding is not drawn
    // even with a valid picture.
    const TParametryMapy parametry = ParametryMapy(TFunXML::FindChild(root, Schemat::Map));
    if (parametry.Rysowana())
        RysujObrazMapy(g, picture, parametry.Krycie, rect);
}
