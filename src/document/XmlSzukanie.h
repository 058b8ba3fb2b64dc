#pragma once
// Finding nodes of a drawing: by name among children or ancestors, and by
// id anywhere below a node.

#include <QDomNode>
#include <QString>

class TFunXMLSzukanie {
public:
    // The first child of node named name, or null.
    static QDomNode FindChild(const QDomNode& node, const QString& name);
    // Of node and its ancestors, the outermost one named name, or null.
    static QDomNode FindOutermost(const QDomNode& node, const QString& name);
    // node or the first node below it, in document pre-order, whose Id is id;
    // null when none is, or when id is empty.
    static QDomNode FindById(const QDomNode& node, const QString& id);
    // The place of FindById(root, id) among its siblings; 0 when not found.
    static int IndexById(const QDomNode& root, const QString& id);
};
