#include "geometry/PunktyPomocnicze.h"

#include "document/FunXML.h"
#include "document/RozmiaryObiektow.h"
#include "document/Schemat.h"
#include "geometry/Proste.h"
#include "shared/TDM.h"

#include <QDomElement>

#include <algorithm>
#include <cmath>

namespace {

constexpr float MinimumStepPixels = 10.0f;

bool coarsenToVisibleSpacing(float& stepX, float& stepY, int multiplier, float zoom)
{
    if (!(stepX > 0.0f && stepY > 0.0f && zoom > 0.0f))
        return false;
    while (std::min(stepX, stepY) < MinimumStepPixels / zoom) {
        if (multiplier < 2)
            return false;
        stepX *= float(multiplier);
        stepY *= float(multiplier);
    }
    return std::isfinite(stepX) && std::isfinite(stepY);
}

// One axis of the grid: the first multiple of the step and the length covered
// from it. Points are counted by index, so a large origin cannot stall the walk.
struct Axis {
    double origin;
    double step;
    double length;
};

Axis axisOf(float step, float zoom, int from, int to)
{
    const double s = step;
    return { -s * std::trunc((from / double(zoom)) / s), s, to / double(zoom) };
}

std::vector<LineEq> guideLines(const QDomNode& guides)
{
    // Past the bound a drawing may hold, further guides add no points: the
    // points grow with the square of the guides.
    std::vector<LineEq> lines;
    for (QDomElement guide = guides.firstChildElement(Schemat::Guide);
         !guide.isNull() && lines.size() < size_t(RozmiaryObiektow::MaksymalneProwadnice);
         guide = guide.nextSiblingElement(Schemat::Guide)) {
        const TGPPointF pos = TFunXML::ReadPoint(guide, Schemat::Pos);
        lines.push_back(TFunMATHProste::LineFromAngle(pos, TFunXML::ReadFloat(guide, Schemat::Angle, 0.0f)));
    }
    return lines;
}

} // namespace

void TFunMATHPunktyPomocnicze::GridPoints(float stepX, float stepY, int multiplier, float zoom, int x1, int y1, int x2,
                                          int y2, TListaPunktow& points)
{
    if (!coarsenToVisibleSpacing(stepX, stepY, multiplier, zoom))
        return;
    const Axis ax = axisOf(stepX, zoom, x1, x2);
    const Axis ay = axisOf(stepY, zoom, y1, y2);
    for (qint64 i = 0; i * ax.step < ax.length; ++i)
        for (qint64 j = 0; j * ay.step < ay.length; ++j)
            TDM::AddRoundedPoint(points, { float(ax.origin + i * ax.step), float(ay.origin + j * ay.step) });
}

void TFunMATHPunktyPomocnicze::GuideIntersections(const QDomNode& guides, TListaPunktow& points)
{
    const std::vector<LineEq> lines = guideLines(guides);
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = 0; j < lines.size(); ++j) {
            TGPPointF crossing;
            if (i != j && TFunMATHProste::IntersectLines(lines[i], lines[j], crossing))
                TDM::AddRoundedPoint(points, crossing);
        }
}
