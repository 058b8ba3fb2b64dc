#pragma once
// Bounds on single objects that no real drawing comes near but a hostile
// file can hold: each costs drawing time on every paint. A shape of a
// million points takes about half a second to draw and a text of 200 000
// characters as long to lay out; at these bounds both take a few
// hundredths of a second. Snapping to guides makes a point of every pair
// of guides: a thousand guides make a million points.

#include <QDomNode>
#include <QString>

namespace RozmiaryObiektow {

inline constexpr int MaksymalnePunkty = 100'000;
inline constexpr int MaksymalnyTekst = 20'000;
inline constexpr int MaksymalneProwadnice = 1'000;

// The Guide elements directly in a Guides element.
qint64 LiczbaProwadnic(const QDomNode& prowadnice);
// The refusal of a drawing holding more guides than the bound.
QString KomunikatProwadnic(qint64 prowadnice);

// Whether every object of node and below keeps within the bounds; false
// names the first that does not, in Polish.
bool Sprawdz(const QDomNode& node, QString* blad = nullptr);

} // namespace RozmiaryObiektow
