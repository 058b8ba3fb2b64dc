/*
 * Places dropped or pasted objects, pulling a point near the far edges back into the frame and
 * spreading several components around the drop point.
 */
#include "editor/UlozenieUpuszczenia.h"

#include <QRandomGenerator>

namespace {

int WciagnijWspolrzedna(int v, int rozmiar, const TUlozenieUpuszczenia::TLosuj& losuj)
{
    // The band is a twentieth of the side. For example, with size 400 the band is 20, so v = 390
    // becomes 380 - random(0..19), which is 361..380. Below a size of 20 the band is 0, and any v
    // beyond the size clamps to it.
    const int pas = rozmiar / 20;
    if (v <= rozmiar - pas)
        return v;
    return rozmiar - pas - (pas > 0 ? losuj(pas) : 0);
}

} // namespace

TUlozenieUpuszczenia::TLosuj TUlozenieUpuszczenia::LosujSystemowo()
{
    return [](int n) { return int(QRandomGenerator::global()->bounded(n)); };
}

QPoint TUlozenieUpuszczenia::WciagnijDoRamki(QPoint p, QSize ramka, const TLosuj& losuj)
{
    return { WciagnijWspolrzedna(p.x(), ramka.width(), losuj), WciagnijWspolrzedna(p.y(), ramka.height(), losuj) };
}

std::vector<TGPPointF> TUlozenieUpuszczenia::Przesuniecia(TGPPointF p, const std::vector<QRect>& granice)
{
    std::vector<TGPPointF> wynik;
    wynik.reserve(granice.size());
    int ax = 0;
    int ay = 0;
    for (const QRect& r : granice) {
        // Each element is centred on p plus the accumulated integer half sizes of the ones before
        // it.
        wynik.push_back({ p.X - r.x() + ax - r.width() / 2, p.Y - r.y() + ay - r.height() / 2 });
        ax += r.width() / 2;
        ay += r.height() / 2;
    }
    return wynik;
}
