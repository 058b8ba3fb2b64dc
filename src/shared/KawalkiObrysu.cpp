#include "shared/KawalkiObrysu.h"

#include <QLineF>

#include <algorithm>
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

// Length of segment k, its control polygon's for a curve (never less).
qreal Dlugosc(const QPainterPath& path, const TPodsciezka& s, size_t k)
{
    const int i = s.segmenty[k];
    const QPointF from = Poczatek(path, s, k);
    if (!path.elementAt(i).isCurveTo())
        return QLineF(from, Punkt(path, i)).length();
    return QLineF(from, Punkt(path, i)).length() + QLineF(Punkt(path, i), Punkt(path, i + 1)).length()
        + QLineF(Punkt(path, i + 1), Punkt(path, i + 2)).length();
}

// Starts piece with segment k, or only its last zakladka of length when it is
// a longer line (the join needs the direction, not the whole segment).
void DodajZakladke(QPainterPath& piece, const QPainterPath& path, const TPodsciezka& s, size_t k, qreal zakladka)
{
    const QPointF from = Poczatek(path, s, k);
    const QPointF to = Koniec(path, s.segmenty[k]);
    const qreal length = QLineF(from, to).length();
    if (zakladka > 0 && !path.elementAt(s.segmenty[k]).isCurveTo() && length > zakladka) {
        piece.moveTo(to + (from - to) * (zakladka / length));
        piece.lineTo(to);
        return;
    }
    piece.moveTo(from);
    DodajSegment(piece, path, s.segmenty[k]);
}

// Ends the last piece of a closed subpath with its first segment, or only
// the first zakladka of it when it is a longer line.
void DodajPoczatek(QPainterPath& piece, const QPainterPath& path, const TPodsciezka& s, qreal zakladka)
{
    const QPointF from = Poczatek(path, s, 0);
    const QPointF to = Koniec(path, s.segmenty.front());
    const qreal length = QLineF(from, to).length();
    if (zakladka > 0 && !path.elementAt(s.segmenty.front()).isCurveTo() && length > zakladka)
        piece.lineTo(from + (to - from) * (zakladka / length));
    else
        DodajSegment(piece, path, s.segmenty.front());
}

void DodajCala(QPainterPath& piece, const QPainterPath& path, const TPodsciezka& s)
{
    piece.moveTo(Punkt(path, s.start));
    for (const int i : s.segmenty)
        DodajSegment(piece, path, i);
}

} // namespace

QList<QPainterPath> Podziel(const QPainterPath& path, int segmenty, qreal dlugosc, qreal zakladka)
{
    const std::vector<TPodsciezka> subpaths = Podsciezki(path);
    const size_t n = size_t(std::max(segmenty, 2));
    const auto dluga = [&](const TPodsciezka& s) {
        if (s.segmenty.size() > n)
            return true;
        qreal total = 0;
        for (size_t k = 0; k < s.segmenty.size() && total < dlugosc; ++k)
            total += Dlugosc(path, s, k);
        return total >= dlugosc && s.segmenty.size() > 1;
    };
    bool longOne = false;
    for (const TPodsciezka& s : subpaths)
        longOne = longOne || dluga(s);
    if (!longOne)
        return { path };
    QList<QPainterPath> pieces { QPainterPath() };
    pieces.front().setFillRule(path.fillRule());
    for (const TPodsciezka& s : subpaths) {
        if (!dluga(s)) {
            DodajCala(pieces.front(), path, s);
            continue;
        }
        const bool closed = Poczatek(path, s, 0) == Koniec(path, s.segmenty.back());
        // Each piece after the first starts with the end of the segment
        // before it, so the join at their meeting vertex is drawn.
        for (size_t k = 0; k < s.segmenty.size();) {
            QPainterPath piece;
            if (k == 0)
                piece.moveTo(Poczatek(path, s, 0));
            else
                DodajZakladke(piece, path, s, k - 1, zakladka);
            const size_t most = k == 0 ? n : n - 1;
            qreal length = 0;
            for (size_t added = 0; k < s.segmenty.size() && added < most && (added == 0 || length < dlugosc); ++added) {
                DodajSegment(piece, path, s.segmenty[k]);
                length += Dlugosc(path, s, k);
                ++k;
            }
            if (k == s.segmenty.size() && closed)
                DodajPoczatek(piece, path, s, zakladka);
            pieces << piece;
        }
    }
    if (pieces.front().isEmpty())
        pieces.removeFirst();
    return pieces;
}

} // namespace KawalkiObrysu
