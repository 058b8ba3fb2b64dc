/*
 * Draws parts of the document tree through one shared walk, rysujWidoczne. The walk filters nodes
 * by visibility and kind and hands each shape or group to a callback. The public methods differ
 * only in that callback: drawing everything, filtering by XIndex band or range, skipping excluded
 * nodes, or drawing some nodes offset.
 */
#include "render/GDIPrzejscia.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/GDIObiekt.h"
#include "render/GDIPredykaty.h"
#include "render/ZbiorWezlow.h"

#include <functional>

namespace {

int xIndex(const QDomNode& node)
{
    // A node without "XIndex" gets the schema default, so it still falls inside or outside a band.
    return TFunXML::ReadInt(node, Schemat::XIndex, Schemat::Domyslne::XIndex);
}

bool wZakresie(const QDomNode& node, int lo, int hi)
{
    const int x = xIndex(node);
    return lo <= x && x <= hi;
}

// Walks the visible part of the tree below node and hands each shape or
// group to rysuj, which decides whether and how to draw it.
template <typename Rysuj>
void rysujWidoczne(const QDomNode& node, Rysuj&& rysuj)
{
    PrzejdzDrzewo(node, [&rysuj](const QDomNode& n) {
        // Pomin skips the node and everything below it, while Wejdz continues into its children.
        // Non-shape elements are therefore passed through without reaching rysuj.
        if (!n.isElement() || !TFunXML::ReadBool(n, Schemat::Visible, Schemat::Domyslne::Visible))
            return TKrok::Pomin;
        if (!TFunGDIPredykaty::IsShape(n, true))
            return TKrok::Wejdz;
        rysuj(n);
        // A group is not entered after it is drawn, because DrawObject of the group already draws
        // its members. Other shapes are entered, so elements nested in them can still reach rysuj.
        return n.nodeName() == Schemat::Group ? TKrok::Pomin : TKrok::Wejdz;
    });
}

// The drawing of a node moved by (dx, dy), the surface's transform restored
// exactly afterwards.
void rysujPrzesuniety(TGPGraphics& g, const QDomNode& node, float dx, float dy)
{
    // Saving and restoring the transform, rather than translating back by (-dx, -dy), returns it
    // exactly to what it was, with no rounding.
    const QTransform saved = g.GetTransform();
    g.TranslateTransform(dx, dy);
    TFunGDIObiekt::DrawObject(g, node);
    g.SetTransform(saved);
}

} // namespace

void TFunGDIPrzejscia::DrawTree(TGPGraphics& g, const QDomNode& node)
{
    rysujWidoczne(node, [&g](const QDomNode& n) { TFunGDIObiekt::DrawObject(g, n); });
}

void TFunGDIPrzejscia::DrawList(TGPGraphics& g, const TListaWezlow& nodes)
{
    for (const QDomNode& node : nodes)
        DrawTree(g, node);
}

void TFunGDIPrzejscia::DrawChildrenExcept(TGPGraphics& g, const QDomNode& node, const TListaWezlow& excluded)
{
    // Only direct children are tested against excluded. An excluded node deeper down is still
    // drawn by its ancestor's DrawTree.
    const TZbiorWezlow pominiete(excluded);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (!pominiete.Zawiera(child))
            DrawTree(g, child);
}

void TFunGDIPrzejscia::DrawBand(TGPGraphics& g, const QDomNode& node, int lo, int hi, const QString& band)
{
    TListaWezlow nodes;
    // Collecting first and drawing afterwards draws exactly the nodes CollectBand reports, in the
    // same order.
    CollectBand(node, lo, hi, band, nodes);
    for (const QDomNode& n : nodes)
        TFunGDIObiekt::DrawObject(g, n);
}

void TFunGDIPrzejscia::CollectBand(const QDomNode& node, int lo, int hi, const QString& band, TListaWezlow& out)
{
    std::function<bool(int)> przechodzi;
    // The band's test is chosen once before the walk. An unknown band returns before walking and
    // leaves out unchanged.
    if (band == QLatin1StringView("N"))
        przechodzi = [lo](int x) { return x < lo; };
    else if (band == QLatin1StringView("A"))
        przechodzi = [lo, hi](int x) { return lo <= x && x <= hi; };
    else if (band == QLatin1StringView("W"))
        przechodzi = [hi](int x) { return x > hi; };
    else
        return;
    rysujWidoczne(node, [&](const QDomNode& n) {
        if (przechodzi(xIndex(n)))
            out.append(n);
    });
}

void TFunGDIPrzejscia::DrawRangeShifted(TGPGraphics& g, const QDomNode& node, int lo, int hi,
                                        const TListaWezlow& shifted, float dx, float dy)
{
    const TZbiorWezlow przesuniete(shifted);
    rysujWidoczne(node, [&](const QDomNode& n) {
        if (!wZakresie(n, lo, hi))
            return;
        if (przesuniete.Zawiera(n))
            rysujPrzesuniety(g, n, dx, dy);
        else
            TFunGDIObiekt::DrawObject(g, n);
    });
}

void TFunGDIPrzejscia::DrawRangeExcept(TGPGraphics& g, const QDomNode& node, const TListaWezlow& excluded, int lo,
                                       int hi)
{
    const TZbiorWezlow pominiete(excluded);
    rysujWidoczne(node, [&](const QDomNode& n) {
        if (wZakresie(n, lo, hi) && !pominiete.Zawiera(n))
            TFunGDIObiekt::DrawObject(g, n);
    });
}
