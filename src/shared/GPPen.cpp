/*
 * Holds a pen's colour, width, dash style and custom pattern, and turns them into a QPen for a
 * given world-to-device transform. Widths below one device pixel become a cosmetic one-pixel
 * hairline.
 */
#include "shared/GPPen.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// Dash and gap lengths of the predefined styles, in multiples of the width.
const std::vector<float>& wzorKreskowania(int style)
{
    static const std::vector<float> wzory[] = {
        {},
        { 3, 1 },
        { 1, 1 },
        { 3, 1, 1, 1 },
        { 3, 1, 1, 1, 1, 1 },
    };
    // Only styles 0-4 reach this table, because DashPattern sends the custom style to
    // customPattern_.
    return wzory[style];
}

bool poprawnaDlugosc(float length)
{
    return std::isfinite(length) && length > 0.0f;
}

} // namespace

TGPPen::TGPPen(Colour colour, float width)
    : colour_(colour)
{
    SetWidth(width);
}

void TGPPen::SetWidth(float width)
{
    // A width that is zero, negative or NaN is stored as 0, a hairline.
    width_ = (std::isfinite(width) && width > 0.0f) ? width : 0.0f;
}

bool TGPPen::SetDashStyle(int style)
{
    if (style < DashStyleSolid || style > DashStyleCustom)
        return false;
    dashStyle_ = style;
    return true;
}

bool TGPPen::SetDashPattern(const std::vector<float>& pattern)
{
    if (pattern.empty() || !std::all_of(pattern.begin(), pattern.end(), poprawnaDlugosc))
        return false;
    customPattern_ = pattern;
    // An odd list keeps alternating dash and gap when repeated.
    if (customPattern_.size() % 2 != 0)
        customPattern_.insert(customPattern_.end(), pattern.begin(), pattern.end());
    dashStyle_ = DashStyleCustom;
    return true;
}

std::vector<float> TGPPen::DashPattern() const
{
    return dashStyle_ == DashStyleCustom ? customPattern_ : wzorKreskowania(dashStyle_);
}

float TGPPen::DeviceWidth(const QTransform& toDevice) const
{
    // The square root of the absolute determinant is the mean scale: scaling both axes by 2 gives
    // 4, so a width of 1 becomes 2.
    return width_ * float(std::sqrt(std::abs(toDevice.determinant())));
}

QPen TGPPen::toQPen(const QTransform& toDevice) const
{
    QPen pen(QColor::fromRgba(colour_));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::FlatCap);
    // A cosmetic pen is one device pixel wide however far the view is zoomed.
    if (DeviceWidth(toDevice) < 1.0f) {
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
    } else {
        pen.setWidthF(width_);
    }
    const std::vector<float> pattern = DashPattern();
    if (!pattern.empty())
        pen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    return pen;
}
