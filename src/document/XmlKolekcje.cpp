/*
 * Gathers nodes and snap points from a drawing tree through PrzejdzDrzewo. For each node the
 * visitor returns Wejdz to descend or Pomin to skip the node's subtree. Visibility is read as a
 * Visible attribute with its schema default. Shape points come from the Points attribute, and each
 * point is added through AddRoundedPoint.
 */
#include "document/XmlKolekcje.h"

#include "document/Schemat.h"
#include "document/XmlAtrybuty.h"
#include "geometry/FunMATH.h"
#include "shared/Punkty.h"
#include "shared/TDM.h"

namespace {

bool widoczny(const QDomNode& node)
{
    // A missing attribute gives Schemat::Domyslne::Visible; a present one counts as visible only
    // when it is "1".
    return TFunXMLAtrybuty::ReadBool(node, Schemat::Visible, Schemat::Domyslne::Visible);
}

void dodajPunktyKsztaltu(const QDomNode& shape, TListaPunktow& points)
{
    const TPunkty vertices(shape, Schemat::Points);
    for (int i = 0; i < vertices.Count(); ++i)
        TDM::AddRoundedPoint(points, vertices.Get(i));
    if (shape.nodeName() != Schemat::Lines)
        return;
    // Adds the midpoint of each side. For the points A, B and C this adds the midpoints of AB and
    // BC, plus the midpoint of CA below when the shape is closed.
    for (int i = 0; i + 1 < vertices.Count(); ++i)
        TDM::AddRoundedPoint(points, TFunMATH::MidPoint(vertices.Get(i), vertices.Get(i + 1)));
    // Without two points there is no closing side, only a made-up (0, 0).
    const int last = vertices.Count() - 1;
    if (last >= 1 && TFunXMLAtrybuty::ReadBool(shape, Schemat::Closed, Schemat::Domyslne::Closed))
        TDM::AddRoundedPoint(points, TFunMATH::MidPoint(vertices.Get(last), vertices.Get(0)));
}

} // namespace

void TFunXMLKolekcje::CollectVisibleShapes(const QDomNode& node, TListaWezlow& list)
{
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        // The start node is entered without a visibility check, so its visible contents are still
        // collected even when it is hidden.
        if (visited == node)
            return TKrok::Wejdz;
        if (!widoczny(visited))
            return TKrok::Pomin;
        const QString name = visited.nodeName();
        if (Schemat::JestKsztaltemLubGrupa(name))
            list.append(visited);
        // A group is added but not entered. Other visible nodes, such as layers, are entered so
        // their contents are reached.
        return name == Schemat::Group ? TKrok::Pomin : TKrok::Wejdz;
    });
}

void TFunXMLKolekcje::CollectSnapPoints(const QDomNode& node, const TListaWezlow& exclude, TListaPunktow& points)
{
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        // Here the start node is checked too, and an excluded node is skipped together with
        // everything below it.
        if (!widoczny(visited) || exclude.contains(visited))
            return TKrok::Pomin;
        const QString name = visited.nodeName();
        // A Text contributes only its Pos, even when it also counts as a shape.
        if (name == Schemat::Text)
            TDM::AddRoundedPoint(points, TFunXMLAtrybuty::ReadPoint(visited, Schemat::Pos));
        else if (Schemat::JestKsztaltem(name))
            dodajPunktyKsztaltu(visited, points);
        return TKrok::Wejdz;
    });
}
