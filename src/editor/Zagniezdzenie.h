#pragma once
// How deeply the editor's structural edits may nest a drawing: no edit
// makes it deeper than the files the program reads, counting elements from
// the document element (level 1) down.

#include "document/DrzewoXml.h"

#include <QString>

namespace Zagniezdzenie {

inline constexpr int Limit = 256;

// The level of the node: 1 for the document element, 0 for none.
int Poziom(QDomNode wezel);
// Levels of elements from the element down to its deepest descendant.
int Glebokosc(const QDomNode& element);
// Whether the elements fit under kontener with dodatkowe levels between
// (1 for a new group); false gives the reason in Polish.
bool Miesci(const QDomNode& kontener, const TListaWezlow& elementy, int dodatkowe, QString* powod);

} // namespace Zagniezdzenie
