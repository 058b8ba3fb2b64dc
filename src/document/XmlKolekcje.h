#pragma once
// Collections the editor builds from a drawing: the objects "select all"
// takes, and the points other objects offer for snapping.

#include "document/DrzewoXml.h"

class TFunXMLKolekcje {
public:
    // Appends the visible shapes and groups below node, in document order.
    // Groups are taken whole, without their members; layers are entered.
    static void CollectVisibleShapes(const QDomNode& node, TListaWezlow& list);
};
