/*
 * Exports the drawing as a picture. The format comes from the file extension. For a raster, an
 * opaque white image is allocated first, then the background map and the drawing tree are painted
 * through one transform that fits the grown bounds onto the whole picture. The picture is then
 * encoded in memory and saved atomically by PlikRysunku::ZapiszAtomowo. Painting goes in
 * horizontal strips: one after another with a progress call between them, or all at once on
 * threads that each use a deep copy of the document. SVG paints the same drawing into a memory
 * buffer through QSvgGenerator.
 */
#include "output/EksportObrazu.h"

#include "document/PlikRysunku.h"
#include "output/GeometriaStrony.h"
#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/Kodeki.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace EksportObrazu {

namespace {

// Pixels drawn in one go; a larger picture is drawn in strips between which
// progress is shown.
constexpr qint64 pikseliNaPas = 8'000'000;
// Hatches repeat every 8 device pixels from the device's corner; strips
// starting on a multiple of that keep the pattern seamless.
constexpr int okresKreskowania = 8;

int wielokrotnoscOkresu(int wierszy)
{
    // Rounds up to a multiple of the hatch period, for example 13 rows to 16 and 16 to 16.
    return (wierszy + okresKreskowania - 1) / okresKreskowania * okresKreskowania;
}

QTransform przeksztalcenie(const TGPRect& bounds, int skala, int w, int h)
{
    const QRectF r = ObszarRysunku(bounds, skala);
    // A single factor for both axes keeps shapes undistorted. When the picture's aspect matches
    // the region, as WysokoscZSzerokosci makes it, f equals w/width and h/height: a 200×100 region
    // on 1000×500 gives 1500/300 = 5.
    const double f = double(w + h) / (r.width() + r.height());
    QTransform t;
    t.scale(f, f);
    // QTransform applies the later translate to points first, so the region's corner (r.x, r.y)
    // lands on pixel (0, 0) before scaling.
    t.translate(-r.x(), -r.y());
    return t;
}

void rysujRysunek(TGPGraphics& g, const QDomNode& root, const TGPRect& bounds, const TGPImage& mapa)
{
    TFunGDI::DrawBackgroundMap(g, root, bounds, mapa);
    TFunGDI::DrawTree(g, root);
    g.ResetTransform();
}

QString rozszerzenie(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    // Returns an empty string for a name without an extension, and for "a.tar.gz" returns ".gz".
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

} // namespace

TFormatPliku FormatPoRozszerzeniu(const QString& fileName)
{
    // Lowercased only for matching, so ".PNG" is Png, while the error message keeps the case as
    // written.
    const QString ext = rozszerzenie(fileName).toLower();
    if (ext == QLatin1String(".png"))
        return TFormatPliku::Png;
    if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg"))
        return TFormatPliku::Jpeg;
    if (ext == QLatin1String(".pdf"))
        return TFormatPliku::Pdf;
    if (ext == QLatin1String(".svg"))
        return TFormatPliku::Svg;
    return TFormatPliku::Nieznany;
}

QString KomunikatNieznanegoFormatu(const QString& fileName)
{
    return QStringLiteral("Nieznany format pliku '") + rozszerzenie(fileName) + QLatin1Char('\'');
}

double Proporcje(const TGPRect& bounds)
{
    const TGPRect b = GeometriaStrony::BezZerowychWymiarow(bounds);
    // For example, bounds of 400×200 give 2.0.
    return double(b.Width) / b.Height;
}

namespace {

// Clamping happens before the int conversion, so a zero or huge quotient still yields
// 1..MaksWymiar; 333.33 gives 333 and 2.5 gives 2.
int zaokraglij(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return int(std::clamp(std::nearbyint(value), 1.0, double(MaksWymiar)));
}

} // namespace

int WysokoscZSzerokosci(int szerokosc, double proporcje)
{
    // For example, width 1000 at proportions 2.0 gives height 500.
    return zaokraglij(szerokosc / proporcje);
}

int SzerokoscZWysokosci(int wysokosc, double proporcje)
{
    return zaokraglij(wysokosc * proporcje);
}

QRectF ObszarRysunku(const TGPRect& bounds, int skala)
{
    const TGPRect b = GeometriaStrony::BezZerowychWymiarow(bounds);
    QRectF r(b.X, b.Y, b.Width, b.Height);
    // With skala 95, k is 0.05, so 100×50 bounds grow by 5 and 2.5 on each side to 110×55. Skala
    // 100 adds no margin, and above 100 the rectangle shrinks.
    const double k = 1.0 - skala / 100.0;
    const double dx = r.width() * k;
    const double dy = r.height() * k;
    return r.adjusted(-dx, -dy, dx, dy);
}

TGPImage UtworzObraz(int szerokosc, int wysokosc, QString* blad)
{
    TGPImage image;
    // Non-positive sizes skip allocation and get the same out-of-memory message as a failed
    // allocation.
    if (szerokosc > 0 && wysokosc > 0)
        image = TGPImage(QImage(szerokosc, wysokosc, QImage::Format_ARGB32_Premultiplied));
    if (!image.IsValid()) {
        if (blad)
            *blad = TDMKodeki::FormatText("Za mało pamięci na obraz %d × %d pikseli. Wybierz mniejszy rozmiar.",
                                          szerokosc, wysokosc);
        return TGPImage();
    }
    // The white fill makes every pixel opaque, which ZapiszObraz relies on when it reads the
    // pixels as RGB32.
    image.qt().fill(Qt::white);
    return image;
}

namespace {

// Draws rows [y0, y0 + rows) of the picture; the strip shares the picture's
// rows, nothing is copied.
void rysujPas(QImage& obraz, int y0, int rows, const QTransform& t, const QDomNode& root, const TGPRect& bounds,
              const TGPImage& mapa)
{
    QImage pas(obraz.scanLine(y0), obraz.width(), rows, obraz.bytesPerLine(), obraz.format());
    TGPGraphics g(&pas);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    // The extra shift of -y0 moves picture row y0 to the strip's row 0, so each strip draws its
    // own slice of one continuous picture.
    g.SetTransform(t * QTransform::fromTranslate(0, -y0));
    rysujRysunek(g, root, bounds, mapa);
}

// One strip per thread. A document is never read by two threads at once:
// every thread but this one draws from a deep copy of its own.
void rysujWatkami(QImage& obraz, int watki, const QTransform& t, const QDomElement& root, const TGPRect& bounds,
                  const TGPImage& mapa)
{
    const int h = obraz.height();
    // Rows per thread are rounded up to the hatch period. For h 1000 and 3 threads, 334 becomes
    // 336: the main thread draws rows 0–335, then 336–671 and 672–999.
    const int wierszy = wielokrotnoscOkresu((h + watki - 1) / watki);
    // One copy per extra thread, all made before any thread starts; the vector outlives every
    // thread because all are joined before return.
    std::vector<QDomDocument> kopie;
    for (int i = 1; i < watki; ++i)
        kopie.push_back(root.ownerDocument().cloneNode(true).toDocument());
    // The picture's rows are reached before any thread starts (no detach
    // can happen while they draw).
    obraz.bits();
    std::vector<std::thread> pracownicy;
    // Rounding can leave fewer strips than threads: h 16 with 8 threads gives 8-row strips, so
    // only one worker starts.
    for (int i = 1; i < watki && i * wierszy < h; ++i) {
        const int y0 = i * wierszy;
        const int rows = std::min(wierszy, h - y0);
        // The element copy is captured by value; the rest by reference, which holds because the
        // threads are joined below.
        pracownicy.emplace_back([&obraz, y0, rows, &t, kopia = kopie[size_t(i - 1)].documentElement(), &bounds, &mapa] {
            rysujPas(obraz, y0, rows, t, kopia, bounds, mapa);
        });
    }
    // The main thread draws the first strip from the original document while the workers run.
    rysujPas(obraz, 0, std::min(wierszy, h), t, root, bounds, mapa);
    for (std::thread& p : pracownicy)
        p.join();
}

} // namespace

bool Rysuj(TGPImage& image, const QDomNode& root, const TGPRect& bounds, int skala, const TGPImage& mapa,
           const TPostep& postep, int watki)
{
    QImage& obraz = image.qt();
    const int w = obraz.width();
    const int h = obraz.height();
    const QTransform t = przeksztalcenie(bounds, skala, w, h);
    const QDomElement element = root.toElement();
    // A progress callback forces the sequential path, since it runs between strips. Workers draw
    // each copy's document element, so a subtree root would make them draw the whole drawing.
    if (watki > 1 && !postep && h >= 2 * watki && element == element.ownerDocument().documentElement()) {
        rysujWatkami(obraz, watki, t, element, bounds, mapa);
        return true;
    }
    // Rows per strip target pikseliNaPas pixels: width 4000 gives 2000 rows, so h 5000 makes 3
    // strips, the last one 1000 rows. The max with 1 avoids dividing by zero.
    const int wierszyNaPas = wielokrotnoscOkresu(int(std::clamp<qint64>(pikseliNaPas / std::max(w, 1), 1, h)));
    const int pasow = (h + wierszyNaPas - 1) / wierszyNaPas;
    for (int i = 0; i < pasow; ++i) {
        const int y0 = i * wierszyNaPas;
        rysujPas(obraz, y0, std::min(wierszyNaPas, h - y0), t, root, bounds, mapa);
        // A cancel returns with the picture only partly drawn.
        if (postep && !postep(i + 1, pasow))
            return false;
    }
    return true;
}

bool ZapiszObraz(const TGPImage& image, const QString& fileName, QString* blad)
{
    const TFormatPliku format = FormatPoRozszerzeniu(fileName);
    if (format != TFormatPliku::Png && format != TFormatPliku::Jpeg) {
        if (blad)
            *blad = KomunikatNieznanegoFormatu(fileName);
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == TFormatPliku::Png ? "png" : "jpeg");
    // The export's pictures are opaque, so their premultiplied pixels are
    // already RGB32: no alpha channel (smaller, quicker PNG) and no copy.
    const QImage& obraz = image.qt();
    // This view shares obraz's pixels, so it is valid only while image lives.
    const QImage rgb(obraz.constBits(), obraz.width(), obraz.height(), obraz.bytesPerLine(), QImage::Format_RGB32);
    const bool ok = !obraz.isNull() && writer.write(rgb);
    if (!ok) {
        if (blad)
            *blad = TDMKodeki::FormatText("Nie można zakodować obrazu: %s", writer.errorString());
        return false;
    }
    // The encoded bytes are complete before the file is touched, so an encoding failure writes
    // nothing.
    return PlikRysunku::ZapiszAtomowo(fileName, bytes, blad);
}

TGPRect Obszar(const QDomNode& root)
{
    return TFunGDI::NodeBounds(root);
}

bool EksportujRaster(const QDomNode& root, const TGPRect& bounds, const QString& fileName,
                     const TParametryObrazu& parametry, QString* blad, const TPostep& postep, int watki)
{
    // The format is checked before allocation, so an unknown extension never allocates a large
    // picture.
    if (FormatPoRozszerzeniu(fileName) != TFormatPliku::Png && FormatPoRozszerzeniu(fileName) != TFormatPliku::Jpeg) {
        if (blad)
            *blad = KomunikatNieznanegoFormatu(fileName);
        return false;
    }
    TGPImage image = UtworzObraz(parametry.Szerokosc, parametry.Wysokosc, blad);
    if (!image.IsValid())
        return false;
    // Drawing stops only when the user cancels: that is no error to report.
    if (!Rysuj(image, root, bounds, parametry.Skala, TFunGDI::DecodeBackgroundMap(root), postep, watki))
        return false;
    return ZapiszObraz(image, fileName, blad);
}

bool EksportujSvg(const QDomNode& root, const TGPRect& bounds, const QString& fileName,
                  const TParametryObrazu& parametry, QString* blad)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(parametry.Szerokosc, parametry.Wysokosc));
    // Size and view box are equal, so one SVG unit is one pixel of the raster at the same size,
    // and the same transform fits.
    svg.setViewBox(QRect(0, 0, parametry.Szerokosc, parametry.Wysokosc));
    svg.setTitle(QFileInfo(fileName).completeBaseName());
    svg.setDescription(QStringLiteral("Taktikon"));
    {
        // The scope destroys g before the buffer is saved, so its painting is finished first.
        TGPGraphics g(&svg);
        if (!g.IsActive()) {
            if (blad)
                *blad = QStringLiteral("Nie można utworzyć obrazu SVG.");
            return false;
        }
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.Clear(TDMKodeki::MakeColor(255, 255, 255, 255));
        g.SetTransform(przeksztalcenie(bounds, parametry.Skala, parametry.Szerokosc, parametry.Wysokosc));
        rysujRysunek(g, root, bounds, TFunGDI::DecodeBackgroundMap(root));
    }
    return PlikRysunku::ZapiszAtomowo(fileName, bytes, blad);
}

} // namespace EksportObrazu
