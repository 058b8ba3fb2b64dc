/*
 * Draws document objects on a TGPGraphics. DrawObject walks the tree, counting each shape and
 * group in DrawnCount, entering groups and drawing other shapes through rysujKsztalt. Each shape's
 * outline is filled first and stroked second, so the pen sits over the brush; a "Text" is drawn
 * from one layout, frame filled and stroked and then its glyphs filled on top. StrokeShape
 * substitutes a red dotted hairline when the object would otherwise show nothing.
 */
#include "render/GDIObiekt.h"

#include "document/DrzewoXml.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/GDIObrys.h"
#include "render/GDIPredykaty.h"
#include "render/GDITekst.h"

namespace {

// The outline of an object that would otherwise be invisible: a one-pixel
// line on any device, dash 1 and gap 4.
constexpr float kSzerokoscZnacznika = 0.00001f;
constexpr Colour kKolorZnacznika = 0xFFFF0000u;

TGPPen czytajPioro(const QDomNode& node)
{
    // The description comes from the node's "Pen" attribute and carries colour, width and dash
    // style.
    const TPenDesc opis = TFunXML::ReadPen(node, Schemat::Pen);
    TGPPen pen(opis.Color, opis.Width);
    pen.SetDashStyle(opis.DashStyle);
    return pen;
}

TGPPen pioroZnacznika()
{
    TGPPen pen(kKolorZnacznika, kSzerokoscZnacznika);
    pen.SetDashPattern({ 1.0f, 4.0f });
    return pen;
}

bool widocznePioro(const TGPPen& pen)
{
    // A zero width or a fully transparent colour counts as no pen.
    return pen.GetWidth() > 0.0f && TDMKodeki::ColorA(pen.GetColor()) != 0;
}

bool potrzebujeZnacznika(const QDomNode& node)
{
    // A visible fill or hatch shows the shape without a pen; a "Text" with text shows its glyphs;
    // everything else gets the marker.
    if (TFunGDIPredykaty::HasVisibleFill(node) || TFunGDIPredykaty::HasVisibleHatch(node))
        return false;
    return node.nodeName() != Schemat::Text || !TFunGDIPredykaty::HasText(node);
}

void rysujNapis(TGPGraphics& g, const QDomNode& node)
{
    // One layout yields both the frame and the glyphs, so the text is not laid out twice.
    const TUlozonyNapis napis = TFunGDITekst::UlozNapis(node);
    TFunGDIObiekt::FillShape(g, node, napis.Frame);
    TFunGDIObiekt::StrokeShape(g, node, napis.Frame);
    const Colour kolor = TFunXML::ReadColor(node, Schemat::Color, QString());
    if (TDMKodeki::ColorA(kolor) != 0)
        g.FillPath(TGPBrush::Solid(kolor), napis.Glyphs);
}

void rysujKsztalt(TGPGraphics& g, const QDomNode& node)
{
    if (node.nodeName() == Schemat::Text) {
        rysujNapis(g, node);
        return;
    }
    // The path covers the node and all its descendants, so one fill and one stroke draw them
    // together.
    const TGPPath path = TFunGDIObrys::BuildShapePath(node);
    TFunGDIObiekt::FillShape(g, node, path);
    TFunGDIObiekt::StrokeShape(g, node, path);
}

} // namespace

void TFunGDIObiekt::DrawObject(TGPGraphics& g, const QDomNode& node)
{
    // A group is walked, not recursed into, so no nesting depth can exhaust
    // the stack.
    PrzejdzDrzewo(node, [&g](const QDomNode& n) {
        if (!TFunGDIPredykaty::IsShape(n, true))
            return TKrok::Pomin;
        // Groups are counted as well as shapes; relaxed order suffices because only the total is
        // read after painting.
        DrawnCount.fetch_add(1, std::memory_order_relaxed);
        if (n.nodeName() == Schemat::Group)
            return TKrok::Wejdz;
        // Not entered afterwards: the shape's path already includes its descendants, so visiting
        // them would draw them twice.
        rysujKsztalt(g, n);
        return TKrok::Pomin;
    });
}

void TFunGDIObiekt::FillShape(TGPGraphics& g, const QDomNode& node, const TGPPath& path)
{
    const Colour fill = TFunXML::ReadColor(node, Schemat::Fill, Schemat::Domyslne::Fill);
    // A hatch is drawn even over a fully transparent fill colour.
    if (TDMKodeki::ColorA(fill) == 0 && !TFunGDIPredykaty::HasVisibleHatch(node))
        return;
    const Colour hatchColour = TFunXML::ReadColor(node, Schemat::HatchColor, Schemat::Domyslne::HatchColor);
    // HatchStyle -1 selects a solid brush in MakeFillBrush.
    const int hatchStyle = TFunXML::ReadInt(node, Schemat::HatchStyle, Schemat::Domyslne::HatchStyle);
    g.FillPath(MakeFillBrush(fill, hatchColour, hatchStyle), path);
}

void TFunGDIObiekt::StrokeShape(TGPGraphics& g, const QDomNode& node, const TGPPath& path)
{
    const TGPPen pen = czytajPioro(node);
    // A visible pen always wins; the marker only replaces an invisible pen on an object that would
    // show nothing.
    if (widocznePioro(pen))
        g.DrawPath(pen, path);
    else if (potrzebujeZnacznika(node))
        g.DrawPath(pioroZnacznika(), path);
}

TGPBrush TFunGDIObiekt::MakeFillBrush(Colour colour, Colour hatchColour, int hatchStyle)
{
    if (hatchStyle == -1)
        return TGPBrush::Solid(colour);
    return TGPBrush::Hatch(hatchStyle, hatchColour, colour);
}
