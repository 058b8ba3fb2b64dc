#pragma once
// A very long outline stroked piece by piece. Qt's antialiased rasteriser
// works on the whole outline of a stroke at once, and its cost grows much
// faster than the outline when thousands of segments cross the same rows:
// one line of 10 000 segments across a 3000-pixel picture takes 17 s of
// processor time whole, 1 s in pieces of 32 segments (bench_duze_obiekty).
// Small pieces also let the parts off the picture be skipped. Neighbouring
// pieces share one segment, so every vertex gets its join from one piece;
// with an opaque pen of one colour without dashes the picture is the same.

#include <QList>
#include <QPainterPath>

namespace KawalkiObrysu {

// Segments (lines or cubic curves) per piece.
inline constexpr int SegmentowNaKawalek = 32;

// path cut into pieces: every subpath of at most segmenty segments whole
// (all of them together in the first piece), every longer one in pieces of
// segmenty segments, each starting with the last segment of the one before;
// a closed one ends with its first segment again, for the join where it
// closes. Only the path itself when nothing is longer.
QList<QPainterPath> Podziel(const QPainterPath& path, int segmenty = SegmentowNaKawalek);

} // namespace KawalkiObrysu
