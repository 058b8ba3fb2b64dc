/*
 * Shifts a subtree by (dx, dy): each element under and including element gets its Text "Pos" or
 * its "Points" moved.
 */
#include "editor/PrzesuniecieElementow.h"

#include "document/DrzewoXml.h"
#include "document/XmlAtrybuty.h"
#include "shared/Punkty.h"

namespace {

void PrzesunJeden(const QDomNode& wezel, float dx, float dy)
{
    if (wezel.nodeName() == "Text") {
        const TGPPointF p = TFunXMLAtrybuty::ReadPoint(wezel, "Pos");
        TFunXMLAtrybuty::WritePoint(wezel, "Pos", { p.X + dx, p.Y + dy });
        // A Text returns here, so any "Points" it has stays unmoved.
        return;
    }
    // Elements with neither attribute are left as they are, yet are still descended into.
    if (!TFunXMLAtrybuty::HasAttributeNamed(wezel, "Points"))
        return;
    TPunkty punkty(wezel, "Points");
    punkty.Translate(dx, dy);
    punkty.WriteTo(wezel, "Points");
}

} // namespace

void TPrzesuniecieElementow::PrzesunElement(const QDomNode& element, float dx, float dy)
{
    PrzejdzDrzewo(element, [&](const QDomNode& wezel) {
        if (!wezel.isElement())
            return TKrok::Pomin;
        PrzesunJeden(wezel, dx, dy);
        return TKrok::Wejdz;
    });
}
