// Guide lines: the one under the mouse, their container, removing them.
#include "editor/Przyciaganie.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Distance in pixels from s to the infinite line through g in the direction
// of angle degrees (clockwise on screen, as guides are drawn). The whole
// line counts, so a guide whose point lies far off the canvas is still
// found wherever it crosses the view.
double odlegloscOdProstej(QPoint s, QPoint g, float katStopnie)
{
    const double kat = double(katStopnie) * std::numbers::pi / 180.0;
    const double dx = s.x() - g.x();
    const double dy = s.y() - g.y();
    return std::abs(dx * std::sin(kat) - dy * std::cos(kat));
}

} // namespace

QDomElement TPrzyciaganie::ZnajdzProwadnice(const QDomNode& korzen, QPoint punktEkranu) const
{
    // The test pen is the drag threshold wide (at least one pixel).
    const double polowa = std::max(progPrzeciagania_, 1) / 2.0;
    QDomElement wynik;
    for (QDomElement g = WezelProwadnic(korzen).firstChildElement(Schemat::Guide); !g.isNull();
         g = g.nextSiblingElement(Schemat::Guide)) {
        const QPoint pozycja = widok_.RysunekNaEkran(TFunXML::ReadPoint(g, Schemat::Pos));
        const float kat = TFunXML::ReadFloat(g, Schemat::Angle, Schemat::Domyslne::Angle);
        if (odlegloscOdProstej(punktEkranu, pozycja, kat) <= polowa)
            wynik = g;
    }
    return wynik;
}

QDomElement TPrzyciaganie::WezelProwadnic(const QDomNode& korzen)
{
    return korzen.firstChildElement(Schemat::Guides);
}

QDomElement TPrzyciaganie::WezelProwadnicDlaNowej(const QDomNode& korzen)
{
    QDomElement prowadnice = WezelProwadnic(korzen);
    if (!prowadnice.isNull() || korzen.isNull())
        return prowadnice;
    prowadnice = korzen.ownerDocument().createElement(Schemat::Guides);
    QDomNode(korzen).insertBefore(prowadnice, korzen.firstChild());
    TFunXML::RenumberXIndex(korzen);
    return prowadnice;
}

bool TPrzyciaganie::UsunLiniePomocnicze(const QDomNode& korzen)
{
    QDomElement prowadnice = WezelProwadnic(korzen);
    bool usuniete = false;
    while (prowadnice.hasChildNodes())
        usuniete |= !prowadnice.removeChild(prowadnice.firstChild()).toElement().isNull();
    return usuniete;
}
