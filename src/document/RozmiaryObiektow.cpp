#include "document/RozmiaryObiektow.h"

#include "document/DrzewoXml.h"
#include "document/Schemat.h"
#include "shared/TDM.h"

#include <QDomElement>

namespace RozmiaryObiektow {

namespace {

// Points of a list "x;y,x;y,...", counted without reading them.
qsizetype LiczbaPunktow(const QString& list)
{
    return list.isEmpty() ? 0 : list.count(u',') + 1;
}

} // namespace

bool Sprawdz(const QDomNode& node, QString* blad)
{
    QString why;
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (!visited.isElement())
            return visited.isDocument() ? TKrok::Wejdz : TKrok::Pomin;
        const QDomElement element = visited.toElement();
        const qsizetype points = LiczbaPunktow(element.attribute(Schemat::Points));
        const qsizetype characters = element.attribute(Schemat::Text).size();
        if (points > MaksymalnePunkty)
            why = TDM::FormatText("Obiekt %s ma %d punktów; program przyjmuje najwyżej %d.",
                                  element.attribute(Schemat::Id), qint64(points), MaksymalnePunkty);
        else if (characters > MaksymalnyTekst)
            why = TDM::FormatText("Tekst %s ma %d znaków; program przyjmuje najwyżej %d.",
                                  element.attribute(Schemat::Id), qint64(characters), MaksymalnyTekst);
        return why.isEmpty() ? TKrok::Wejdz : TKrok::Stop;
    });
    if (why.isEmpty())
        return true;
    if (blad)
        *blad = why;
    return false;
}

} // namespace RozmiaryObiektow
