#pragma once
// Where dropped or pasted objects land: a point near the right or bottom
// edge is pulled back in by a random amount, and several components are
// laid out from the drop point, each shifted by the half sizes of those
// before it.

#include "shared/Typy.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class TUlozenieUpuszczenia {
public:
    // A whole number from 0 to n - 1 (n > 0).
    using TLosuj = std::function<int(int n)>;
    static TLosuj LosujSystemowo();

    // Past W - W div 20 the x becomes W - W div 20 - random(W div 20); the
    // same for y with H.
    static QPoint WciagnijDoRamki(QPoint p, QSize ramka, const TLosuj& losuj);
    // The move of each element (its integer bounds in drawing units, in
    // order) so that the first is centred on p and each next one is shifted
    // by the half sizes of those before it.
    static std::vector<TGPPointF> Przesuniecia(TGPPointF p, const std::vector<QRect>& granice);
};
