/*
 * Turns paper sizes, margins and drawing bounds into page rectangles and transforms. DlaPdf and
 * DlaDrukarki each fill a TPageGeometry's page size and resolution first and then call
 * ustawMarginesy, which needs both to turn millimetre margins into device units and derive the
 * content rectangle. The fitting helpers (SkalaDopasowania, Wysrodkowanie, ProstokatObrazu) first
 * pass the bounds through BezZerowychWymiarow, so they never divide by a zero width or height.
 * RozmiarRastra and DopasujDoProporcji are independent size calculations for raster output and for
 * placing a picture in a free area.
 */
#include "output/GeometriaStrony.h"

#include "shared/Kodeki.h"

#include <algorithm>
#include <cmath>

namespace GeometriaStrony {

QPageSize DomyslnyPapier(const QLocale& locale)
{
    // Only the US imperial system gets Letter; every other measurement system, the UK's included,
    // gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QSize StronaWPunktach(const QPageSize& papier, QPageLayout::Orientation orientacja)
{
    // From millimetres: Qt's own point size is rounded (A4 842 high).
    const QSizeF mm = papier.size(QPageSize::Millimeter);
    // Truncation, not rounding: with 25.4 mm per inch A4's 297 mm gives 841.89 points, kept as
    // 841.
    QSize pt(int(mm.width() / TDMKodeki::MmPerInch * 72.0), int(mm.height() / TDMKodeki::MmPerInch * 72.0));
    // Swaps only when the requested orientation and the computed shape disagree, e.g. A4 595 x 841
    // asked for Landscape becomes 841 x 595; a size already in the right shape is left alone.
    if ((orientacja == QPageLayout::Landscape) != (pt.width() > pt.height()))
        pt.transpose();
    return pt;
}

namespace {

// Needs PageWidth, PageHeight and both resolutions set beforehand; with margins wider than the
// page the content size comes out zero or negative, which JestMiejsce reports.
void ustawMarginesy(TPageGeometry& g, const TMarginesy& m)
{
    g.MarginLeft = TDMKodeki::MmToPixels(m.Lewy, g.ResolutionX);
    g.MarginRight = TDMKodeki::MmToPixels(m.Prawy, g.ResolutionX);
    g.MarginTop = TDMKodeki::MmToPixels(m.Gorny, g.ResolutionY);
    g.MarginBottom = TDMKodeki::MmToPixels(m.Dolny, g.ResolutionY);
    g.Content = QRect(g.MarginLeft, g.MarginTop, g.PageWidth - g.MarginLeft - g.MarginRight,
                      g.PageHeight - g.MarginTop - g.MarginBottom);
}

} // namespace

// ResolutionX and ResolutionY keep their default of 72, so millimetres are converted straight into
// points and every unprintable border stays 0.
TPageGeometry DlaPdf(QSize stronaPt, const TMarginesy& marginesy)
{
    TPageGeometry g;
    g.PageWidth = stronaPt.width();
    g.PageHeight = stronaPt.height();
    ustawMarginesy(g, marginesy);
    return g;
}

TPageGeometry DlaDrukarki(QSize stronaPx, int dpiX, int dpiY, const QRect& obszarDrukowalny,
                          const TMarginesy& marginesy)
{
    TPageGeometry g;
    g.PageWidth = stronaPx.width();
    g.PageHeight = stronaPx.height();
    // The resolution must be in place before ustawMarginesy, which converts the margins with it.
    g.ResolutionX = dpiX;
    g.ResolutionY = dpiY;
    ustawMarginesy(g, marginesy);
    g.UnprintableLeft = obszarDrukowalny.x();
    g.UnprintableTop = obszarDrukowalny.y();
    // The gap between the printable area's right edge and the paper's, e.g. page 4960, printable x
    // 100 and width 4760 gives 100.
    g.UnprintableRight = g.PageWidth - obszarDrukowalny.x() - obszarDrukowalny.width();
    g.UnprintableBottom = g.PageHeight - obszarDrukowalny.y() - obszarDrukowalny.height();
    return g;
}

TGPRect BezZerowychWymiarow(const TGPRect& bounds)
{
    return { bounds.X, bounds.Y, std::max(bounds.Width, 1), std::max(bounds.Height, 1) };
}

double SkalaDopasowania(double szerokosc, double wysokosc, const TGPRect& bounds)
{
    const TGPRect b = BezZerowychWymiarow(bounds);
    // For example, a 500 x 300 area and 100 x 50 bounds give min(5, 6) = 5, so the limiting side
    // fills exactly.
    return std::min(szerokosc / b.Width, wysokosc / b.Height);
}

QTransform Wysrodkowanie(const QRectF& r, const TGPRect& bounds, double s)
{
    const TGPRect b = BezZerowychWymiarow(bounds);
    QTransform t;
    // Moves the scaled bounds' corner to r's corner, then adds half the unused space: r
    // (0,0,500,300), bounds (10,10,100,50), s 5 gives a translation of (-50, 0), with the drawing
    // running y 0..250 shifted by 25 to 25..275.
    t.translate(r.x() - b.X * s + (r.width() - b.Width * s) / 2, r.y() - b.Y * s + (r.height() - b.Height * s) / 2);
    t.scale(s, s);
    return t;
}

QRect ProstokatObrazu(const QRect& tresc, const TGPRect& bounds)
{
    const TGPRect b = BezZerowychWymiarow(bounds);
    const double k = SkalaDopasowania(tresc.width(), tresc.height(), b);
    // Content (10,10,500,300) with 100 x 50 bounds: k 5 gives 500 x 250, placed at (10, 35); a
    // size never drops below one unit.
    const QSize rozmiar(std::max(1, int(b.Width * k)), std::max(1, int(b.Height * k)));
    return QRect(tresc.x() + (tresc.width() - rozmiar.width()) / 2, tresc.y() + (tresc.height() - rozmiar.height()) / 2,
                 rozmiar.width(), rozmiar.height());
}

bool JestMiejsce(const TPageGeometry& g)
{
    return g.Content.width() > 0 && g.Content.height() > 0;
}

QString BrakMiejsca()
{
    return QStringLiteral("Marginesy nie zostawiają miejsca na rysunek.");
}

QSize RozmiarRastra(QSize punkty, int dpi)
{
    // The product is taken in 64 bits so large pages at high dpi cannot overflow int before
    // dividing by 72; 595 points at 300 dpi give 2479 pixels.
    return QSize(int(qint64(punkty.width()) * dpi / 72), int(qint64(punkty.height()) * dpi / 72));
}

// With ratio r = pw / (pw + ph), pw + ph = pw / r, so keeping the width gives ph = w / r - w and
// keeping the height gives pw = h / (1 - r) - h. A 400 x 300 area, margin 0, ratio 0.6: 0.6 >
// 400/700, so ph = 666.7 - 400 = 266 and the rect is (0, 17, 400, 266). Ratios 1 and 0 give a zero
// side, raised to 1 below.
QRect DopasujDoProporcji(QSize obszar, double ratio, int margines)
{
    const int w = std::max(1, obszar.width() - 2 * margines);
    const int h = std::max(1, obszar.height() - 2 * margines);
    int pw = w;
    int ph = h;
    if (ratio > double(w) / (w + h))
        ph = int(w / ratio - w);
    else
        pw = int(h / (1 - ratio) - h);
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    return QRect((obszar.width() - pw) / 2, (obszar.height() - ph) / 2, pw, ph);
}

} // namespace GeometriaStrony
