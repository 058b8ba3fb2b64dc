#include "document/ZnakiXml.h"

#include "document/DrzewoXml.h"

#include <QDomAttr>
#include <QDomCDATASection>
#include <QDomComment>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QXmlStreamReader>

namespace ZnakiXml {

namespace {

bool DozwolonyBmp(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// Length of the valid character starting at i (1 or 2 code units), or 0.
qsizetype DlugoscZnaku(QStringView tekst, qsizetype i)
{
    const char16_t c = tekst[i].unicode();
    if (QChar::isHighSurrogate(c))
        return i + 1 < tekst.size() && QChar::isLowSurrogate(tekst[i + 1].unicode()) ? 2 : 0;
    return DozwolonyBmp(c) ? 1 : 0;
}

void NaprawAtrybuty(QDomElement element, int& ile)
{
    const QDomNamedNodeMap map = element.attributes();
    QList<QDomAttr> zle;
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        if (!Poprawny(attribute.name()) || !Poprawny(attribute.value()))
            zle.append(attribute);
    }
    for (const QDomAttr& attribute : zle) {
        const QString name = Napraw(attribute.name(), ile);
        const QString value = Napraw(attribute.value(), ile);
        element.removeAttribute(attribute.name());
        element.setAttribute(name, value);
    }
}

// Text, CDATA, a comment or a processing instruction: the same calls on
// node types that share no base class for them.
template <typename Wezel>
void NaprawDane(Wezel data, int& ile)
{
    if (!Poprawny(data.data()))
        data.setData(Napraw(data.data(), ile));
}

// The parser lets through instruction targets that are no XML name (a
// control character, a leading "~"), which no reader takes back once
// written. Qt's own reader is asked, so what stays is what reopens.
bool CelDoZapisu(const QString& cel)
{
    if (cel == QLatin1StringView("xml"))
        return true; // the declaration, written anew on saving
    if (!Poprawny(cel))
        return false;
    QXmlStreamReader czytnik(QStringLiteral("<?%1 ?><a/>").arg(cel));
    while (!czytnik.atEnd())
        czytnik.readNext();
    return !czytnik.hasError();
}

// A processing instruction whose target could not be read back goes: a
// target cannot be changed in place, a repaired one would not parse as a
// name either, and a drawing means nothing by it. Done after the walk,
// which must not lose its place in the tree.
void UsunInstrukcje(QDomProcessingInstruction pi, int& ile)
{
    pi.parentNode().removeChild(pi);
    ++ile;
}

void NaprawWezel(const QDomNode& visited, int& ile, QList<QDomProcessingInstruction>& zleCele)
{
    QDomNode node = visited;
    if (node.isElement()) {
        QDomElement element = node.toElement();
        if (!Poprawny(element.tagName()))
            element.setTagName(Napraw(element.tagName(), ile));
        NaprawAtrybuty(element, ile);
    } else if (node.isCDATASection()) {
        NaprawDane(node.toCDATASection(), ile);
    } else if (node.isText()) {
        NaprawDane(node.toText(), ile);
    } else if (node.isComment()) {
        NaprawDane(node.toComment(), ile);
    } else if (node.isProcessingInstruction()) {
        NaprawDane(node.toProcessingInstruction(), ile);
        if (!CelDoZapisu(node.toProcessingInstruction().target()))
            zleCele.append(node.toProcessingInstruction());
    }
}

} // namespace

bool Poprawny(QStringView tekst)
{
    for (qsizetype i = 0; i < tekst.size();) {
        const qsizetype n = DlugoscZnaku(tekst, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

QString Napraw(QStringView tekst, int& ile)
{
    QString out;
    out.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size();) {
        const qsizetype n = DlugoscZnaku(tekst, i);
        if (n == 0) {
            out += QChar(Zastepczy);
            ++ile;
            ++i;
        } else {
            out += tekst.mid(i, n);
            i += n;
        }
    }
    return out;
}

int NaprawDrzewo(const QDomNode& node)
{
    int ile = 0;
    QList<QDomProcessingInstruction> zleCele;
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        NaprawWezel(visited, ile, zleCele);
        return TKrok::Wejdz;
    });
    for (const QDomProcessingInstruction& pi : zleCele)
        UsunInstrukcje(pi, ile);
    return ile;
}

} // namespace ZnakiXml
