/*
 * Builds the Id-keyed multi-hash once from the node list; lookups then compare handles only within
 * one Id.
 */
#include "render/ZbiorWezlow.h"

#include "document/Schemat.h"

#include <QDomElement>

namespace {

QString klucz(const QDomNode& node)
{
    return node.toElement().attribute(Schemat::Id);
}

} // namespace

TZbiorWezlow::TZbiorWezlow(const TListaWezlow& nodes)
{
    for (const QDomNode& node : nodes)
        wezly_.insert(klucz(node), node);
}

bool TZbiorWezlow::Zawiera(const QDomNode& node) const
{
    // An empty set answers at once, without reading the node's Id.
    if (wezly_.isEmpty())
        return false;
    const QString id = klucz(node);
    // Only entries that share the node's Id are compared, using == on the node handles.
    for (auto it = wezly_.constFind(id); it != wezly_.cend() && it.key() == id; ++it)
        if (it.value() == node)
            return true;
    return false;
}
