/*
 * Builds a single path from a node and every element below it: text elements add their glyph
 * outlines, others their shape outlines, through one depth-first walk.
 */
#include "render/GDIObrys.h"

#include "document/DrzewoXml.h"
#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "render/GDITekst.h"

TGPPath TFunGDIObrys::BuildShapePath(const QDomNode& node)
{
    TGPPath path;
    PrzejdzDrzewo(node, [&path](const QDomNode& n) {
        // Text content, comments and other non-element nodes are skipped with whatever lies below
        // them.
        if (!n.isElement())
            return TKrok::Pomin;
        if (n.nodeName() == Schemat::Text)
            TFunGDITekst::AddTextGlyphs(n, path);
        else
            TFunMATH::AddShapeOutline(n, path);
        // Every element is entered, so nested elements, a "Text"'s included, add their outlines to
        // the same path.
        return TKrok::Wejdz;
    });
    return path;
}
