/*
 * Converts between float and integer geometry, rounding through a saturating helper, and builds
 * the snap-point lists.
 */
#include "shared/DMPunkty.h"

#include "geometry/FunMATH.h"

#include <cmath>
#include <limits>

namespace {

// Values beyond int (or NaN from a damaged file) saturate instead of being
// undefined behaviour.
int roundToInt(float value)
{
    // NaN gives 0. For example, 2.5 rounds to 2 and 3e10 saturates to INT_MAX.
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(double(value));
    // The comparison runs in double, so both int limits are exact there and the final cast stays
    // in range.
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(rounded);
}

} // namespace

void TDMPunkty::AddRoundedPoint(TListaPunktow& list, TGPPointF p)
{
    list.push_back(std::make_unique<TGPPointF>(TFunMATH::RoundPoint(p, 4)));
}

void TDMPunkty::ClearPointList(TListaPunktow& list)
{
    list.clear();
}

QDomNode TDMPunkty::ListNodeAt(const QList<QDomNode>& list, qsizetype i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QDomNode();
}

TGPRect TDMPunkty::RoundRect(float x, float y, float width, float height)
{
    return { roundToInt(x), roundToInt(y), roundToInt(width), roundToInt(height) };
}

TGPPoint TDMPunkty::RoundPointF(TGPPointF p)
{
    return { roundToInt(p.X), roundToInt(p.Y) };
}

TGPRectF TDMPunkty::RectFromInts(const TGPRect& r)
{
    return { float(r.X), float(r.Y), float(r.Width), float(r.Height) };
}

TGPPointF TDMPunkty::PointFromInts(TGPPoint p)
{
    return { float(p.X), float(p.Y) };
}

TGPPointF TDMPunkty::ToScreen(TGPPointF p, float zoom, int offsetX, int offsetY)
{
    // Document to screen: the point is scaled by zoom, then shifted by the view offset in pixels.
    return { p.X * zoom + float(offsetX), p.Y * zoom + float(offsetY) };
}

TGPRect TDMPunkty::RectFromCorners(int x1, int y1, int x2, int y2)
{
    // The difference is taken in 64 bits. For example, corners (10,5) and (2,9) give x 2, y 5,
    // width 8, height 4.
    const auto span = [](int a, int b) { return int(std::llabs(qint64(b) - a)); };
    return { std::min(x1, x2), std::min(y1, y2), span(x1, x2), span(y1, y2) };
}
