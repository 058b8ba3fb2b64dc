#pragma once
// A very long outline stroked piece by piece. Qt's antialiased rasteriser
// works on the whole outline of a stroke at once, and its cost grows much
// faster than the outline when thousands of segments cross the same rows:
// one line of 10 000 segments across a 3000-pixel picture takes 17 s of
// processor time whole, 1 s in pieces of 32 segments (bench_duze_obiekty).
// Long segments make many cells each, so a piece also ends once it is long
// on the picture. Small pieces also let the parts off the picture be
// skipped. Neighbouring pieces overlap at their meeting vertex, so every
// vertex gets its join from one piece; with an opaque pen of one colour
// without dashes the picture is the same.

#include <QList>
#include <QPainterPath>
#include <QtNumeric>

namespace KawalkiObrysu {

// Segments (lines or cubic curves) per piece.
inline constexpr int SegmentowNaKawalek = 32;
// Length on the picture, in pixels, past which a piece ends.
inline constexpr qreal PikseliNaKawalek = 512;

// path cut into pieces: every subpath of at most segmenty segments and
// shorter than dlugosc whole (all of them together in the first piece),
// every other one in pieces of at most segmenty segments that end once they
// reach dlugosc (at least one segment each). A piece after the first starts
// with the segment before it (of a line longer than zakladka, only its last
// zakladka); a closed subpath ends with its first segment again (likewise),
// for the join where it closes. Only the path itself when nothing is long.
QList<QPainterPath> Podziel(const QPainterPath& path, int segmenty = SegmentowNaKawalek, qreal dlugosc = qInf(),
                            qreal zakladka = 0);

} // namespace KawalkiObrysu
