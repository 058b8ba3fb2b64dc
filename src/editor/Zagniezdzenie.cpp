/*
 * Checks a structural edit against the document's nesting bound. The deepest subtree among the
 * elements, plus the extra levels, must still fit under the container; otherwise a Polish reason
 * is written.
 */
#include "editor/Zagniezdzenie.h"

#include "document/ZagniezdzenieXml.h"

#include <algorithm>

namespace Zagniezdzenie {

bool Miesci(const QDomNode& kontener, const TListaWezlow& elementy, int dodatkowe, QString* powod)
{
    int najglebszy = 0;
    // An empty list leaves najglebszy at 0, so only dodatkowe counts.
    for (const QDomNode& e : elementy)
        najglebszy = std::max(najglebszy, ZagniezdzenieXml::GlebokoscPoddrzewa(e));
    if (ZagniezdzenieXml::Miesci(kontener, dodatkowe + najglebszy))
        return true;
    if (powod)
        *powod = QStringLiteral("Rysunek byłby zagnieżdżony zbyt głęboko (ponad %1 poziomów elementów).")
                     .arg(ZagniezdzenieXml::Limit);
    return false;
}

} // namespace Zagniezdzenie
