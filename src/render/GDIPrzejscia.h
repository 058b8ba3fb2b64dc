#pragma once
// Walks that draw a document tree, a list of nodes, or the part of a tree
// that a filter lets through. Every walk skips a node that is not visible
// with everything below it, always enters visible containers, and never
// enters a group: a group's members are drawn by DrawObject of the group.
// Filters apply to shapes and groups only.

#include "document/DrzewoXml.h"
#include "shared/GPGraphics.h"

#include <QDomNode>
#include <QString>

class TFunGDIPrzejscia {
public:
    static void DrawTree(TGPGraphics& g, const QDomNode& node);
    static void DrawList(TGPGraphics& g, const TListaWezlow& nodes);
    // DrawTree of each child of node that is not in excluded.
    static void DrawChildrenExcept(TGPGraphics& g, const QDomNode& node, const TListaWezlow& excluded);
    // Shapes and groups whose "XIndex" x passes the band: "N" x < lo,
    // "A" lo <= x <= hi, "W" x > hi; any other band draws nothing.
    static void DrawBand(TGPGraphics& g, const QDomNode& node, int lo, int hi, const QString& band);
    // The shapes and groups DrawBand would draw, in drawing order.
    static void CollectBand(const QDomNode& node, int lo, int hi, const QString& band, TListaWezlow& out);
    // Shapes and groups with lo <= XIndex <= hi; those in shifted are drawn
    // moved by (dx, dy) in drawing units.
    static void DrawRangeShifted(TGPGraphics& g, const QDomNode& node, int lo, int hi, const TListaWezlow& shifted,
                                 float dx, float dy);
    // Shapes and groups with lo <= XIndex <= hi that are not in excluded.
    static void DrawRangeExcept(TGPGraphics& g, const QDomNode& node, const TListaWezlow& excluded, int lo, int hi);
};
