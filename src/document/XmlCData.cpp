/*
 * Stores bytes in a document as one encoded CDATA section under an element and reads them back.
 * The write side empties the element and adds the encoded section. The read side decodes the first
 * CDATA child, and ReadCDataImage decodes those bytes again as a picture.
 */
#include "document/XmlCData.h"

#include "document/FunCData.h"
#include "document/XmlStruktura.h"
#include "shared/DekodowanieObrazu.h"
#include "shared/TDM.h"

#include <QDomCDATASection>

bool TFunXMLCData::WriteCDataStream(QDomDocument& document, const QDomNode& node, const QByteArray& bytes)
{
    // The target must be an element of this same document. Otherwise the error is reported and
    // nothing changes.
    if (!node.isElement() || node.ownerDocument() != document) {
        TDM::ReportError(QStringLiteral("FXML.ZCDATA.595"),
                         QStringLiteral("Nie można zapisać danych: brak elementu docelowego w dokumencie."), true);
        return false;
    }
    QDomNode target = node;
    // All existing children are removed first, so the element ends with exactly one CDATA section.
    while (target.hasChildNodes())
        target.removeChild(target.firstChild());
    // The encoded text goes through Latin-1 here and back through toLatin1 on reading, so each
    // byte maps to one character.
    target.appendChild(document.createCDATASection(QString::fromLatin1(TFunCData::Encode(bytes))));
    TFunXMLStruktura::PruneNonElements(target);
    return true;
}

bool TFunXMLCData::ReadCDataStream(const QDomNode& node, QByteArray& bytes)
{
    // Clearing first means a node without a CDATA child returns true with empty bytes.
    bytes.clear();
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isCDATASection())
            continue;
        QString error;
        // Only the first CDATA child is decoded. On failure the decoder's message is reported.
        if (TFunCData::Decode(child.toCDATASection().data().toLatin1(), bytes, &error))
            return true;
        TDM::ReportError(QStringLiteral("WXML.WCDATA.621"), error, true);
        return false;
    }
    return true;
}

QImage TFunXMLCData::ReadCDataImage(const QDomNode& node)
{
    QByteArray bytes;
    if (!ReadCDataStream(node, bytes))
        return QImage();
    QImage image;
    QString why;
    // Only the "too large" result is reported; other outcomes return the image as Dekoduj left it.
    if (DekodowanieObrazu::Dekoduj(bytes, image, &why) == DekodowanieObrazu::TWynik::ZaDuzy)
        TDM::ReportError(QStringLiteral("WXML.OBRAZ"), why, true);
    return image;
}
