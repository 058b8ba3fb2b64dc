/*
 * Checks a parsed drawing against per-object bounds before it is used. A walk over the elements
 * counts each one's points by commas and its text characters with surrogate pairs as one. It also
 * counts the direct Guide children of each Guides element. The walk stops at the first element
 * past a bound and names it by its Id.
 */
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
    // A list with two commas, such as "1;2,3;4,5;6", has 3 points; an empty one has 0. Nothing is
    // parsed, so even a huge list costs a single scan.
    return list.isEmpty() ? 0 : list.count(u',') + 1;
}

// Characters as the user counts them: a pair of UTF-16 surrogates (an emoji,
// say) is one.
qsizetype LiczbaZnakow(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    return count;
}

} // namespace

qint64 LiczbaProwadnic(const QDomNode& prowadnice)
{
    qint64 count = 0;
    for (QDomElement g = prowadnice.firstChildElement(Schemat::Guide); !g.isNull();
         g = g.nextSiblingElement(Schemat::Guide))
        ++count;
    return count;
}

QString KomunikatProwadnic(qint64 prowadnice)
{
    return TDM::FormatText("Rysunek ma %d linii pomocniczych; program przyjmuje najwyżej %d.", prowadnice,
                           MaksymalneProwadnice);
}

bool Sprawdz(const QDomNode& node, QString* blad)
{
    QString why;
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (!visited.isElement())
            return visited.isDocument() ? TKrok::Wejdz : TKrok::Pomin;
        const QDomElement element = visited.toElement();
        const qsizetype points = LiczbaPunktow(element.attribute(Schemat::Points));
        const qsizetype characters = LiczbaZnakow(element.attribute(Schemat::Text));
        if (points > MaksymalnePunkty)
            why = TDM::FormatText("Obiekt %s ma %d punktów; program przyjmuje najwyżej %d.",
                                  element.attribute(Schemat::Id), qint64(points), MaksymalnePunkty);
        else if (characters > MaksymalnyTekst)
            why = TDM::FormatText("Tekst %s ma %d znaków; program przyjmuje najwyżej %d.",
                                  element.attribute(Schemat::Id), qint64(characters), MaksymalnyTekst);
        else if (element.tagName() == Schemat::Guides) {
            const qint64 guides = LiczbaProwadnic(element);
            if (guides > MaksymalneProwadnice)
                why = KomunikatProwadnic(guides);
        }
        // Within one element, points are checked before text and text before guides; only the
        // first bound exceeded is reported.
        return why.isEmpty() ? TKrok::Wejdz : TKrok::Stop;
    });
    if (why.isEmpty())
        return true;
    if (blad)
        *blad = why;
    return false;
}

} // namespace RozmiaryObiektow
