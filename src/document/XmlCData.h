#pragma once
// Binary data inside a document: one CDATA section of base64 text under an
// element (the background map's picture file). Failures are reported to the
// run log and the user, and never thrown.

#include <QByteArray>
#include <QDomDocument>
#include <QImage>

class TFunXMLCData {
public:
    // Replaces all children of node with one CDATA section of bytes in base64.
    static bool WriteCDataStream(QDomDocument& document, const QDomNode& node, const QByteArray& bytes);
    // The decoded first CDATA child of node; empty without one.
    static bool ReadCDataStream(const QDomNode& node, QByteArray& bytes);
    // The first CDATA child decoded as a picture; a null image when it is
    // missing or not a picture, and (reported) when it is larger than the
    // program decodes.
    static QImage ReadCDataImage(const QDomNode& node);
};
