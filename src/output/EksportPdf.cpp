#include "output/EksportPdf.h"

#include "document/PlikRysunku.h"
#include "output/BledyPdf.h"
#include "output/EksportObrazu.h"
#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/Kodeki.h"

#include <hpdf.h>

#include <memory>

namespace EksportPdf {

int DpiZIndeksu(int indeksDpi)
{
    return indeksDpi != 0 ? 600 : 300;
}

namespace {

void HPDF_STDCALL obslugaBledu(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void* userData)
{
    // Never throws into the C library: only collects the text.
    static_cast<QStringList*>(userData)->append(BledyPdf::Tekst(unsigned(errorNo), unsigned(detailNo)));
}

struct TZwolnijPdf {
    void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};
using TDokumentPdf = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, TZwolnijPdf>;

void ustaw(QString* blad, const QString& tekst)
{
    if (blad)
        *blad = tekst;
}

// The drawing rastered to fill size, on white.
bool rastruj(const QDomNode& root, const TGPRect& bounds, QSize rozmiar, TGPImage& image, QString* blad)
{
    image = EksportObrazu::UtworzObraz(rozmiar.width(), rozmiar.height(), blad);
    if (!image.IsValid())
        return false;
    const TGPRect b = GeometriaStrony::BezZerowychWymiarow(bounds);
    const double s = GeometriaStrony::SkalaDopasowania(rozmiar.width(), rozmiar.height(), b);
    TGPGraphics g(image);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    g.TranslateTransform(float(-b.X * s), float(-b.Y * s));
    g.ScaleTransform(float(s), float(s));
    TFunGDI::DrawBackgroundMap(g, root, bounds, TFunGDI::DecodeBackgroundMap(root));
    TFunGDI::DrawTree(g, root);
    return true;
}

// The raster's rows as 8-bit RGB, the layout the PDF library takes raw:
// the picture never goes through a file, where it would lie in clear for
// a while (or for good, after a kill) even when the drawing is scrambled.
QByteArray wierszeRgb(const QImage& obraz)
{
    QByteArray rgb;
    rgb.resize(qsizetype(obraz.width()) * obraz.height() * 3);
    char* out = rgb.data();
    for (int y = 0; y < obraz.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        // Opaque, so premultiplied or not the channels are the colour.
        for (int x = 0; x < obraz.width(); ++x) {
            *out++ = char(qRed(line[x]));
            *out++ = char(qGreen(line[x]));
            *out++ = char(qBlue(line[x]));
        }
    }
    return rgb;
}

// The page with the picture as the bytes of a PDF file; empty when the
// library reported anything.
QByteArray utworzPdf(const TParametryPdf& p, const QByteArray& rgb, QSize rozmiar, const QRect& obraz,
                     QStringList& bledy)
{
    const TDokumentPdf pdf(HPDF_New(obslugaBledu, &bledy));
    if (!pdf)
        return {};
    // Deflated streams: the raster is otherwise stored raw, tens of MB.
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    const HPDF_Image image = HPDF_LoadRawImageFromMem(pdf.get(), reinterpret_cast<const HPDF_BYTE*>(rgb.constData()),
                                                      HPDF_UINT(rozmiar.width()), HPDF_UINT(rozmiar.height()),
                                                      HPDF_CS_DEVICE_RGB, 8);
    const HPDF_Page page = HPDF_AddPage(pdf.get());
    const TPageGeometry& g = p.Geometria;
    HPDF_Page_SetWidth(page, HPDF_REAL(g.PageWidth));
    HPDF_Page_SetHeight(page, HPDF_REAL(g.PageHeight));
    // PDF's origin is the bottom-left corner.
    HPDF_Page_DrawImage(page, image, HPDF_REAL(obraz.x()), HPDF_REAL(g.PageHeight - (obraz.y() + obraz.height())),
                        HPDF_REAL(obraz.width()), HPDF_REAL(obraz.height()));
    HPDF_SaveToStream(pdf.get());
    QByteArray bytes;
    if (bledy.isEmpty()) {
        bytes.resize(qsizetype(HPDF_GetStreamSize(pdf.get())));
        HPDF_UINT32 size = HPDF_UINT32(bytes.size());
        HPDF_ReadFromStream(pdf.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
        bytes.resize(qsizetype(size));
    }
    return bledy.isEmpty() ? bytes : QByteArray();
}

} // namespace

bool Eksportuj(const QDomNode& root, const TGPRect& bounds, const QString& fileName, const TParametryPdf& parametry,
               QString* blad, QStringList* bledyPdf)
{
    if (!GeometriaStrony::JestMiejsce(parametry.Geometria)) {
        ustaw(blad, GeometriaStrony::BrakMiejsca());
        return false;
    }
    const QRect obraz = GeometriaStrony::ProstokatObrazu(parametry.Geometria.Content, bounds);
    const QSize rozmiar = GeometriaStrony::RozmiarRastra(obraz.size(), parametry.Dpi);
    QByteArray rgb;
    {
        TGPImage raster;
        if (!rastruj(root, bounds, rozmiar, raster, blad))
            return false;
        rgb = wierszeRgb(raster.qt());
    }
    QStringList bledy;
    const QByteArray bytes = utworzPdf(parametry, rgb, rozmiar, obraz, bledy);
    rgb = QByteArray();
    if (bledyPdf)
        *bledyPdf = bledy;
    if (bytes.isEmpty()) {
        ustaw(blad, bledy.isEmpty() ? QStringLiteral("Nie można utworzyć dokumentu PDF.") : bledy.join(QLatin1Char('\n')));
        return false;
    }
    // Aside and renamed over the target; a full disk is said in plain words.
    return PlikRysunku::ZapiszAtomowo(fileName, bytes, blad);
}

} // namespace EksportPdf
