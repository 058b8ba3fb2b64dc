#pragma once
// Collections the editor builds from a drawing: the objects "select all"
// takes, and the points other objects offer for snapping.

#include "document/DrzewoXml.h"
#include "shared/DMPunkty.h"

class TFunXMLKolekcje {
public:
    // Appends the visible shapes and groups below node, in document order.
    // Groups are taken whole, without their members; layers are entered.
    static void CollectVisibleShapes(const QDomNode& node, TListaWezlow& list);

    // Appends, rounded to 4 decimals, the snap points of node and the visible
    // objects below it, skipping those in exclude with everything below them:
    // a Text's Pos; every point of another shape's Points; for Lines also the
    // middle of each side, the closing side included when it is closed.
    static void CollectSnapPoints(const QDomNode& node, const TListaWezlow& exclude, TListaPunktow& points);
};
