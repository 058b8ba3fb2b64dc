#pragma once
// A pen of the graphics layer: colour, width in world units (so it scales with
// the view), dash style and round joins. Dash lengths are multiples of the
// width and dashes have flat ends, so a dash is exactly as long as its entry.

#include "shared/Typy.h"

#include <QPen>
#include <QTransform>

#include <vector>

enum TGPDashStyle {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};

class TGPPen {
public:
    // A negative or non-finite width is taken as 0 (a hairline).
    explicit TGPPen(Colour colour = 0xFF000000u, float width = 1.0f);

    Colour GetColor() const { return colour_; }
    void SetColor(Colour colour) { colour_ = colour; }
    float GetWidth() const { return width_; }
    void SetWidth(float width);

    int GetDashStyle() const { return dashStyle_; }
    // Codes 0-5; any other code is refused and the pen keeps its style.
    bool SetDashStyle(int style);
    // (dash, gap, ...) in multiples of the width; switches to the custom
    // style. An empty array or one with a length that is not positive is
    // refused.
    bool SetDashPattern(const std::vector<float>& pattern);
    // The dash and gap lengths in multiples of the width (empty when solid).
    std::vector<float> DashPattern() const;

    // The pen as drawn on a device reached through toDevice: when the width
    // would cover less than one device pixel, a one-pixel hairline.
    QPen toQPen(const QTransform& toDevice = QTransform()) const;

    // The device width of this pen under toDevice (its area scale).
    float DeviceWidth(const QTransform& toDevice) const;

private:
    Colour colour_;
    float width_ = 1.0f;
    int dashStyle_ = DashStyleSolid;
    std::vector<float> customPattern_ { 1.0f, 1.0f };
};
