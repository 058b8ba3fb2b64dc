#include "document/XmlKolekcje.h"

#include "document/Schemat.h"
#include "document/XmlAtrybuty.h"

namespace {

bool widoczny(const QDomNode& node)
{
    return TFunXMLAtrybuty::ReadBool(node, Schemat::Visible, Schemat::Domyslne::Visible);
}

} // namespace

void TFunXMLKolekcje::CollectVisibleShapes(const QDomNode& node, TListaWezlow& list)
{
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (visited == node)
            return TKrok::Wejdz;
        if (!widoczny(visited))
            return TKrok::Pomin;
        const QString name = visited.nodeName();
        if (Schemat::JestKsztaltemLubGrupa(name))
            list.append(visited);
        return name == Schemat::Group ? TKrok::Pomin : TKrok::Wejdz;
    });
}
