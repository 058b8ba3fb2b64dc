#include "geometry/Kontury.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "geometry/Luki.h"
#include "shared/GPPath.h"
#include "shared/Punkty.h"

#include <QDomElement>

namespace {

void addArc(const QDomElement& arc, const TVGPointF& points, bool closed, TGPPath& path)
{
    if (points.size() < 2)
        return;
    const TGPPointF p0 = points[0];
    const TGPPointF p1 = points[1];
    const float ratio = TFunXML::ReadFloat(arc, Schemat::HeightRatio, 0.0f);
    const ArcGeometry g = TFunMATHLuki::ArcBox(p0, p1, ratio);
    // No finite circle (a height of 0 from a file): the arc is its chord.
    if (g.Width == 0.0f)
        path.AddLine(p0, p1);
    else
        path.AddArc(g.Box(), g.StartAngle, g.SweepAngle);
    // The chord, drawn once from the arc's end back to its start, so the arc
    // and its chord enclose an area.
    if (closed)
        path.CloseFigure();
}

} // namespace

void TFunMATHKontury::AddShapeOutline(const QDomNode& node, TGPPath& path)
{
    const QDomElement element = node.toElement();
    const QString kind = element.tagName();
    const bool closed = TFunXML::ReadBool(element, Schemat::Closed, false);
    const TVGPointF points = TPunkty(element, Schemat::Points).ToArray();
    // Each shape is a figure of its own: an open one never joins the previous.
    path.StartFigure();
    if (kind == Schemat::Lines) {
        if (closed)
            path.AddPolygon(points);
        else
            path.AddLines(points);
    } else if (kind == Schemat::Curve) {
        if (closed)
            path.AddClosedCurve(points);
        else
            path.AddCurve(points);
    } else if (kind == Schemat::Arc) {
        addArc(element, points, closed, path);
    }
}
