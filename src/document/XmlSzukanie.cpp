/*
 * Lookups over a drawing's DOM: a scan of direct children, a climb through ancestors that keeps
 * the last match, and a pre-order walk through PrzejdzDrzewo that stops at the first element with
 * a matching Id. IndexById builds on FindById and the structure functions' SiblingIndex.
 */
#include "document/XmlSzukanie.h"

#include "document/DrzewoXml.h"
#include "document/Schemat.h"
#include "document/XmlStruktura.h"

#include <QDomElement>

QDomNode TFunXMLSzukanie::FindChild(const QDomNode& node, const QString& name)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.nodeName() == name)
            return child;
    return QDomNode();
}

QDomNode TFunXMLSzukanie::FindOutermost(const QDomNode& node, const QString& name)
{
    QDomNode outermost;
    // Each later match overwrites the earlier one, so the match nearest the root wins.
    for (QDomNode ancestor = node; !ancestor.isNull(); ancestor = ancestor.parentNode())
        if (ancestor.nodeName() == name)
            outermost = ancestor;
    return outermost;
}

QDomNode TFunXMLSzukanie::FindById(const QDomNode& node, const QString& id)
{
    // Elements without an Id must not answer to the empty id.
    if (id.isEmpty())
        return QDomNode();
    QDomNode found;
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (visited.isElement() && visited.toElement().attribute(Schemat::Id) == id) {
            found = visited;
            return TKrok::Stop;
        }
        return TKrok::Wejdz;
    });
    return found;
}

int TFunXMLSzukanie::IndexById(const QDomNode& root, const QString& id)
{
    // A node not found gives SiblingIndex -1, which qMax turns into 0, so "not found" and "first
    // place" give the same answer.
    return qMax(0, TFunXMLStruktura::SiblingIndex(FindById(root, id)));
}
