/*
 * Keeps a path as two parallel lists, points_ and types_, one type byte per point, and builds the
 * Qt path for painting from them only when asked. qt() stores that Qt path in cache_, and each
 * method that changes the lists calls changed() so the next call to qt() rebuilds it. StartFigure
 * only sets newFigure_, which the next piece reads to decide whether its first point starts a
 * figure or is joined to the open one by a line. fromQt turns a Qt path back into the lists. Widen
 * and the point tests both go through the Qt path and Qt's stroker.
 */
#include "shared/GPPath.h"

#include "shared/GPFont.h"
#include "shared/GPLuk.h"
#include "shared/GPNapis.h"
#include "shared/GPSplajn.h"
#include "shared/GPSplaszcz.h"

#include <QPainterPathStroker>

#include <cmath>

namespace {

// Qt's stroker takes a pen without width as one unit wide; hit areas of
// invisible outlines rely on that band.
QPainterPath obrysPiora(const QPainterPath& path, const TGPPen& pen)
{
    QPainterPathStroker stroker;
    stroker.setWidth(pen.GetWidth());
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(path);
}

// Strips the flag bits and keeps only the piece kind, so a closing Bézier end stored as 0x83 reads
// as 3.
quint8 rodzaj(quint8 type)
{
    return type & PathPointTypePathTypeMask;
}

} // namespace

// A figure is open only when there are points, no StartFigure is pending and the last point does
// not close a figure.
bool TGPPath::figureOpen() const
{
    return !types_.empty() && !newFigure_ && !(types_.back() & PathPointTypeCloseSubpath);
}

void TGPPath::beginPiece(TGPPointF first)
{
    points_.push_back(first);
    // For example, AddLine(a, b) followed by AddLine(c, d) stores c as a Line point, so a line
    // joins b to c within one figure.
    types_.push_back(figureOpen() ? PathPointTypeLine : PathPointTypeStart);
    newFigure_ = false;
    changed();
}

void TGPPath::appendBeziers(const TVGPointF& chain)
{
    // The chain's first point goes through beginPiece, so it may join the open figure; the rest
    // are control and end points. Callers pass only non-empty chains.
    beginPiece(chain.front());
    points_.insert(points_.end(), chain.begin() + 1, chain.end());
    types_.insert(types_.end(), chain.size() - 1, PathPointTypeBezier);
}

void TGPPath::appendClosed(const TVGPointF& chain, quint8 pieceType)
{
    // Always starts a new figure, whatever figureOpen says. A rectangle gets the types 0, 1, 1,
    // 0x81.
    points_.insert(points_.end(), chain.begin(), chain.end());
    types_.push_back(PathPointTypeStart);
    types_.insert(types_.end(), chain.size() - 1, pieceType);
    types_.back() |= PathPointTypeCloseSubpath;
    newFigure_ = false;
    changed();
}

bool TGPPath::AddPolygon(const TVGPointF& points)
{
    if (points.size() < 3)
        return false;
    appendClosed(points, PathPointTypeLine);
    return true;
}

bool TGPPath::AddRectangle(const TGPRectF& r)
{
    // A negative width or height is accepted; only a zero or non-finite size is refused.
    if (r.Width == 0.0f || r.Height == 0.0f || !std::isfinite(r.Width) || !std::isfinite(r.Height))
        return false;
    appendClosed({ { r.X, r.Y }, { r.X + r.Width, r.Y }, { r.X + r.Width, r.Y + r.Height }, { r.X, r.Y + r.Height } },
                 PathPointTypeLine);
    return true;
}

bool TGPPath::AddClosedCurve(const TVGPointF& points)
{
    const TVGPointF chain = CardinalBeziers(points, true);
    if (chain.empty())
        return false;
    appendClosed(chain, PathPointTypeBezier);
    return true;
}

bool TGPPath::AddLines(const TVGPointF& points)
{
    if (points.size() < 2)
        return false;
    beginPiece(points.front());
    points_.insert(points_.end(), points.begin() + 1, points.end());
    types_.insert(types_.end(), points.size() - 1, PathPointTypeLine);
    return true;
}

bool TGPPath::AddLine(TGPPointF from, TGPPointF to)
{
    return AddLines({ from, to });
}

bool TGPPath::AddCurve(const TVGPointF& points)
{
    const TVGPointF chain = CardinalBeziers(points, false);
    if (chain.empty())
        return false;
    appendBeziers(chain);
    return true;
}

bool TGPPath::AddArc(const TGPRectF& box, float startDeg, float sweepDeg)
{
    const TVGPointF chain = ArcBeziers(box, startDeg, sweepDeg);
    if (chain.empty())
        return false;
    appendBeziers(chain);
    return true;
}

void TGPPath::StartFigure()
{
    newFigure_ = true;
}

void TGPPath::CloseFigure()
{
    if (figureOpen()) {
        types_.back() |= PathPointTypeCloseSubpath;
        changed();
    }
}

bool TGPPath::AddString(const QString& text, const QString& family, int style, float emSize, TGPPointF origin,
                        int align)
{
    if (!(emSize > 0.0f) || !std::isfinite(emSize))
        return false;
    // Passing false means glyph outlines never continue the caller's open figure.
    AddPath(fromQt(ObrysyNapisu(text, TGPFont(family, emSize, style), origin, align)), false);
    return true;
}

void TGPPath::AddPath(const TGPPath& other, bool connect)
{
    if (other.points_.empty())
        return;
    // This must be worked out before the insert, because figureOpen reads types_.back(), which the
    // insert replaces.
    const bool join = connect && figureOpen();
    const size_t first = points_.size();
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    types_.insert(types_.end(), other.types_.begin(), other.types_.end());
    // Only the kind bits change, so flag bits on that point are kept.
    if (join)
        types_[first] = (types_[first] & ~PathPointTypePathTypeMask) | PathPointTypeLine;
    // Any pending StartFigure is used up, since the appended figures already begin with their own
    // Start points.
    newFigure_ = false;
    changed();
}

void TGPPath::Transform(const QTransform& matrix)
{
    for (TGPPointF& p : points_)
        p = TGPPointF::fromQPointF(matrix.map(p.toQPointF()));
    changed();
}

void TGPPath::Widen(const TGPPen& pen, float flatness)
{
    *this = fromQt(SplaszczKrzywe(obrysPiora(qt(), pen), flatness));
    // fromQt copied the stroker's fill rule; winding makes overlapping parts of the stroke fill as
    // their union rather than cancel out.
    fillRule_ = Qt::WindingFill;
}

TGPRectF TGPPath::GetBounds() const
{
    return TGPRectF::fromQRectF(qt().boundingRect());
}

TGPPathData TGPPath::PathData() const
{
    return { points_, types_ };
}

bool TGPPath::IsVisible(TGPPointF point) const
{
    return qt().contains(point.toQPointF());
}

bool TGPPath::IsOutlineVisible(TGPPointF point, const TGPPen& pen) const
{
    // An empty path is never hit, whatever the pen's width.
    return !points_.empty() && obrysPiora(qt(), pen).contains(point.toQPointF());
}

const QPainterPath& TGPPath::qt() const
{
    if (cache_)
        return *cache_;
    QPainterPath path;
    path.setFillRule(fillRule_);
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        const quint8 type = rodzaj(types_[i]);
        if (type == PathPointTypeStart) {
            path.moveTo(points_[i].toQPointF());
        } else if (type == PathPointTypeLine) {
            path.lineTo(points_[i].toQPointF());
        } else if (i + 2 < n) {
            path.cubicTo(points_[i].toQPointF(), points_[i + 1].toQPointF(), points_[i + 2].toQPointF());
            i += 2;
        }
        // The full byte is tested here, because rodzaj removed the close flag.
        if (types_[i] & PathPointTypeCloseSubpath)
            path.closeSubpath();
    }
    cache_ = path;
    return *cache_;
}

TGPPath TGPPath::fromQt(const QPainterPath& path)
{
    TGPPath result;
    size_t figureStart = 0;
    // A figure of a lone point is dropped; one that ends where it starts is
    // marked closed, without repeating its start as a line end.
    auto finishFigure = [&]() {
        const size_t count = result.points_.size() - figureStart;
        if (count == 1) {
            result.points_.pop_back();
            result.types_.pop_back();
        } else if (count > 1 && result.points_.back() == result.points_[figureStart]) {
            // A figure ending in a Bézier piece keeps its end point, because that point closes the
            // piece's three points.
            if (count > 2 && result.types_.back() == PathPointTypeLine) {
                result.points_.pop_back();
                result.types_.pop_back();
            }
            result.types_.back() |= PathPointTypeCloseSubpath;
        }
        figureStart = result.points_.size();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Qt's curve points and their data elements all become Bézier points, three per piece.
        quint8 type = PathPointTypeBezier;
        if (e.isMoveTo()) {
            finishFigure();
            type = PathPointTypeStart;
        } else if (e.isLineTo()) {
            type = PathPointTypeLine;
        }
        result.points_.push_back(TGPPointF::fromQPointF(e));
        result.types_.push_back(type);
    }
    // The last figure has no following moveTo to finish it.
    finishFigure();
    result.fillRule_ = path.fillRule();
    return result;
}
