#include "render/GDIMapa.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

#include <QtMath>

#include <algorithm>

namespace {

TGPRectF wPikselachMapy(const TGPRect& rect)
{
    constexpr double skala = 1.0 / TFunGDIMapa::JednostekNaPiksel;
    return { float(qRound(rect.X * skala)), float(qRound(rect.Y * skala)), float(qRound(rect.Width * skala)),
             float(qRound(rect.Height * skala)) };
}

TGPRectF rzeczywisty(const TGPRect& rect)
{
    return { float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height) };
}

} // namespace

namespace {

// The map element when it is to be drawn; its opacity (1..255) in opacity.
QDomNode mapaDoRysowania(const QDomNode& root, int& opacity)
{
    const QDomNode map = TFunXML::FindChild(root, Schemat::Map);
    if (map.isNull() || !TFunXML::ReadBool(map, Schemat::Visible, Schemat::Domyslne::MapVisible))
        return {};
    // Opacity is a byte; anything beyond shows the picture unveiled.
    opacity = std::clamp(TFunXML::ReadInt(map, Schemat::Opacity, Schemat::Domyslne::MapOpacity), 0, 255);
    return opacity == 0 ? QDomNode() : map;
}

} // namespace

TGPImage TFunGDIMapa::DecodeBackgroundMap(const QDomNode& root)
{
    int opacity = 0;
    const QDomNode map = mapaDoRysowania(root, opacity);
    return map.isNull() ? TGPImage() : TGPImage(TFunXML::ReadCDataImage(map));
}

void TFunGDIMapa::DrawBackgroundMap(TGPGraphics& g, const QDomNode& root, const TGPRect& rect)
{
    DrawBackgroundMap(g, root, rect, DecodeBackgroundMap(root));
}

void TFunGDIMapa::DrawBackgroundMap(TGPGraphics& g, const QDomNode& root, const TGPRect& rect, const TGPImage& picture)
{
    int opacity = 0;
    if (!picture.IsValid() || mapaDoRysowania(root, opacity).isNull())
        return;
    const TGPRectF dest = rzeczywisty(rect);
    g.DrawImage(picture, dest, wPikselachMapy(rect));
    TGPPath veil;
    veil.AddRectangle(dest);
    g.FillPath(TGPBrush::Solid(TDMKodeki::MakeColor(quint8(255 - opacity), 255, 255, 255)), veil);
}
