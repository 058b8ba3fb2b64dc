#pragma once
// A region of the graphics layer: an area in drawing units with float
// precision, used for hit areas. It is held as a list of filled paths whose
// union is the area, so building one from many paths is cheap and a point
// test just asks each path; only intersection and equality combine paths.

#include "shared/GPPath.h"
#include "shared/Typy.h"

#include <QPainterPath>

#include <vector>

class TGPRegion {
public:
    // The empty region.
    TGPRegion() = default;
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(const TGPPath& path);

    void Union(const TGPPath& path);
    void Union(const TGPRectF& rect);
    void Union(const TGPRegion& other);
    void Intersect(const TGPRegion& other);
    void Intersect(const TGPRectF& rect);
    // Moves the whole area by (dx, dy).
    void Translate(float dx, float dy);

    bool IsEmpty() const;
    bool Equals(const TGPRegion& other) const;
    bool IsVisible(TGPPointF point) const;
    // Float bounds in drawing units; all zero for an empty region.
    TGPRectF GetBounds() const;

private:
    struct Czesc {
        QPainterPath path;
        bool rectangle;
    };

    void add(const QPainterPath& path, bool rectangle);
    QPainterPath combined() const;

    std::vector<Czesc> parts_;
};
