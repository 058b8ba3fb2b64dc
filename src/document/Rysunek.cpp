/*
 * Converts between a drawing's QDomDocument and its file text. Writing goes through PisarzXml with
 * the schema's attribute order and puts a fixed UTF-8 declaration in front. Reading runs the
 * nesting check, the DOM parser, the size bounds and the character repair, in that order. It tries
 * again once as Windows-1250 when the bytes fail to parse and are not UTF-8. The caller's document
 * is replaced only after a whole parse succeeds.
 */
#include "document/Rysunek.h"

#include "shared/BledyPlikow.h"
#include "shared/TDM.h"

#include "document/DrzewoXml.h"
#include "document/KodowanieTekstu.h"
#include "document/PisarzXml.h"
#include "document/RozmiaryObiektow.h"
#include "document/ZagniezdzenieXml.h"
#include "document/ZnakiXml.h"

#include <QDomAttr>
#include <QDomCDATASection>
#include <QDomComment>
#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <iterator>

namespace Rysunek {

namespace {

const QString Deklaracja = QStringLiteral("version=\"1.0\" encoding=\"utf-8\"");

int rangaAtrybutu(const QString& name)
{
    const auto& order = Schemat::KolejnoscAtrybutow;
    // The rank is the name's index in KolejnoscAtrybutow, so Id is 2 and XIndex 23. A name not on
    // the list gets the list's length, 24, so every unlisted attribute comes last, sorted by name.
    return int(std::find(std::begin(order), std::end(order), name) - std::begin(order));
}

// ZaDuze: nested too deep or an object past its size bound; the message
// says which, and no other reading of the text can help.
enum class TParsowanie { Gotowe, ZaDuze, Blad };

// Parses text after the streaming nesting check; repairs characters no XML
// writer could write back.
template <typename Tekst>
TParsowanie Parsuj(const Tekst& text, QDomDocument& parsed, QString* message, int* line = nullptr,
                   int* column = nullptr)
{
    // Nesting is checked on the raw text, so deeply nested input is refused before the DOM parser
    // ever sees it.
    if (!ZagniezdzenieXml::SprawdzTekst(text, message))
        return TParsowanie::ZaDuze;
    if (!parsed.setContent(text, false, message, line, column))
        return TParsowanie::Blad;
    // The size bounds are checked after parsing and before repair, so an oversized drawing is
    // refused without being repaired.
    if (!RozmiaryObiektow::Sprawdz(parsed, message))
        return TParsowanie::ZaDuze;
    if (const int repaired = ZnakiXml::NaprawDrzewo(parsed))
        TDM::ReportError(QStringLiteral("FXML.ZNAKI"),
                         TDM::FormatText("Znaki, których nie można zapisać w XML (%d), zastąpiono znakiem U+FFFD.",
                                         repaired),
                         false);
    return TParsowanie::Gotowe;
}

} // namespace

QDomDocument Nowy(const QString& adresProducenta)
{
    QDomDocument document;
    // A processing instruction named "xml": the writer skips it and DoTekstu writes its own
    // declaration.
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), Deklaracja));
    document.appendChild(document.createComment(Schemat::KomentarzProducenta(adresProducenta)));
    QDomElement root = document.createElement(Schemat::Taktikon);
    document.appendChild(root);
    root.appendChild(document.createElement(Schemat::Guides));
    return document;
}

bool DoTekstu(const QDomDocument& document, QByteArray& tekst, QString* blad)
{
    // The text is always UTF-8, so the declaration says so whatever the
    // loaded file declared.
    QByteArray body;
    if (!WezelDoTekstu(document, true, body, blad))
        return false;
    // The indented body has its leading line feed already removed, so the declaration line is
    // followed directly by the first node.
    tekst = "<?xml " + Deklaracja.toUtf8() + "?>\n" + body;
    return true;
}

bool WezelDoTekstu(const QDomNode& node, bool wciecia, QByteArray& tekst, QString* blad)
{
    return PisarzXml::Zapisz(node, wciecia, rangaAtrybutu, tekst, blad);
}

QByteArray DoTekstu(const QDomDocument& document)
{
    QByteArray text;
    // Errors are ignored here; text starts empty and is not touched on failure, so the result is
    // empty.
    DoTekstu(document, text);
    return text;
}

QByteArray WezelDoTekstu(const QDomNode& node, bool wciecia)
{
    QByteArray text;
    WezelDoTekstu(node, wciecia, text);
    return text;
}

bool ZTekstu(const QByteArray& text, QDomDocument& document, QString* blad)
{
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    TParsowanie result = Parsuj(text, parsed, &message, &line, &column);
    // Only a plain parse failure is retried; a ZaDuze result is final.
    if (result == TParsowanie::Blad && !KodowanieTekstu::JestUtf8(text)) {
        // Files from Polish Windows machines: Windows-1250 under a utf-8
        // declaration. A text ignores the declared encoding.
        QDomDocument legacy;
        QString legacyMessage;
        // The decoded QString is parsed as text, so the declared encoding plays no part.
        const TParsowanie legacyResult = Parsuj(KodowanieTekstu::ZWindows1250(text), legacy, &legacyMessage);
        if (legacyResult == TParsowanie::Gotowe)
            parsed = legacy;
        // A legacy ZaDuze replaces the result and message. A legacy Blad keeps the first parse's
        // message and position, so the reported error refers to the bytes as UTF-8.
        if (legacyResult != TParsowanie::Blad) {
            result = legacyResult;
            message = legacyMessage;
        }
    }
    if (result != TParsowanie::Gotowe) {
        if (blad)
            *blad = result == TParsowanie::ZaDuze
                ? message
                : TDM::FormatText("Niepoprawny XML (wiersz %d, kolumna %d): %s", line, column, message);
        return false;
    }
    // The only place the caller's document is assigned.
    document = parsed;
    return true;
}

bool CzytajPlik(const QString& fileName, QByteArray& bytes, QString* blad)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = TDM::FormatText("Nie można otworzyć pliku %s: %s", fileName,
                                    BledyPlikow::OpisBleduOdczytu(fileName, file));
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool ZPliku(const QString& fileName, QDomDocument& document, QString* blad)
{
    QByteArray text;
    return CzytajPlik(fileName, text, blad) && ZTekstu(text, document, blad);
}

} // namespace Rysunek
