#pragma once
// Where a double click on a shape's outline inserts a node: on the first
// straight segment the click hits (the projection of the click, after the
// segment's first point; the closing segment of a closed figure appends
// it), or on a smooth curve's piece (the click itself, after the piece's
// first point).

#include "shared/Typy.h"

#include <optional>
#include <vector>

namespace WstawianieWezla {

struct TWstawienie {
    int Indeks;      // where in the point list
    TGPPointF Punkt; // drawing units
};

// punkty: the shape's points in drawing units; p: the click; tolerancja:
// how far from a segment still hits it, in drawing units.
std::optional<TWstawienie> NaOdcinkach(const std::vector<TGPPointF>& punkty, bool zamkniety, TGPPointF p,
                                       float tolerancja);
// The same on a smooth curve through punkty: the first piece (one cubic
// from a point to the next) passing within tolerancja of p takes p itself
// after the piece's first point; the closing piece of a closed curve
// appends it.
std::optional<TWstawienie> NaKrzywej(const std::vector<TGPPointF>& punkty, bool zamkniety, TGPPointF p,
                                     float tolerancja);

} // namespace WstawianieWezla
