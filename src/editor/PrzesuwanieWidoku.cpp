/*
 * Keeps pan state across press, moves and release. Wcisniecie arms it, Ruch returns nothing until
 * the mouse passes prog and then per-move deltas, and Zwolnienie reports and disarms. The wheel
 * mapping is stateless.
 */
#include "editor/PrzesuwanieWidoku.h"

#include <cmath>

void TPrzesuwanieWidoku::Wcisniecie(QPoint poz)
{
    wcisniecie_ = poz;
    aktywne_ = false;
}

std::optional<QPoint> TPrzesuwanieWidoku::Ruch(QPoint poz, int prog)
{
    if (!aktywne_) {
        const QPoint d = poz - wcisniecie_;
        // At exactly prog pixels away, the pan has still not started.
        if (std::hypot(double(d.x()), double(d.y())) <= prog)
            return std::nullopt;
        aktywne_ = true;
        // Counting from the press point, the first delta includes the distance moved under the
        // threshold, so the drawing does not lag the mouse.
        poprzednia_ = wcisniecie_;
    }
    const QPoint delta = poz - poprzednia_;
    poprzednia_ = poz;
    return delta;
}

bool TPrzesuwanieWidoku::Zwolnienie()
{
    const bool bylo = aktywne_;
    aktywne_ = false;
    return bylo;
}

std::optional<QPoint> TPrzesuwanieWidoku::PrzesuniecieKolkiem(QPoint kat, Qt::KeyboardModifiers modyfikatory,
                                                             QSize rozmiar)
{
    if (modyfikatory.testFlag(Qt::ControlModifier))
        return std::nullopt;
    // Some window systems turn an Alt (or Shift) turn sideways themselves;
    // whichever axis carries it counts.
    const int obrot = kat.y() != 0 ? kat.y() : kat.x();
    // Integer arithmetic: one notch (120) over an 800-pixel side gives 120 x 800 / 1200 = 80
    // pixels, with the sign of the turn.
    const auto krok = [obrot](int bok) { return obrot * bok / (CzescNaZabek * 120); };
    if (modyfikatory.testFlag(Qt::AltModifier))
        return QPoint(0, krok(rozmiar.height()));
    if (modyfikatory.testFlag(Qt::ShiftModifier))
        return QPoint(krok(rozmiar.width()), 0);
    // A tilted wheel or a sideways swipe scrolls sideways.
    if (kat.y() == 0 && kat.x() != 0)
        return QPoint(krok(rozmiar.width()), 0);
    // A plain vertical turn zooms.
    return std::nullopt;
}
