#pragma once
// A one-page PDF of the drawing through libharu: the drawing rastered at
// 300 or 600 dpi on white, placed fitted and centred inside the margins of
// the page. Window-free, shared by the PDF window and the command line.

#include "output/GeometriaStrony.h"

#include <QDomNode>
#include <QString>
#include <QStringList>

struct TParametryPdf {
    TPageGeometry Geometria; // in points
    int Dpi = 300;
};

namespace EksportPdf {

// 600 for a resolution index other than 0, else 300.
int DpiZIndeksu(int indeksDpi);

// Writes fileName aside and renames it over the target only when the PDF
// library reported no error; otherwise nothing is written and any older
// file stays. The raster stays in memory: no picture of the drawing is
// ever written anywhere else. bledyPdf receives each library error text (BledyPdf::Tekst);
// blad the reason in Polish.
bool Eksportuj(const QDomNode& root, const TGPRect& bounds, const QString& fileName, const TParametryPdf& parametry, QString* blad,
               QStringList* bledyPdf = nullptr);

} // namespace EksportPdf
