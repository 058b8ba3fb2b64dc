/*
 * Checks that TTekstXml, writing into a QString, produces exactly the text QXmlStreamWriter
 * produces for the same sequence of calls. Each case is a list of Krok steps. naszymi replays the
 * steps on TTekstXml and wedlugQt replays them on Qt's writer, and the test compares the two
 * strings. The cases cover markup and escaped characters in attributes and text, empty values,
 * nesting, CDATA containing "]]>", comments and processing instructions at top level and inside
 * elements, and whitespace text around elements.
 */
#include "document/TekstXml.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// One step of writing: the same call on either writer.
struct Krok {
    // Rodzaj picks the writer call to make; a and b carry its arguments.
    enum Rodzaj { Poczatek, Atrybut, Znaki, CData, Komentarz, Instrukcja, Koniec };
    // Only Atrybut and Instrukcja use the second string.
    Krok(Rodzaj r, QString pierwszy = {}, QString drugi = {})
        : rodzaj(r)
        , a(std::move(pierwszy))
        , b(std::move(drugi))
    {
    }
    Rodzaj rodzaj;
    QString a;
    QString b;
};

QString naszymi(const std::vector<Krok>& kroki)
{
    QString out;
    TTekstXml tekst(out);
    for (const Krok& k : kroki) {
        switch (k.rodzaj) {
        case Krok::Poczatek: tekst.Poczatek(k.a); break;
        case Krok::Atrybut: tekst.Atrybut(k.a, k.b); break;
        case Krok::Znaki: tekst.Znaki(k.a); break;
        case Krok::CData: tekst.CData(k.a); break;
        case Krok::Komentarz: tekst.Komentarz(k.a); break;
        case Krok::Instrukcja: tekst.Instrukcja(k.a, k.b); break;
        case Krok::Koniec: tekst.Koniec(k.a); break;
        }
    }
    return out;
}

// writeEndElement takes no name and closes the innermost open element, so on this side k.a of a
// Koniec step is ignored.
QString wedlugQt(const std::vector<Krok>& kroki)
{
    QString out;
    QXmlStreamWriter writer(&out);
    for (const Krok& k : kroki) {
        switch (k.rodzaj) {
        case Krok::Poczatek: writer.writeStartElement(k.a); break;
        case Krok::Atrybut: writer.writeAttribute(k.a, k.b); break;
        case Krok::Znaki: writer.writeCharacters(k.a); break;
        case Krok::CData: writer.writeCDATA(k.a); break;
        case Krok::Komentarz: writer.writeComment(k.a); break;
        case Krok::Instrukcja: writer.writeProcessingInstruction(k.a, k.b); break;
        case Krok::Koniec: writer.writeEndElement(); break;
        }
    }
    return out;
}

} // namespace

// Our writer gives Qt's stream writer's text for every kind of markup and
// every character either of them escapes.
TEST(TekstXml, TakSamoJakStrumienQt)
{
    // Mixes markup characters, both quotes, tab, newline and carriage return, a Polish letter,
    // U+00A6, the CDATA terminator "]]>", a character outside the Basic Multilingual Plane (a
    // surrogate pair in QString) and a trailing "]]".
    const QString specjalne = QStringLiteral("<a>&\"b'\t\n\r ż\u00A6 ]]> \U0001F692 ]]");
    const std::vector<std::vector<Krok>> przypadki = {
        { { Krok::Poczatek, "A" }, { Krok::Atrybut, "V", specjalne }, { Krok::Atrybut, "Pusty", "" },
          { Krok::Znaki, specjalne }, { Krok::Koniec, "A" } },
        { { Krok::Poczatek, "A" }, { Krok::Poczatek, "B" }, { Krok::Atrybut, "x", "1" }, { Krok::Koniec, "B" },
          { Krok::Poczatek, "C" }, { Krok::Znaki, "" }, { Krok::Koniec, "C" }, { Krok::Koniec, "A" } },
        { { Krok::Poczatek, "M" }, { Krok::CData, "x]]>y]]>" }, { Krok::CData, "" }, { Krok::CData, "]]]>>" },
          { Krok::Koniec, "M" } },
        { { Krok::Komentarz, "uwaga ż -" }, { Krok::Instrukcja, "pi", "dane" }, { Krok::Instrukcja, "puste", "" },
          { Krok::Poczatek, "D" }, { Krok::Komentarz, "w" }, { Krok::Koniec, "D" },
          { Krok::Poczatek, "E" }, { Krok::Instrukcja, "p", "q" }, { Krok::Koniec, "E" } },
        { { Krok::Poczatek, "T" }, { Krok::Znaki, "\n  " }, { Krok::Poczatek, "U" }, { Krok::Koniec, "U" },
          { Krok::Znaki, "\n" }, { Krok::Koniec, "T" } },
    };
    // EXPECT rather than ASSERT, so every case is compared even after one fails.
    for (const std::vector<Krok>& kroki : przypadki)
        EXPECT_EQ(naszymi(kroki), wedlugQt(kroki));
}
