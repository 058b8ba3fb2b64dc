#pragma once
// Text objects as paths: the glyph outlines and the frame around them, both
// turned by the object's rotation about the centre of the text. Text is never
// drawn with a text call, so it scales, rotates, prints and hit-tests like
// any other shape.

#include "shared/GPFont.h"
#include "shared/GPPath.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QString>

// The two paths of one "Text" element, laid out once.
struct TUlozonyNapis {
    TGPPath Frame;  // the text box (an "x" without glyphs) grown by the padding
    TGPPath Glyphs; // empty for a text without glyphs
};

class TFunGDITekst {
public:
    // The point to lay text out at so that its box sits on the node's "Pos":
    // centred on it for align 0 and 1; for align 2 the box ends where the
    // middle of the box laid out at "Pos" would be. A text without outline
    // (empty, or only spaces) is measured as "x". "Pos" itself when nothing
    // can be measured (a size that is not positive).
    static TGPPointF TextOrigin(const QDomNode& node, const QString& text, const QString& family, int style,
                                float size, int align);
    // Appends the rotated glyph outlines of a "Text" element to path.
    static void AddTextGlyphs(const QDomNode& node, TGPPath& path);
    // The rotated frame rectangle of a "Text" element.
    static TGPPath BuildTextFramePath(const QDomNode& node);
    // The family name to write back into a document.
    static QString FontFamilyName(const TGPFont& font);

    // Frame and glyphs from a single layout; both are empty when the font
    // size gives no outline at all. The layout is kept and given again
    // while the text's attributes stay the same.
    static TUlozonyNapis UlozNapis(const QDomNode& node);
};
