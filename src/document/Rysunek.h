#pragma once
// A drawing's life as text: the skeleton of a new drawing, and the XML text
// it is saved as and loaded from. Whatever the indentation of the text and
// whatever the name of its document element, a well-formed text loads.

#include "document/Schemat.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace Rysunek {

// The XML declaration (version "1.0", encoding "utf-8"), the producer
// comment and the document element Taktikon holding an empty Guides.
QDomDocument Nowy(const QString& adresProducenta = Schemat::AdresProducenta);

// UTF-8 text with two-space indentation (capped, so the text grows
// linearly with the drawing however deeply its groups nest). Attributes are
// written in the schema's order, so saving the same drawing always gives the
// same text. False, with the reason in Polish and tekst unchanged, when a
// name or text of the drawing cannot be written as XML.
bool DoTekstu(const QDomDocument& document, QByteArray& tekst, QString* blad = nullptr);

// The text of node and everything below it, without a declaration: indented
// like a file, or with no whitespace of its own.
bool WezelDoTekstu(const QDomNode& node, bool wciecia, QByteArray& tekst, QString* blad = nullptr);

// The same texts for comparisons; empty when they cannot be written. Never
// use these to save anything.
QByteArray DoTekstu(const QDomDocument& document);
QByteArray WezelDoTekstu(const QDomNode& node, bool wciecia);

// Replaces document with the parsed text. Whitespace between elements is
// dropped. Text nested deeper than the nesting limit is refused before it is
// parsed, and so is a drawing with an object past its size bound
// (RozmiaryObiektow). Characters XML cannot hold (a lone surrogate from a decoder) are
// replaced by U+FFFD, with a line in the log. Bytes that are not UTF-8 under a utf-8 (or no) declaration are
// read as Windows-1250. On text that is not well-formed XML leaves document untouched,
// returns false and, when asked, says where in Polish.
bool ZTekstu(const QByteArray& text, QDomDocument& document, QString* blad = nullptr);
// The whole file; false, saying why in Polish, when it cannot be read.
bool CzytajPlik(const QString& fileName, QByteArray& bytes, QString* blad = nullptr);
bool ZPliku(const QString& fileName, QDomDocument& document, QString* blad = nullptr);

} // namespace Rysunek
