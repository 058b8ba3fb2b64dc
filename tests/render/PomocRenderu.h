#pragma once
// Shared pieces of the renderer tests: surfaces on white or transparent
// images, and colour probes (drawings from text: the test support).

#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "render/FunGDI.h"
#include "render/ZbiorWezlow.h"
#include "support/TestSupport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace taktikon::test {

// The first element below node (or node itself) whose Id is id.
inline QDomNode wezel(const QDomDocument& document, const QString& id)
{
    return TFunXML::FindById(document.documentElement(), id);
}

// An image of the given size painted by rysuj, world scale applied first.
inline QImage namaluj(int w, int h, const std::function<void(TGPGraphics&)>& rysuj, float skala = 1.0f,
                      QRgb tlo = 0xFFFFFFFFu)
{
    TGPImage image(w, h);
    image.qt().fill(QColor::fromRgba(tlo));
    {
        TGPGraphics g(image);
        g.ScaleTransform(skala, skala);
        rysuj(g);
    }
    return image.qt().convertToFormat(QImage::Format_ARGB32);
}

inline QImage namalujDrzewo(const QDomNode& node, int w = 100, int h = 100, float skala = 1.0f)
{
    return namaluj(w, h, [&node](TGPGraphics& g) { TFunGDI::DrawTree(g, node); }, skala);
}

inline bool bliskie(QRgb a, QRgb b, int tolerancja = 6)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerancja && std::abs(qGreen(a) - qGreen(b)) <= tolerancja
        && std::abs(qBlue(a) - qBlue(b)) <= tolerancja && std::abs(qAlpha(a) - qAlpha(b)) <= tolerancja;
}

inline constexpr QRgb kBialy = 0xFFFFFFFFu;
inline constexpr QRgb kCzarny = 0xFF000000u;
inline constexpr QRgb kCzerwony = 0xFFFF0000u;

// Whether the pixel is inked: anything visibly away from white.
inline bool tusz(QRgb pixel)
{
    return qAlpha(pixel) > 0 && qGray(pixel) < 200;
}

// The smallest rectangle holding every inked pixel (null when none is).
inline QRect obszarTuszu(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (tusz(image.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// An extent beyond the float range may read as infinite; NaN never.
inline bool bezNaN(const TGPRectF& r)
{
    return !std::isnan(r.X) && !std::isnan(r.Y) && !std::isnan(r.Width) && !std::isnan(r.Height);
}

} // namespace taktikon::test
