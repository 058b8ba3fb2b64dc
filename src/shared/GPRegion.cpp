#include "shared/GPRegion.h"

#include <algorithm>
#include <cmath>

namespace {

// Two areas built in different ways may differ by slivers from rounding;
// a difference this small against their size still counts as equal.
constexpr double kTolerancjaWzgledna = 1e-6;

// The sum of the areas of the path's flattened figures: never less than the
// area the path fills, and 0 for a path without area.
double poleGorne(const QPainterPath& path)
{
    double sum = 0.0;
    for (const QPolygonF& figure : path.toSubpathPolygons()) {
        double twice = 0.0;
        for (qsizetype i = 0; i < figure.size(); ++i) {
            const QPointF& a = figure[i];
            const QPointF& b = figure[(i + 1) % figure.size()];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        sum += std::abs(twice) / 2.0;
    }
    return sum;
}

bool bezPola(const QPainterPath& path)
{
    return poleGorne(path) <= 0.0;
}

QPainterPath rectanglePath(const TGPRectF& rect)
{
    QPainterPath path;
    path.addRect(rect.toQRectF().normalized());
    return path;
}

// Unites paths pairwise, level by level: far fewer large boolean operations
// than adding one path at a time to a growing union.
QPainterPath uniteBalanced(std::vector<QPainterPath> paths)
{
    if (paths.empty())
        return {};
    while (paths.size() > 1) {
        std::vector<QPainterPath> next;
        for (size_t i = 0; i + 1 < paths.size(); i += 2)
            next.push_back(paths[i].united(paths[i + 1]));
        if (paths.size() % 2 != 0)
            next.push_back(paths.back());
        paths.swap(next);
    }
    return paths.front();
}

} // namespace

TGPRegion::TGPRegion(const TGPRectF& rect)
{
    Union(rect);
}

TGPRegion::TGPRegion(const TGPPath& path)
{
    Union(path);
}

void TGPRegion::add(const QPainterPath& path, bool rectangle)
{
    if (!bezPola(path))
        parts_.push_back({ path, rectangle });
}

void TGPRegion::Union(const TGPPath& path)
{
    add(path.qt(), false);
}

void TGPRegion::Union(const TGPRectF& rect)
{
    add(rectanglePath(rect), true);
}

void TGPRegion::Translate(float dx, float dy)
{
    for (Czesc& czesc : parts_)
        czesc.path.translate(dx, dy);
}

void TGPRegion::Union(const TGPRegion& other)
{
    parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
}

void TGPRegion::Intersect(const TGPRegion& other)
{
    std::vector<Czesc> result;
    for (const Czesc& a : parts_) {
        for (const Czesc& b : other.parts_) {
            const QRectF ab = a.path.boundingRect(), bb = b.path.boundingRect();
            if (!ab.intersects(bb))
                continue;
            // A part wholly inside a rectangle stays exactly as it is.
            if (b.rectangle && bb.contains(ab))
                result.push_back(a);
            else if (a.rectangle && ab.contains(bb))
                result.push_back(b);
            // Qt may answer with overlapping figures that cancel out (a
            // ring cut inside its hole gives the cut twice); simplifying
            // leaves only area that is really filled.
            else if (const QPainterPath common = a.path.intersected(b.path).simplified(); !bezPola(common))
                result.push_back({ common, false });
        }
    }
    parts_.swap(result);
}

void TGPRegion::Intersect(const TGPRectF& rect)
{
    Intersect(TGPRegion(rect));
}

bool TGPRegion::IsEmpty() const
{
    return parts_.empty();
}

QPainterPath TGPRegion::combined() const
{
    std::vector<QPainterPath> paths;
    for (const Czesc& part : parts_)
        paths.push_back(part.path);
    return uniteBalanced(std::move(paths));
}

bool TGPRegion::Equals(const TGPRegion& other) const
{
    const bool sameParts = std::equal(parts_.begin(), parts_.end(), other.parts_.begin(), other.parts_.end(),
                                      [](const Czesc& a, const Czesc& b) { return a.path == b.path; });
    if (sameParts)
        return true;
    if (IsEmpty() || other.IsEmpty())
        return false;
    const QPainterPath mine = combined(), theirs = other.combined();
    const double tolerance = kTolerancjaWzgledna * std::max(poleGorne(mine), poleGorne(theirs));
    return poleGorne(mine.subtracted(theirs)) <= tolerance && poleGorne(theirs.subtracted(mine)) <= tolerance;
}

bool TGPRegion::IsVisible(TGPPointF point) const
{
    const QPointF p = point.toQPointF();
    return std::any_of(parts_.begin(), parts_.end(), [&](const Czesc& part) { return part.path.contains(p); });
}

TGPRectF TGPRegion::GetBounds() const
{
    QRectF bounds;
    for (const Czesc& part : parts_)
        bounds = bounds.united(part.path.boundingRect());
    return TGPRectF::fromQRectF(bounds);
}
