#pragma once
// The drawing's background picture: the Map element, the last child of the
// document element, with the picture file's bytes in one CDATA section.

#include <QDomDocument>
#include <QString>

namespace MapaTla {

// The first Map child of the document element, or a null element.
QDomElement Mapa(const QDomDocument& document);

// The map becomes the picture in file: Source := file, Visible "1",
// Opacity "255" and the file's bytes. False, with the reason, when the file
// cannot be read or holds no picture; the document is then unchanged.
bool DodajMape(QDomDocument& document, const QString& file, QString* blad = nullptr);

void UsunMape(const QDomDocument& document);

// Only when a map exists.
void UstawMape(const QDomDocument& document, bool visible, int opacity);

} // namespace MapaTla
