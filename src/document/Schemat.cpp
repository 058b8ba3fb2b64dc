/*
 * Tests element kinds against the comma-separated name lists of the schema, and builds the
 * producer comment text from a fixed text followed by the address in parentheses.
 */
#include "document/Schemat.h"

#include <QStringView>

namespace Schemat {

namespace {

bool naLiscie(QLatin1StringView lista, const QString& elementName)
{
    // An empty name would match the empty item a stray "," leaves.
    if (elementName.isEmpty())
        return false;
    // Items must match whole: "Curve" matches, "Cur" does not.
    for (QLatin1StringView item : QLatin1StringView(lista).tokenize(u','))
        if (item == elementName)
            return true;
    return false;
}

} // namespace

bool JestKsztaltem(const QString& elementName)
{
    return naLiscie(ListaKsztaltow, elementName);
}

bool JestKsztaltemLubGrupa(const QString& elementName)
{
    // DopiskGrupy splits into an empty item and "Group"; the empty-name check keeps an empty name
    // from matching the first.
    return JestKsztaltem(elementName) || naLiscie(DopiskGrupy, elementName);
}

QString KomentarzProducenta(const QString& adresProducenta)
{
    return QStringLiteral("Created by: Taktikon, Producer: Kelmar - Programy na zamówienie (") + adresProducenta
        + u')';
}

} // namespace Schemat
