#include "shared/ui/WidocznyEkran.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace WidocznyEkran {

namespace {

// The strip along a window's top edge, where its title bar lies.
constexpr int WysokoscPaska = 30;
// How much of that strip must show on a screen for the window to be
// reachable (to be grabbed and moved).
constexpr int WidocznaSzerokosc = 50;
constexpr int WidocznaWysokosc = 10;

bool PasekWidoczny(const QRect& okno, const QList<QRect>& ekrany)
{
    const QRect pasek(okno.left(), okno.top(), okno.width(), std::min(okno.height(), WysokoscPaska));
    for (const QRect& e : ekrany) {
        const QRect wspolne = e.intersected(pasek);
        if (wspolne.width() >= std::min(WidocznaSzerokosc, pasek.width())
            && wspolne.height() >= std::min(WidocznaWysokosc, pasek.height()))
            return true;
    }
    return false;
}

} // namespace

QRect Polozenie(QRect okno, const QList<QRect>& ekrany)
{
    if (ekrany.isEmpty() || PasekWidoczny(okno, ekrany))
        return okno;
    QRect ekran = ekrany.constFirst();
    qint64 najwiecej = 0;
    for (const QRect& e : ekrany) {
        const QRect wspolne = e.intersected(okno);
        const qint64 pole = wspolne.isEmpty() ? 0 : qint64(wspolne.width()) * wspolne.height();
        if (pole > najwiecej) {
            najwiecej = pole;
            ekran = e;
        }
    }
    // Wholly on that screen when it fits, else from its top-left corner.
    okno.moveLeft(std::clamp(okno.left(), ekran.left(), std::max(ekran.left(), ekran.right() + 1 - okno.width())));
    okno.moveTop(std::clamp(okno.top(), ekran.top(), std::max(ekran.top(), ekran.bottom() + 1 - okno.height())));
    return okno;
}

QList<QRect> Ekrany()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    return screens;
}

} // namespace WidocznyEkran
