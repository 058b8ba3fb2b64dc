#pragma once
// Copy and paste of drawing objects through the system clipboard, between
// drawings, the component editor and other running copies of the program.
// The clipboard holds one QXClipboard element with copies of the objects,
// as Unicode text under the format "Taktikon.XML" and as plain text.

#include "document/DrzewoXml.h"

#include <QDomDocument>
#include <QLatin1StringView>

class TFunXMLSchowek {
public:
    static constexpr QLatin1StringView FormatSchowka{ "Taktikon.XML" };

    // True when the clipboard offers the format "Taktikon.XML".
    static bool ClipboardHasDrawing();

    // Replaces the clipboard content with copies of the nodes, in list order.
    // Objects whose text cannot be written as XML are reported and leave the
    // clipboard as it was; returns false then (a cut must not delete).
    static bool CopyNodesToClipboard(const TListaWezlow& list);

    // Appends the clipboard's objects to parent's children with fresh ids
    // from the document's counter, and each of them to outList. Text that is
    // not well-formed XML, or that would nest the drawing deeper than the
    // nesting limit, is reported and imports nothing; returns false then.
    static bool PasteNodesFromClipboard(QDomDocument& document, const QDomNode& parent, TListaWezlow& outList);
    // The text PasteNodesFromClipboard imports; false when the clipboard
    // holds nothing.
    static bool ClipboardText(QByteArray& text);

    // The fragment text of the nodes, and its import; the clipboard
    // functions above are these two over the system clipboard.
    static bool FragmentOf(const TListaWezlow& list, QByteArray& text, QString* blad = nullptr);
    static bool ImportFragment(const QByteArray& text, QDomDocument& document, const QDomNode& parent,
                               TListaWezlow& outList);
};
