#include "editor/Zagniezdzenie.h"

#include <algorithm>

namespace Zagniezdzenie {

int Poziom(QDomNode wezel)
{
    int poziom = 0;
    for (; wezel.isElement(); wezel = wezel.parentNode())
        ++poziom;
    return poziom;
}

int Glebokosc(const QDomNode& element)
{
    int biezaca = 0;
    int najwieksza = 0;
    PrzejdzDrzewo(
        element,
        [&](const QDomNode& w) {
            if (!w.isElement())
                return TKrok::Pomin;
            najwieksza = std::max(najwieksza, ++biezaca);
            return TKrok::Wejdz;
        },
        [&](const QDomNode& w) {
            if (w.isElement())
                --biezaca;
        });
    return najwieksza;
}

bool Miesci(const QDomNode& kontener, const TListaWezlow& elementy, int dodatkowe, QString* powod)
{
    int najglebszy = 0;
    for (const QDomNode& e : elementy)
        najglebszy = std::max(najglebszy, Glebokosc(e));
    if (Poziom(kontener) + dodatkowe + najglebszy <= Limit)
        return true;
    if (powod)
        *powod = QStringLiteral("Rysunek byłby zagnieżdżony zbyt głęboko (ponad %1 poziomów elementów).").arg(Limit);
    return false;
}

} // namespace Zagniezdzenie
