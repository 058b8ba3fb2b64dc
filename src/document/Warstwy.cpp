/*
 * Creates Layer elements under a drawing's root and places them by child index. PozycjaNowej picks
 * the index from the current layer, WstawNa inserts at that index, and DodajWarstwe then fills in
 * the id, name and flags and makes the layer current through ALayer. NewId raises the root's id
 * counter before the element exists. DodajStandardoweWarstwy calls DodajWarstwe twice on an empty
 * drawing.
 */
#include "document/Warstwy.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "shared/TDM.h"

namespace Warstwy {

namespace {

// Gives the index just past the current layer, so the new layer lies above it. When the current
// layer is IdTabelki, it gives that layer's own index instead, so the new layer goes under it. For
// example, a current layer at index 3 gives 4, but "Layer0" at index 3 gives 3.
int PozycjaNowej(const QDomElement& root, const QString& currentId)
{
    if (currentId.isEmpty())
        return 1;
    const int above = TFunXML::IndexById(root, currentId) + 1;
    return currentId == IdTabelki ? above - 1 : above;
}

void WstawNa(QDomElement root, const QDomNode& node, int position)
{
    const QDomNodeList children = root.childNodes();
    // A position past the last child appends the node at the end.
    if (position < children.count())
        root.insertBefore(node, children.at(position));
    else
        root.appendChild(node);
}

} // namespace

QDomElement DodajWarstwe(const QDomElement& root, const QString& name, const QString& currentId)
{
    const QString layerName
        = name.isEmpty() ? TDM::FormatText(QString(Schemat::NazwaWarstwyFormat), root.childNodes().count() - 1) : name;
    const QString id = TFunXML::NewId(root, Schemat::Layer);
    QDomElement layer = root.ownerDocument().createElement(Schemat::Layer);
    WstawNa(root, layer, PozycjaNowej(root, currentId));
    layer.setAttribute(Schemat::Id, id);
    layer.setAttribute(Schemat::Name, layerName);
    layer.setAttribute(Schemat::Visible, QStringLiteral("1"));
    layer.setAttribute(Schemat::Blocked, QStringLiteral("0"));
    // Afterwards the root holds only elements (and CDATA sections).
    TFunXML::PruneNonElements(root);
    QDomElement(root).setAttribute(Schemat::ALayer, id);
    return layer;
}

bool DodajStandardoweWarstwy(const QDomElement& root)
{
    if (!root.firstChildElement(Schemat::Layer).isNull())
        return false;
    // Both go in at position 1, so the one added second lies below.
    DodajWarstwe(root, Schemat::NazwaWarstwyTabelki, {});
    DodajWarstwe(root, {}, {});
    return true;
}

} // namespace Warstwy
