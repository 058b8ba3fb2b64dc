#pragma once
// Changes to the shape of a drawing's tree: ids, stacking numbers, moving
// nodes among their siblings or into another container, and the clean-up
// of nodes that are not elements.

#include "document/DrzewoXml.h"

#include <QDomNode>
#include <QString>

class TFunXMLStruktura {
public:
    // prefix followed by the next number of the one counter LastId on root
    // (absent or unreadable counts as -1, so the first id ends in 0).
    static QString NewId(const QDomNode& root, const QString& prefix);

    // Removes node from its parent; false when there was nothing to remove
    // (the caller may beep).
    static bool DeleteNode(const QDomNode& node);

    // Moves return the node now in the tree; callers continue with it. The
    // node itself is moved, so other handles to it stay valid too.
    // MoveNodeBy outside the sibling range changes nothing, and so does
    // MoveNodeInto when the document would nest deeper than its limit.
    static QDomNode MoveNodeBy(const QDomNode& node, int delta);
    static QDomNode MoveNodeToEdge(const QDomNode& node, bool toFirst);
    static QDomNode MoveNodeInto(const QDomNode& node, const QDomNode& newParent);
    // MoveNodeInto for each node in turn, with the container cleaned once:
    // the same result, without a pass over its children per node.
    static void MoveNodesInto(const TListaWezlow& nodes, const QDomNode& newParent);

    // Deletes every child that is neither an element nor a CDATA section.
    static void PruneNonElements(const QDomNode& node);

    // Deletes a Text element whose text is empty; true when it did.
    static bool RemoveIfEmptyText(const QDomNode& node);

    // Writes XIndex 1, 2, ... on node and every element below it in
    // document pre-order: a later element is drawn above an earlier one.
    static void RenumberXIndex(const QDomNode& node);
    static int MaxXIndex(const QDomNode& node);

    // The place of node among all its parent's children; -1 without parent.
    static int SiblingIndex(const QDomNode& node);
};
