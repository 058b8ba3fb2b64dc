/*
 * Builds the pens and path figures the overlay code shares, and draws with them. Each helper
 * returns a new pen or path by value, so callers share no state through them.
 */
#include "render/GDIPioraNakladek.h"

namespace PioraNakladek {

TGPPen Pioro(Colour colour, float width, const std::vector<float>& pattern)
{
    TGPPen pen(colour, width);
    // An empty pattern leaves the pen solid. Dash lengths count in multiples of the width, so {4,
    // 2} at width 2 gives 8-pixel dashes and 4-pixel gaps.
    if (!pattern.empty())
        pen.SetDashPattern(pattern);
    return pen;
}

TGPPen PioroStylu(Colour colour, float width, int dashStyle)
{
    TGPPen pen(colour, width);
    pen.SetDashStyle(dashStyle);
    return pen;
}

TGPPath Prostokat(const TGPRect& rect)
{
    // A polygon rather than a rectangle figure, so a frame of zero height
    // still shows as a line.
    const float l = float(rect.X);
    const float t = float(rect.Y);
    const float r = l + float(rect.Width);
    const float b = t + float(rect.Height);
    TGPPath path;
    path.AddLines({ { l, t }, { r, t }, { r, b }, { l, b } });
    path.CloseFigure();
    return path;
}

TGPPath Odcinek(TGPPointF from, TGPPointF to)
{
    TGPPath path;
    path.AddLine(from, to);
    return path;
}

void PodwojnaLinia(TGPGraphics& g, const TGPPath& path, Colour pod, Colour nad, const std::vector<float>& pattern)
{
    // The underlay is always solid and 1 pixel wide, and only the pen on top gets the pattern, so
    // the underlay colour shows in the gaps.
    g.DrawPath(Pioro(pod, 1.0f), path);
    g.DrawPath(Pioro(nad, 1.0f, pattern), path);
}

void WypelnijProstokat(TGPGraphics& g, const TGPBrush& brush, const TGPRect& rect)
{
    g.FillPath(brush, Prostokat(rect));
}

} // namespace PioraNakladek
