#include "document/Rysunek.h"

#include "shared/TDM.h"

#include "document/DrzewoXml.h"
#include "document/KodowanieTekstu.h"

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
    return int(std::find(std::begin(order), std::end(order), name) - std::begin(order));
}

QList<QDomAttr> atrybutyPoKolei(const QDomElement& element)
{
    const QDomNamedNodeMap map = element.attributes();
    QList<QDomAttr> attributes;
    attributes.reserve(map.count());
    for (int i = 0; i < map.count(); ++i)
        attributes.append(map.item(i).toAttr());
    std::sort(attributes.begin(), attributes.end(), [](const QDomAttr& a, const QDomAttr& b) {
        const int rankA = rangaAtrybutu(a.name());
        const int rankB = rangaAtrybutu(b.name());
        return rankA != rankB ? rankA < rankB : a.name() < b.name();
    });
    return attributes;
}

void zapiszPoczatek(QXmlStreamWriter& writer, const QDomNode& node)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode:
        writer.writeStartElement(node.nodeName());
        for (const QDomAttr& attribute : atrybutyPoKolei(node.toElement()))
            writer.writeAttribute(attribute.name(), attribute.value());
        break;
    case QDomNode::CDATASectionNode:
        writer.writeCDATA(node.toCDATASection().data());
        break;
    case QDomNode::TextNode:
        writer.writeCharacters(node.toText().data());
        break;
    case QDomNode::CommentNode:
        writer.writeComment(node.toComment().data());
        break;
    case QDomNode::ProcessingInstructionNode:
        // The declaration is written by DoTekstu, always the same.
        if (node.nodeName() != QLatin1StringView("xml"))
            writer.writeProcessingInstruction(node.nodeName(), node.toProcessingInstruction().data());
        break;
    default:
        break;
    }
}

} // namespace

QDomDocument Nowy(const QString& adresProducenta)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), Deklaracja));
    document.appendChild(document.createComment(Schemat::KomentarzProducenta(adresProducenta)));
    QDomElement root = document.createElement(Schemat::Taktikon);
    document.appendChild(root);
    root.appendChild(document.createElement(Schemat::Guides));
    return document;
}

QByteArray DoTekstu(const QDomDocument& document)
{
    // The text is always UTF-8, so the declaration says so whatever the
    // loaded file declared.
    return "<?xml " + Deklaracja.toUtf8() + "?>\n" + WezelDoTekstu(document, true);
}

QByteArray WezelDoTekstu(const QDomNode& node, bool wciecia)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(wciecia);
    writer.setAutoFormattingIndent(2);
    PrzejdzDrzewo(
        node,
        [&](const QDomNode& visited) {
            zapiszPoczatek(writer, visited);
            return TKrok::Wejdz;
        },
        [&](const QDomNode& visited) {
            if (visited.isElement())
                writer.writeEndElement();
        });
    if (wciecia) {
        // The writer starts each top-level node on a line of its own.
        if (text.startsWith('\n'))
            text.remove(0, 1);
        if (!text.endsWith('\n'))
            text += '\n';
    }
    return text;
}

bool ZTekstu(const QByteArray& text, QDomDocument& document, QString* blad)
{
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    bool ok = parsed.setContent(text, false, &message, &line, &column);
    if (!ok && !KodowanieTekstu::JestUtf8(text)) {
        // Files from Polish Windows machines: Windows-1250 under a utf-8
        // declaration. A text ignores the declared encoding.
        QDomDocument legacy;
        if (legacy.setContent(KodowanieTekstu::ZWindows1250(text), false)) {
            parsed = legacy;
            ok = true;
        }
    }
    if (!ok) {
        if (blad)
            *blad = TDM::FormatText("Niepoprawny XML (wiersz %d, kolumna %d): %s", line, column, message);
        return false;
    }
    document = parsed;
    return true;
}

bool CzytajPlik(const QString& fileName, QByteArray& bytes, QString* blad)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = TDM::FormatText("Nie można otworzyć pliku %s: %s", fileName, file.errorString());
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
