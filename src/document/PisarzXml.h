#pragma once
// Writes a DOM tree as XML text. Indented text steps two spaces a level but
// never more than MaksymalneWciecie levels, so its size grows linearly with
// the tree however deeply it nests. Up to that depth the text is the same as
// Qt's auto-formatting gives. A name or text that XML cannot hold stops the
// write with a reason: a save must never produce a file that does not open.

#include <QByteArray>
#include <QDomNode>
#include <QString>

namespace PisarzXml {

inline constexpr int MaksymalneWciecie = 16;

// Attribute order: a lower rank first, then by name.
using RangaAtrybutu = int (*)(const QString& name);

// The text of node and everything below it, without a declaration: indented
// (each top-level node on a line of its own, ending with a line feed) or with
// no whitespace of its own. False, with the reason in Polish and tekst
// unchanged, when the text cannot be written.
bool Zapisz(const QDomNode& node, bool wciecia, RangaAtrybutu ranga, QByteArray& tekst, QString* blad = nullptr);

} // namespace PisarzXml
