#include "output/EksportPdf.h"

#include "output/BledyPdf.h"
#include "output/EksportObrazu.h"
#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/Kodeki.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <hpdf.h>

#include <cstdio>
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

// The page with the picture, saved to plik. False when the library
// reported anything.
bool zapiszPdf(const TParametryPdf& p, const QRect& obraz, const QString& plik, QStringList& bledy)
{
    const TDokumentPdf pdf(HPDF_New(obslugaBledu, &bledy));
    if (!pdf)
        return false;
    // Deflated streams: the raster is otherwise stored raw, tens of MB.
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    const QByteArray png = QFile::encodeName(p.PlikPng);
    const HPDF_Image image = HPDF_LoadPngImageFromFile2(pdf.get(), png.constData());
    const HPDF_Page page = HPDF_AddPage(pdf.get());
    const TPageGeometry& g = p.Geometria;
    HPDF_Page_SetWidth(page, HPDF_REAL(g.PageWidth));
    HPDF_Page_SetHeight(page, HPDF_REAL(g.PageHeight));
    // PDF's origin is the bottom-left corner.
    HPDF_Page_DrawImage(page, image, HPDF_REAL(obraz.x()), HPDF_REAL(g.PageHeight - (obraz.y() + obraz.height())),
                        HPDF_REAL(obraz.width()), HPDF_REAL(obraz.height()));
    const QByteArray nazwa = QFile::encodeName(plik);
    HPDF_SaveToFile(pdf.get(), nazwa.constData());
    return bledy.isEmpty();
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
    TGPImage raster;
    if (!rastruj(root, bounds, GeometriaStrony::RozmiarRastra(obraz.size(), parametry.Dpi), raster, blad))
        return false;
    if (!EksportObrazu::ZapiszObraz(raster, parametry.PlikPng, blad))
        return false;
    raster = TGPImage();

    // Beside the target, so the finished file is renamed over it in one step.
    const QFileInfo cel(fileName);
    QTemporaryFile tymczasowy(cel.absolutePath() + QStringLiteral("/.") + cel.fileName() + QStringLiteral(".XXXXXX"));
    if (!tymczasowy.open()) {
        ustaw(blad, TDMKodeki::FormatText("Nie można zapisać pliku %s: %s", fileName, tymczasowy.errorString()));
        return false;
    }
    tymczasowy.close();
    QStringList bledy;
    const bool zapisany = zapiszPdf(parametry, obraz, tymczasowy.fileName(), bledy);
    if (bledyPdf)
        *bledyPdf = bledy;
    if (!zapisany) {
        ustaw(blad, bledy.isEmpty() ? QStringLiteral("Nie można utworzyć dokumentu PDF.") : bledy.join(QLatin1Char('\n')));
        return false;
    }
    // A new file gets the usual permissions, not the private ones of a
    // temporary file; a replaced one keeps its own.
    QFile::setPermissions(tymczasowy.fileName(),
                          cel.exists() ? QFile::permissions(fileName)
                                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(tymczasowy.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0) {
        ustaw(blad, TDMKodeki::FormatText("Nie można zapisać pliku %s.", fileName));
        return false;
    }
    tymczasowy.setAutoRemove(false);
    return true;
}

} // namespace EksportPdf
