#pragma once
// A path of the graphics layer: figures of lines and cubic Bézier pieces,
// filled with the odd-even rule. The path keeps its own point list with point
// types, so callers can tell line pieces from Bézier pieces and see which
// figures are closed; the Qt path for painting is built from it on demand.

#include "shared/GPPen.h"
#include "shared/Typy.h"

#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

enum TGPPathPointType : quint8 {
    PathPointTypeStart = 0,           // first point of a figure
    PathPointTypeLine = 1,            // end of a line piece
    PathPointTypeBezier = 3,          // control or end point of a cubic piece
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeCloseSubpath = 0x80, // last point of a closed figure
};

struct TGPPathData {
    TVGPointF Points;
    std::vector<quint8> Types;
};

enum TGPStringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

class TGPPath {
public:
    TGPPath() = default;

    // Closed figures of their own. Each returns false, adding nothing, when
    // there are too few points (polygon 3, closed curve 3).
    bool AddPolygon(const TVGPointF& points);
    bool AddRectangle(const TGPRectF& rect);
    bool AddClosedCurve(const TVGPointF& points);

    // Pieces of the current figure: when it is open, a line joins its end to
    // the first new point; otherwise they start a new figure. Polylines and
    // curves need two points.
    bool AddLines(const TVGPointF& points);
    bool AddLine(TGPPointF from, TGPPointF to);
    // Cardinal spline at tension 0.5 through every point, one cubic piece per
    // pair of neighbouring points.
    bool AddCurve(const TVGPointF& points);
    // Arc of the ellipse inscribed in box, angles in degrees clockwise on
    // screen; refused for a box without area.
    bool AddArc(const TGPRectF& box, float startDeg, float sweepDeg);

    // The next piece starts a new figure; the current one stays open.
    void StartFigure();
    // Closes the current figure (a line back to its start when drawn).
    void CloseFigure();

    // Glyph outlines of text laid out at origin (top of the first line): em
    // size in drawing units, style bits as TGPFont, align 0 near (lines start
    // at origin.x), 1 centre, 2 far (lines end there). Line breaks (CR LF, LF
    // or CR) start new lines. Refused for a size that is not positive.
    bool AddString(const QString& text, const QString& family, int style, float emSize, TGPPointF origin,
                   int align);

    // Appends the figures of other; with connect, its first figure continues
    // this path's open figure.
    void AddPath(const TGPPath& other, bool connect);

    void Transform(const QTransform& matrix);

    // Replaces the path by the outline of its stroke with pen (solid, round
    // joins, flat ends, at least one drawing unit wide), curves flattened to
    // within flatness. The outline fills as the union of the stroke.
    void Widen(const TGPPen& pen, float flatness = 0.25f);

    TGPRectF GetBounds() const;
    TGPPathData PathData() const;
    int PointCount() const { return int(points_.size()); }

    bool IsVisible(TGPPointF point) const;
    // Whether point lies on the path stroked with pen (solid, as Widen).
    bool IsOutlineVisible(TGPPointF point, const TGPPen& pen) const;

    const QPainterPath& qt() const;

    // Converts a Qt path (its fill rule too); a figure that ends where it
    // starts is taken as closed.
    static TGPPath fromQt(const QPainterPath& path);

private:
    bool figureOpen() const;
    void beginPiece(TGPPointF first);
    void appendBeziers(const TVGPointF& chain);
    void appendClosed(const TVGPointF& chain, quint8 pieceType);
    void changed() { cache_.reset(); }

    TVGPointF points_;
    std::vector<quint8> types_;
    bool newFigure_ = false;
    Qt::FillRule fillRule_ = Qt::OddEvenFill;
    mutable std::optional<QPainterPath> cache_;
};
