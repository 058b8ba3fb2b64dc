#pragma once
// Characters an XML 1.0 file can hold. A decoder (UTF-7 and other declared
// encodings) can hand the parser text that no XML writer can write back: a
// lone UTF-16 surrogate or a control character. Such text is repaired as it
// is read, so a drawing that opened always saves.

#include <QDomNode>
#include <QString>
#include <QStringView>

namespace ZnakiXml {

// What takes the place of a character XML cannot hold.
inline constexpr char16_t Zastepczy = u'\uFFFD';

// Tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD and
// properly paired surrogates only.
bool Poprawny(QStringView tekst);

// tekst with every unpaired surrogate and forbidden character replaced by
// U+FFFD; ile grows by the number replaced.
QString Napraw(QStringView tekst, int& ile);

// Repairs element and attribute names, attribute values, text, CDATA,
// comments and processing instructions' data of node and everything below
// it; an instruction whose target is no name XML can read back is removed.
// Returns the number of characters replaced plus instructions removed.
int NaprawDrzewo(const QDomNode& node);

} // namespace ZnakiXml
