#pragma once
// Keeping a window where the user can see it, whatever a settings file says.

#include <QList>
#include <QRect>

namespace WidocznyEkran {

// okno unchanged while the strip along its top edge (its title bar) shows
// on a screen; otherwise moved onto the screen (available area) it overlaps
// most, or the first screen when it overlaps none, wholly when it fits. A
// screen unplugged since, or a hand-edited or hostile file, never leaves the
// window out of reach. The size is kept; unchanged without screens.
QRect Polozenie(QRect okno, const QList<QRect>& ekrany);

// The available areas of the screens there are now.
QList<QRect> Ekrany();

} // namespace WidocznyEkran
