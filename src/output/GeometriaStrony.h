#pragma once
// Page geometry of a print or PDF export: page, resolution, the content
// rectangle inside the margins, and how a drawing is fitted and centred in
// it. Plain arithmetic, shared by the print window, the PDF writer and the
// command-line export.

#include "shared/Typy.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

// Margins in whole millimetres.
struct TMarginesy {
    int Gorny = 20;
    int Lewy = 20;
    int Prawy = 20;
    int Dolny = 20;
    friend bool operator==(const TMarginesy&, const TMarginesy&) = default;
};

// Sixteen integers in device units of the target (points for PDF).
struct TPageGeometry {
    int PageWidth = 0;
    int PageHeight = 0;
    int ResolutionX = 72;
    int ResolutionY = 72;
    QRect Content;
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    int UnprintableLeft = 0;
    int UnprintableTop = 0;
    int UnprintableRight = 0;
    int UnprintableBottom = 0;
};

namespace GeometriaStrony {

// Letter where the locale measures in inches (US), else A4.
QPageSize DomyslnyPapier(const QLocale& locale = QLocale());

// The paper's size in whole points (truncated), turned for the orientation.
QSize StronaWPunktach(const QPageSize& papier, QPageLayout::Orientation orientacja);

// For PDF: 72 dpi, no unprintable borders.
TPageGeometry DlaPdf(QSize stronaPt, const TMarginesy& marginesy);

// For a printer: page and printable area in device pixels, printable area's
// offset from the paper's corner.
TPageGeometry DlaDrukarki(QSize stronaPx, int dpiX, int dpiY, const QRect& obszarDrukowalny,
                          const TMarginesy& marginesy);

// Bounds with a missing dimension (a single horizontal or vertical line, a
// point) counted as one drawing unit, so every fit is finite.
TGPRect BezZerowychWymiarow(const TGPRect& bounds);

// min(width / bounds width, height / bounds height) of the bounds above.
double SkalaDopasowania(double szerokosc, double wysokosc, const TGPRect& bounds);

// bounds scaled by s and centred in r: translate then scale.
QTransform Wysrodkowanie(const QRectF& r, const TGPRect& bounds, double s);

// Where the drawing's picture lies on the page: fitted, truncated, centred
// in the content rectangle (whole units, remainder halved with div).
QRect ProstokatObrazu(const QRect& tresc, const TGPRect& bounds);

// False when the margins leave no room for the drawing; then nothing is
// drawn, and BrakMiejsca says why.
bool JestMiejsce(const TPageGeometry& g);
QString BrakMiejsca();

// Pixels of a picture of size points at dpi, truncated.
QSize RozmiarRastra(QSize punkty, int dpi);

// A picture of ratio (width / (width + height)) as large as fits in the
// free area minus margin on every side, centred there.
QRect DopasujDoProporcji(QSize obszar, double ratio, int margines);

} // namespace GeometriaStrony
