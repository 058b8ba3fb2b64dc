/*
 * Answers yes/no questions about a node's kind and styling by reading its attributes through the
 * XML helpers. None of them draws or changes the node.
 */
#include "render/GDIPredykaty.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

bool TFunGDIPredykaty::IsShape(const QDomNode& node, bool withGroups)
{
    // Text, comment and other non-element nodes are never shapes, whatever their name.
    if (!node.isElement())
        return false;
    const QString name = node.nodeName();
    return withGroups ? Schemat::JestKsztaltemLubGrupa(name) : Schemat::JestKsztaltem(name);
}

bool TFunGDIPredykaty::HasVisiblePen(const QDomNode& node)
{
    // Without a "Pen" attribute the pen is never read, so default pen values never make it count
    // as visible.
    if (!HasAttribute(node, Schemat::Pen))
        return false;
    const TPenDesc pen = TFunXML::ReadPen(node, Schemat::Pen);
    return pen.Width > 0.0f && TDMKodeki::ColorA(pen.Color) != 0;
}

bool TFunGDIPredykaty::HasVisibleFill(const QDomNode& node)
{
    return HasAttribute(node, Schemat::Fill)
        && TDMKodeki::ColorA(TFunXML::ReadColor(node, Schemat::Fill, Schemat::Domyslne::Fill)) != 0;
}

bool TFunGDIPredykaty::HasVisibleHatch(const QDomNode& node)
{
    // Unlike pen and fill, the hatch does not require its attributes to be present: when both are
    // absent, the defaults decide.
    return TFunXML::ReadInt(node, Schemat::HatchStyle, Schemat::Domyslne::HatchStyle) >= 0
        && TDMKodeki::ColorA(TFunXML::ReadColor(node, Schemat::HatchColor, Schemat::Domyslne::HatchColor)) != 0;
}

bool TFunGDIPredykaty::HasText(const QDomNode& node)
{
    return !TFunXML::ReadText(node, Schemat::Text, QString()).isEmpty();
}

bool TFunGDIPredykaty::HasAttribute(const QDomNode& node, const QString& name)
{
    return TFunXML::HasAttributeNamed(node, name);
}
