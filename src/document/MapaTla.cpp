/*
 * Reads, creates, removes and adjusts the drawing's background map element. DodajMape reads the
 * file, checks that it decodes as a picture, then reuses or appends the Map element and sets its
 * source, visibility, opacity and CDATA bytes. UsunMape and UstawMape act only on the element Mapa
 * finds and do nothing without one.
 */
#include "document/MapaTla.h"

#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "shared/DekodowanieObrazu.h"
#include "shared/TDM.h"

#include <QFileInfo>
#include <QImage>

namespace MapaTla {

QDomElement Mapa(const QDomDocument& document)
{
    return document.documentElement().firstChildElement(Schemat::Map);
}

bool DodajMape(QDomDocument& document, const QString& file, QString* blad)
{
    QByteArray bytes;
    if (!Rysunek::CzytajPlik(file, bytes, blad))
        return false;
    QImage image;
    QString why;
    // Decoding only checks the bytes and the image is discarded; the raw file bytes go into the
    // document, and every failure returns before the document is touched.
    switch (DekodowanieObrazu::Dekoduj(bytes, image, &why)) {
    case DekodowanieObrazu::TWynik::Obraz:
        break;
    case DekodowanieObrazu::TWynik::ZaDuzy:
        if (blad)
            *blad = TDM::FormatText("Plik „%s” jest za duży.\r\n%s", QFileInfo(file).fileName(), why);
        return false;
    case DekodowanieObrazu::TWynik::NieObraz:
        if (blad)
            *blad = TDM::FormatText("Plik „%s” nie jest obrazem JPG, PNG ani BMP.", QFileInfo(file).fileName());
        return false;
    }
    QDomElement map = Mapa(document);
    // Reusing an existing map keeps it single; a new one is appended after every other child.
    if (map.isNull())
        map = document.documentElement().appendChild(document.createElement(Schemat::Map)).toElement();
    map.setAttribute(Schemat::Source, file);
    map.setAttribute(Schemat::Visible, QStringLiteral("1"));
    map.setAttribute(Schemat::Opacity, QStringLiteral("255"));
    TFunXML::WriteCDataStream(document, map, bytes);
    return true;
}

void UsunMape(const QDomDocument& document)
{
    const QDomElement map = Mapa(document);
    if (!map.isNull())
        TFunXML::DeleteNode(map);
}

void UstawMape(const QDomDocument& document, bool visible, int opacity)
{
    QDomElement map = Mapa(document);
    if (map.isNull())
        return;
    map.setAttribute(Schemat::Visible, visible ? QStringLiteral("1") : QStringLiteral("0"));
    map.setAttribute(Schemat::Opacity, opacity);
}

} // namespace MapaTla
