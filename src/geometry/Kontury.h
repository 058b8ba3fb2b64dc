#pragma once
// The outline of a shape element as path figures: "Lines" (polygon or
// polyline), "Curve" (cardinal spline) and "Arc" (circular arc over a chord).

#include <QDomNode>

class TGPPath;

class TFunMATHKontury {
public:
    // Appends the element's outline to path as figures of its own, using the
    // stored points exactly. Other elements, and shapes with too few points
    // for their figure, add nothing.
    static void AddShapeOutline(const QDomNode& node, TGPPath& path);
};
