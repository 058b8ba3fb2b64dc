#pragma once
// The nesting bound of every document the program reads or builds. Groups
// in real drawings nest a few levels; a hostile file nesting thousands makes
// the DOM slow to build and free and its text huge. A streaming pass refuses
// such text before any DOM is built, and tree operations that would nest
// deeper than the bound are refused too.

#include <QByteArray>
#include <QDomNode>
#include <QString>

namespace ZagniezdzenieXml {

// Elements on the path from the document element (level 1) down.
inline constexpr int Limit = 256;

// The message of a refusal.
QString Komunikat();

enum class TTekst {
    Dobry,
    ZaGleboki,   // an element past the limit
    Niepoprawny, // not well-formed: nothing after the fault was checked
};

// Why a text was refused: the Polish reason and, for text that is not
// well-formed, where the reader stopped (0 otherwise).
struct Blad {
    QString komunikat;
    int wiersz = 0;
    int kolumna = 0;
};

// Reads the text as a stream of tokens, without namespace processing as the
// DOM parser reads it, and stops at the first element past the limit or at
// the first fault. Only Dobry lets the text go on to the parser: text this
// pass cannot read to its end was not checked.
TTekst SprawdzTekst(const QByteArray& tekst, Blad* blad = nullptr);
TTekst SprawdzTekst(const QString& tekst, Blad* blad = nullptr);

// Levels of elements from node down to its deepest element (0 for a node
// that is no element and has no element below it).
int GlebokoscPoddrzewa(const QDomNode& node);

// The level of node itself: 1 for the document element, 0 for the document.
int Poziom(const QDomNode& node);

// Whether elements of poddrzewo levels placed under parent keep the
// document within the limit; false gives the reason in Polish.
bool Miesci(const QDomNode& parent, int poddrzewo, QString* blad = nullptr);

// Whether wrapping the nodes (siblings under one parent) in one new group
// keeps the document within the limit; the operation the editor's grouping
// asks before it changes anything.
bool MoznaZgrupowac(const QList<QDomNode>& nodes, QString* blad = nullptr);

} // namespace ZagniezdzenieXml
