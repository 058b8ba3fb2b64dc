/*
 * Holds the decoded background picture with its visibility and opacity, gives the drawing area it
 * covers, and draws it through the renderer's map code under the view transform.
 */
#include "editor/MapaTla.h"

#include "document/XmlCData.h"
#include "render/GDIMapa.h"
#include "shared/GPGraphics.h"

#include <algorithm>

void TMapaTla::Wczytaj(const QDomNode& mapa)
{
    // Reset first, so a null node or a failed read leaves no stale map behind.
    Zwolnij();
    if (mapa.isNull())
        return;
    obraz_ = TGPImage(TFunXMLCData::ReadCDataImage(mapa));
    const TFunGDIMapa::TParametryMapy parametry = TFunGDIMapa::ParametryMapy(mapa);
    Ustaw(parametry.Widoczna, parametry.Krycie);
}

void TMapaTla::Zwolnij()
{
    obraz_ = TGPImage();
    widoczna_ = false;
    krycie_ = 0;
}

void TMapaTla::Ustaw(bool widoczna, int krycie)
{
    widoczna_ = widoczna;
    // Opacity is clamped, so for example 300 becomes 255 and -5 becomes 0.
    krycie_ = std::clamp(krycie, 0, 255);
}

TGPRectF TMapaTla::Prostokat() const
{
    if (!MaObraz())
        return {};
    // Pixel counts times JednostekNaPiksel give drawing units from the origin; without an image
    // the rectangle is empty.
    return { 0.0f, 0.0f, float(obraz_.Width() * TFunGDIMapa::JednostekNaPiksel),
             float(obraz_.Height() * TFunGDIMapa::JednostekNaPiksel) };
}

void TMapaTla::Rysuj(TGPGraphics& g, const TWidok& widok) const
{
    if (!Rysowana())
        return;
    const QSize r = widok.Rozmiar();
    g.SetClip(TGPRectF { 0, 0, float(r.width()), float(r.height()) });
    g.SetTransform(widok.Transformacja());
    const TGPRectF p = Prostokat();
    TFunGDIMapa::RysujObrazMapy(g, obraz_, krycie_, { 0, 0, int(p.Width), int(p.Height) });
    // Only the transform is reset afterwards; the clip stays set on g.
    g.ResetTransform();
}
