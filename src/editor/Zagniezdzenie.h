#pragma once
// The editor's question before a structural edit: would the drawing nest
// deeper than the bound every document the program reads is held to?

#include "document/DrzewoXml.h"

#include <QString>

namespace Zagniezdzenie {

// Whether the elements fit under kontener with dodatkowe levels between
// (1 for a new group); false gives the reason in Polish.
bool Miesci(const QDomNode& kontener, const TListaWezlow& elementy, int dodatkowe, QString* powod);

} // namespace Zagniezdzenie
