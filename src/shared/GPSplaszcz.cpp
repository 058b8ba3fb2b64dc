/*
 * Turns every cubic piece of a QPainterPath into straight lines, copying move and line elements as
 * they are and keeping the fill rule. SplaszczKrzywe walks the elements in order and hands each
 * curve, its start taken from the output's current position, to dodajOdcinki, which halves it
 * until it is flat enough or 16 levels deep.
 */
#include "shared/GPSplaszcz.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Caps the recursion, so one curve yields at most 2^16 = 65536 lines even when the tolerance is
// never met.
constexpr int kMaksGlebokosc = 16;

double odlegloscOdCieciwy(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0.0)
        return QLineF(a, p).length();
    // Cross product over chord length: a=(0,0), b=(4,0), p=(1,3) gives |4·3 − 0·1| / 4 = 3.
    return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length;
}

// Subdivides at the middle until both control points lie within flatness of
// the chord; appends the end points of the resulting line pieces.
void dodajOdcinki(QPainterPath& out, const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                  double flatness, int depth)
{
    if (depth >= kMaksGlebokosc
        || std::max(odlegloscOdCieciwy(p1, p0, p3), odlegloscOdCieciwy(p2, p0, p3)) <= flatness) {
        out.lineTo(p3);
        return;
    }
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF mid = (p012 + p123) / 2;
    dodajOdcinki(out, p0, p01, p012, mid, flatness, depth + 1);
    dodajOdcinki(out, mid, p123, p23, p3, flatness, depth + 1);
}

} // namespace

QPainterPath SplaszczKrzywe(const QPainterPath& path, float flatness)
{
    // The 0.001 floor keeps a zero or negative flatness from driving most curves to the depth cap.
    const double tolerance = std::max(double(flatness), 1e-3);
    QPainterPath out;
    out.setFillRule(path.fillRule());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out.moveTo(e);
        } else if (e.isLineTo()) {
            out.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            dodajOdcinki(out, out.currentPosition(), e, path.elementAt(i + 1), path.elementAt(i + 2), tolerance, 0);
            i += 2;
        }
    }
    return out;
}
