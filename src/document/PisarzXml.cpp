/*
 * Writes a DOM subtree as XML text by walking it with PrzejdzDrzewo and passing each node to a
 * TPisarz. TPisarz writes start tags, text, CDATA, comments and processing instructions through
 * TTekstXml into one UTF-16 buffer, which Zapisz encodes as UTF-8 once at the end. Every name and
 * text of a node is checked with ZnakiXml::Poprawny before anything of that node is written. The
 * first failure records a reason and turns the walk into Stop. Indentation follows the count of
 * open elements and two flags that record what was written last.
 */
#include "document/PisarzXml.h"

#include "document/DrzewoXml.h"
#include "document/TekstXml.h"
#include "document/ZnakiXml.h"
#include "shared/TDM.h"

#include <QDomAttr>
#include <QDomCDATASection>
#include <QDomComment>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QVarLengthArray>

#include <algorithm>

namespace PisarzXml {

namespace {

// One attribute copied out of the DOM with its rank worked out once, so the sort compares stored
// ints and names rather than calling the rank function on every comparison.
struct TAtrybut {
    int ranga;
    QString nazwa;
    QString wartosc;
};

using TAtrybuty = QVarLengthArray<TAtrybut, 16>;

// Each name is ranked once; the map is read in one pass.
TAtrybuty AtrybutyPoKolei(const QDomElement& element, RangaAtrybutu ranga)
{
    const QDomNamedNodeMap map = element.attributes();
    const int count = map.count();
    TAtrybuty attributes;
    attributes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        QString name = attribute.name();
        const int rank = ranga(name);
        attributes.append({ rank, std::move(name), attribute.value() });
    }
    // Rank first, then name. With ranks Id=2 and Name=3, Id comes first. Two attributes of equal
    // rank go alphabetically. Names are unique within an element, so no two entries compare equal
    // and the order does not depend on the DOM map's order.
    std::sort(attributes.begin(), attributes.end(), [](const TAtrybut& a, const TAtrybut& b) {
        return a.ranga != b.ranga ? a.ranga < b.ranga : a.nazwa < b.nazwa;
    });
    return attributes;
}

// A comment may hold neither "--" nor end with "-".
QString BezpiecznyKomentarz(QString data)
{
    // A single replace is not enough. "---" becomes "- --", which still holds "--"; the second
    // pass gives "- - -".
    while (data.contains(QStringLiteral("--")))
        data.replace(QStringLiteral("--"), QStringLiteral("- -"));
    // A trailing "-" would run into the closing "-->". For example "a-" becomes "a- ".
    if (data.endsWith(u'-'))
        data += u' ';
    return data;
}

class TPisarz {
public:
    TPisarz(QString& out, bool wciecia, RangaAtrybutu ranga) : tekst_(out), wciecia_(wciecia), ranga_(ranga) {}

    // False once something could not be written; blad_ says what.
    bool Poczatek(const QDomNode& node);
    // Called after a node's children have been visited; only elements write anything here.
    void Koniec(const QDomNode& node);
    bool Blad() const { return !blad_.isEmpty(); }
    QString Powod() const
    {
        // A generic message when no specific reason was recorded.
        return blad_.isEmpty() ? QStringLiteral("Błąd zapisu tekstu XML.") : blad_;
    }

private:
    bool Sprawdz(const QString& tekst, const QDomNode& node);
    void Wciecie(int level);

    TTekstXml tekst_;
    bool wciecia_;
    RangaAtrybutu ranga_;
    // Number of start tags written but not yet closed; it is the indent level of the next tag.
    int glebokosc_ = 0;
    bool poTresci_ = false;   // last written: text or CDATA
    bool poPoczatku_ = false; // last written: a start tag still open
    QString blad_;
};

bool TPisarz::Sprawdz(const QString& tekst, const QDomNode& node)
{
    if (ZnakiXml::Poprawny(tekst))
        return true;
    // Climbs from a text, comment or attribute owner up to the nearest element so the message can
    // name it. It gives "?" when there is none, for example a comment directly under the document.
    QDomNode element = node;
    while (!element.isNull() && !element.isElement())
        element = element.parentNode();
    int ile = 0;
    // The element's name is repaired before it goes into the message, because the name itself may
    // be what failed the check.
    const QString name = element.isNull() ? QStringLiteral("?") : ZnakiXml::Napraw(element.nodeName(), ile);
    blad_ = TDM::FormatText("Element %s zawiera znak, którego nie można zapisać w XML.", name);
    return false;
}

void TPisarz::Wciecie(int level)
{
    // After text or CDATA no line break is added, since inside mixed content it would become part
    // of the element's text.
    if (!wciecia_ || poTresci_)
        return;
    // One shared buffer: a line feed and 32 spaces. Each call takes a prefix. Level 3 gives 1+6 =
    // 7 characters, and level 20 is capped at 16, giving 33.
    static const QString wciecie = u'\n' + QString(2 * MaksymalneWciecie, u' ');
    tekst_.Znaki(QStringView(wciecie).left(1 + 2 * std::min(level, MaksymalneWciecie)));
}

bool TPisarz::Poczatek(const QDomNode& node)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QString name = node.nodeName();
        // The name and every attribute name and value are checked before the start tag is written,
        // so a refused element adds nothing to the buffer.
        if (!Sprawdz(name, node))
            return false;
        const TAtrybuty attributes = AtrybutyPoKolei(node.toElement(), ranga_);
        for (const TAtrybut& attribute : attributes)
            if (!Sprawdz(attribute.nazwa, node) || !Sprawdz(attribute.wartosc, node))
                return false;
        Wciecie(glebokosc_);
        tekst_.Poczatek(name);
        for (const TAtrybut& attribute : attributes)
            tekst_.Atrybut(attribute.nazwa, attribute.wartosc);
        ++glebokosc_;
        poTresci_ = false;
        // Marks the start tag as still open, so a Koniec that comes straight after it adds no line
        // break and an empty element stays on one line.
        poPoczatku_ = true;
        return true;
    }
    case QDomNode::CDATASectionNode:
    case QDomNode::TextNode: {
        const QString data = node.isCDATASection() ? node.toCDATASection().data() : node.toText().data();
        if (!Sprawdz(data, node))
            return false;
        if (node.isCDATASection())
            tekst_.CData(data);
        else
            tekst_.Znaki(data);
        // Text sets poTresci_, so neither the following siblings nor the closing tag get
        // indentation.
        poTresci_ = true;
        poPoczatku_ = false;
        return true;
    }
    case QDomNode::CommentNode:
    case QDomNode::ProcessingInstructionNode: {
        // The declaration is written by the caller, always the same.
        if (node.nodeName() == QLatin1StringView("xml"))
            return true;
        const QString data = node.isComment() ? node.toComment().data() : node.toProcessingInstruction().data();
        // The processing-instruction target becomes a name in the output, so it is checked as well
        // as the data.
        if (!Sprawdz(data, node) || !Sprawdz(node.nodeName(), node))
            return false;
        Wciecie(glebokosc_);
        if (node.isComment())
            tekst_.Komentarz(BezpiecznyKomentarz(data));
        else
            tekst_.Instrukcja(node.nodeName(), data);
        poTresci_ = false;
        poPoczatku_ = false;
        return true;
    }
    default:
        // Other node kinds write nothing but still return true. For the document node this means
        // its children are entered.
        return true;
    }
}

void TPisarz::Koniec(const QDomNode& node)
{
    if (!node.isElement())
        return;
    --glebokosc_;
    // After a child element or a comment, the end tag goes on its own line at the parent's depth;
    // after the start tag or after text it follows directly.
    if (!poPoczatku_)
        Wciecie(glebokosc_);
    tekst_.Koniec(node.nodeName());
    poTresci_ = false;
    poPoczatku_ = false;
}

} // namespace

bool Zapisz(const QDomNode& node, bool wciecia, RangaAtrybutu ranga, QByteArray& tekst, QString* blad)
{
    // Written as UTF-16 and encoded once at the end: far cheaper than
    // encoding every piece on its way to a device.
    QString utf16;
    TPisarz pisarz(utf16, wciecia, ranga);
    PrzejdzDrzewo(
        node,
        [&](const QDomNode& visited) { return pisarz.Poczatek(visited) ? TKrok::Wejdz : TKrok::Stop; },
        [&](const QDomNode& visited) { pisarz.Koniec(visited); });
    if (pisarz.Blad()) {
        if (blad)
            *blad = pisarz.Powod();
        return false;
    }
    QByteArray text = utf16.toUtf8();
    if (wciecia) {
        // Wciecie writes the line feed before each node, so indented text begins with one. That
        // one is dropped, and a final line feed is made sure of.
        if (text.startsWith('\n'))
            text.remove(0, 1);
        if (!text.endsWith('\n'))
            text += '\n';
    }
    // tekst is assigned only here, so it is unchanged on every failure.
    tekst = text;
    return true;
}

} // namespace PisarzXml
