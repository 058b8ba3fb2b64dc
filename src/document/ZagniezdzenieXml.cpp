/*
 * Enforces the nesting bound in two places: a token pass over raw text that counts open elements
 * before any DOM exists, and depth arithmetic on DOM nodes for edits. Sprawdz serves both
 * SprawdzTekst overloads. GlebokoscPoddrzewa and Poziom feed Miesci, which MoznaZgrupowac calls
 * with one extra level for the new group.
 */
#include "document/ZagniezdzenieXml.h"

#include "document/DrzewoXml.h"
#include "shared/TDM.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace ZagniezdzenieXml {

namespace {

TTekst Sprawdz(QXmlStreamReader& reader, Blad* blad)
{
    // The parser that follows reads without namespaces; a reader that
    // processes them stops at an undeclared prefix and would see nothing
    // of what comes after it.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The count includes the element just opened, so the document element is 1 and the
            // 257th nested element is refused at once, with line and column left at 0.
            if (++depth > Limit) {
                if (blad)
                    *blad = { Komunikat(), 0, 0 };
                return TTekst::ZaGleboki;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (!reader.hasError())
        return TTekst::Dobry;
    if (blad)
        *blad = { reader.errorString(), int(reader.lineNumber()), int(reader.columnNumber()) };
    return TTekst::Niepoprawny;
}

} // namespace

QString Komunikat()
{
    return TDM::FormatText("Dokument jest zagnieżdżony zbyt głęboko (ponad %d poziomów elementów).", Limit);
}

TTekst SprawdzTekst(const QByteArray& tekst, Blad* blad)
{
    QXmlStreamReader reader(tekst);
    return Sprawdz(reader, blad);
}

TTekst SprawdzTekst(const QString& tekst, Blad* blad)
{
    QXmlStreamReader reader(tekst);
    return Sprawdz(reader, blad);
}

int GlebokoscPoddrzewa(const QDomNode& node)
{
    int depth = 0;
    int deepest = 0;
    PrzejdzDrzewo(
        node,
        [&](const QDomNode& visited) {
            // Non-element nodes are skipped with their subtrees. The document node is entered
            // without adding a level, so its document element counts as 1.
            if (!visited.isElement() && !visited.isDocument())
                return TKrok::Pomin;
            if (visited.isElement())
                deepest = std::max(deepest, ++depth);
            return TKrok::Wejdz;
        },
        [&](const QDomNode& visited) {
            // The second callback undoes, for elements only, the level the first one added.
            if (visited.isElement())
                --depth;
        });
    return deepest;
}

int Poziom(const QDomNode& node)
{
    int level = 0;
    // The climb stops at the first non-element, such as the document node.
    for (QDomNode n = node; !n.isNull() && n.isElement(); n = n.parentNode())
        ++level;
    return level;
}

bool Miesci(const QDomNode& parent, int poddrzewo, QString* blad)
{
    if (Poziom(parent) + poddrzewo <= Limit)
        return true;
    if (blad)
        *blad = Komunikat();
    return false;
}

bool MoznaZgrupowac(const QList<QDomNode>& nodes, QString* blad)
{
    int deepest = 0;
    for (const QDomNode& node : nodes)
        deepest = std::max(deepest, GlebokoscPoddrzewa(node));
    // An empty list always fits. Otherwise the group adds one level under the first node's parent:
    // a parent at level 3 and a subtree 2 deep need 3 + 1 + 2 = 6.
    return nodes.isEmpty() || Miesci(nodes.constFirst().parentNode(), 1 + deepest, blad);
}

} // namespace ZagniezdzenieXml
