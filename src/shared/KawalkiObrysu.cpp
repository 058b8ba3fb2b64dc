#include "shared/KawalkiObrysu.h"

#include <vector>

namespace KawalkiObrysu {

namespace {

// One subpath: the index of its MoveTo, and of the first element of each
// of its segments (a LineTo, or a CurveTo with its two data elements).
struct TPodsciezka {
    int start = 0;
    std::vector<int> segmenty;
};

std::vector<TPodsciezka> Podsciezki(const QPainterPath& path)
{
    std::vector<TPodsciezka> found;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || found.empty()) {
            found.push_back({ i, {} });
            if (e.isMoveTo())
                continue;
        }
        if (e.isLineTo() || e.isCurveTo())
            found.back().segmenty.push_back(i);
    }
    return found;
}

QPointF Punkt(const QPainterPath& path, int i)
{
    return path.elementAt(i);
}

// The end point of the segment that starts at element i.
QPointF Koniec(const QPainterPath& path, int i)
{
    return Punkt(path, path.elementAt(i).isCurveTo() ? i + 2 : i);
}

void DodajSegment(QPainterPath& piece, const QPainterPath& path, int i)
{
    if (path.elementAt(i).isCurveTo())
        piece.cubicTo(Punkt(path, i), Punkt(path, i + 1), Punkt(path, i + 2));
    else
        piece.lineTo(Punkt(path, i));
}

// The end point of the segment before the one at index k of the subpath
// (its start point).
QPointF Poczatek(const QPainterPath& path, const TPodsciezka& s, size_t k)
{
    return k == 0 ? Punkt(path, s.start) : Koniec(path, s.segmenty[k - 1]);
}

void DodajCala(QPainterPath& piece, const QPainterPath& path, const TPodsciezka& s)
{
    piece.moveTo(Punkt(path, s.start));
    for (const int i : s.segmenty)
        DodajSegment(piece, path, i);
}

} // namespace

QList<QPainterPath> Podziel(const QPainterPath& path, int segmenty)
{
    const std::vector<TPodsciezka> subpaths = Podsciezki(path);
    const size_t n = size_t(std::max(segmenty, 2));
    bool longOne = false;
    for (const TPodsciezka& s : subpaths)
        longOne |= s.segmenty.size() > n;
    if (!longOne)
        return { path };
    QList<QPainterPath> pieces { QPainterPath() };
    pieces.front().setFillRule(path.fillRule());
    for (const TPodsciezka& s : subpaths) {
        if (s.segmenty.size() <= n) {
            DodajCala(pieces.front(), path, s);
            continue;
        }
        const bool closed = Poczatek(path, s, 0) == Koniec(path, s.segmenty.back());
        // Pieces of n segments; each after the first repeats the previous
        // piece's last segment, so the join at their meeting vertex is drawn.
        for (size_t first = 0; first < s.segmenty.size(); first += n - 1) {
            const size_t last = std::min(first + n, s.segmenty.size());
            QPainterPath piece;
            piece.moveTo(Poczatek(path, s, first));
            for (size_t k = first; k < last; ++k)
                DodajSegment(piece, path, s.segmenty[k]);
            if (last == s.segmenty.size()) {
                if (closed)
                    DodajSegment(piece, path, s.segmenty.front());
                pieces << piece;
                break;
            }
            pieces << piece;
        }
    }
    if (pieces.front().isEmpty())
        pieces.removeFirst();
    return pieces;
}

} // namespace KawalkiObrysu
