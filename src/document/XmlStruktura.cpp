#include "document/XmlStruktura.h"

#include "document/Schemat.h"
#include "document/XmlAtrybuty.h"
#include "document/ZagniezdzenieXml.h"

#include <QDomAttr>
#include <QDomElement>

#include <limits>

QString TFunXMLStruktura::NewId(const QDomNode& root, const QString& prefix)
{
    // Read wider than int: a counter that has passed the int range must go
    // on counting, not start again at 0 and hand out numbers already in use.
    bool ok = false;
    qlonglong last = TFunXMLAtrybuty::ReadText(root, Schemat::LastId, QString()).toLongLong(&ok, 10);
    if (!ok || last == std::numeric_limits<qlonglong>::max())
        last = Schemat::Domyslne::LastId;
    const qlonglong number = last + 1;
    root.toElement().setAttribute(Schemat::LastId, number);
    return prefix + QString::number(number);
}

bool TFunXMLStruktura::DeleteNode(const QDomNode& node)
{
    QDomNode parent = node.parentNode();
    return !parent.isNull() && !parent.removeChild(node).isNull();
}

int TFunXMLStruktura::SiblingIndex(const QDomNode& node)
{
    if (node.parentNode().isNull())
        return -1;
    int index = 0;
    for (QDomNode sibling = node.previousSibling(); !sibling.isNull(); sibling = sibling.previousSibling())
        ++index;
    return index;
}

QDomNode TFunXMLStruktura::MoveNodeBy(const QDomNode& node, int delta)
{
    QDomNode parent = node.parentNode();
    if (parent.isNull() || delta == 0)
        return node;
    // Places count elements only: stray whitespace or comments between
    // siblings must not swallow a step.
    PruneNonElements(parent);
    const qlonglong target = qlonglong(SiblingIndex(node)) + delta;
    if (target < 0 || target >= parent.childNodes().count())
        return node;
    QDomNode moved = node;
    parent.removeChild(moved);
    const QDomNode before = parent.childNodes().item(int(target));
    if (before.isNull())
        parent.appendChild(moved);
    else
        parent.insertBefore(moved, before);
    return moved;
}

QDomNode TFunXMLStruktura::MoveNodeToEdge(const QDomNode& node, bool toFirst)
{
    QDomNode parent = node.parentNode();
    if (parent.isNull())
        return node;
    QDomNode moved = node;
    if (toFirst)
        parent.insertBefore(moved, QDomNode());
    else
        parent.appendChild(moved);
    PruneNonElements(parent);
    return moved;
}

namespace {

bool jestPrzodkiem(const QDomNode& ancestor, QDomNode node)
{
    for (; !node.isNull(); node = node.parentNode())
        if (node == ancestor)
            return true;
    return false;
}

} // namespace

namespace {

// A node cannot go into itself or below itself, nor past the nesting limit.
bool moznaPrzeniesc(const QDomNode& node, const QDomNode& newParent)
{
    return !node.isNull() && newParent.isElement() && !jestPrzodkiem(node, newParent)
        && node.ownerDocument() == newParent.ownerDocument()
        && ZagniezdzenieXml::Miesci(newParent, ZagniezdzenieXml::GlebokoscPoddrzewa(node));
}

} // namespace

QDomNode TFunXMLStruktura::MoveNodeInto(const QDomNode& node, const QDomNode& newParent)
{
    if (!moznaPrzeniesc(node, newParent))
        return node;
    QDomNode target = newParent;
    QDomNode moved = node;
    target.appendChild(moved);
    PruneNonElements(target);
    return moved;
}

void TFunXMLStruktura::MoveNodesInto(const TListaWezlow& nodes, const QDomNode& newParent)
{
    QDomNode target = newParent;
    bool moved = false;
    for (const QDomNode& node : nodes) {
        if (!moznaPrzeniesc(node, newParent))
            continue;
        QDomNode handle = node;
        target.appendChild(handle);
        moved = true;
    }
    if (moved)
        PruneNonElements(target);
}

void TFunXMLStruktura::PruneNonElements(const QDomNode& node)
{
    QDomNode parent = node;
    QDomNode child = parent.lastChild();
    while (!child.isNull()) {
        const QDomNode previous = child.previousSibling();
        if (!child.isElement() && !child.isCDATASection())
            parent.removeChild(child);
        child = previous;
    }
}

bool TFunXMLStruktura::RemoveIfEmptyText(const QDomNode& node)
{
    if (node.isNull() || node.nodeName() != Schemat::Text
        || !TFunXMLAtrybuty::ReadText(node, Schemat::Text, QString()).isEmpty())
        return false;
    return DeleteNode(node);
}

void TFunXMLStruktura::RenumberXIndex(const QDomNode& node)
{
    int counter = 0;
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (!visited.isElement())
            return TKrok::Pomin;
        // After a small edit most numbers stay the same; writing only the
        // changed ones keeps the renumbering after every edit cheap.
        QDomElement element = visited.toElement();
        ++counter;
        bool ok = false;
        // One look-up: the attribute node is read and, when it must change,
        // written. Compared as a number, the usual unchanged case makes no
        // new string.
        QDomAttr number = element.attributeNode(Schemat::XIndex);
        if (number.isNull())
            element.setAttribute(Schemat::XIndex, counter);
        else if (number.value().toInt(&ok, 10) != counter || !ok)
            number.setValue(QString::number(counter));
        return TKrok::Wejdz;
    });
}

int TFunXMLStruktura::MaxXIndex(const QDomNode& node)
{
    int highest = 0;
    bool first = true;
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        const int value = TFunXMLAtrybuty::ReadInt(visited, Schemat::XIndex, Schemat::Domyslne::XIndex);
        highest = first ? value : qMax(highest, value);
        first = false;
        return TKrok::Wejdz;
    });
    return highest;
}
