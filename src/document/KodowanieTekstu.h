#pragma once
// Text encodings of drawing files. Drawings are written in UTF-8; files made
// on Polish Windows machines hold their text in Windows-1250 while their
// declaration says utf-8, so readers fall back to that code page.

#include <QByteArray>
#include <QString>

namespace KodowanieTekstu {

// True when bytes are a valid UTF-8 sequence (the empty one included).
bool JestUtf8(const QByteArray& bytes);

// Bytes of Windows-1250 as text.
QString ZWindows1250(const QByteArray& bytes);

// Text in Windows-1250; false, leaving out empty, when a character has no
// place in that code page.
bool DoWindows1250(const QString& text, QByteArray& out);

} // namespace KodowanieTekstu
