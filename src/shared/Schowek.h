#pragma once
// Plain-text clipboard access of the shared data module. The text is kept
// as Unicode, so no character (Polish letters, other scripts) is lost.

#include <QString>

class TDMSchowek {
public:
    // Puts text on the clipboard under the MIME type format; "text/plain"
    // (or an empty format) makes it the clipboard's plain text.
    static void SetClipboardText(const QString& format, const QString& text);

    // The clipboard's plain text; empty when it holds none.
    static QString GetClipboardText();
};
