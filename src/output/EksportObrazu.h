#pragma once
// The drawing as a picture file: raster PNG or JPEG of a chosen width and
// scale, or SVG of the same painting. Window-free, shared by the export
// window and the command line. Every file is written aside and renamed, so a
// failed export leaves no half file and keeps an older one of that name.

#include "shared/GPImage.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QRectF>
#include <QString>

#include <functional>

enum class TFormatPliku { Nieznany, Png, Jpeg, Pdf, Svg };

namespace EksportObrazu {

// By the extension, whatever its case: .png, .jpg/.jpeg, .pdf, .svg.
TFormatPliku FormatPoRozszerzeniu(const QString& fileName);
// "Nieznany format pliku '.bmp'" (the extension with its dot, as written).
QString KomunikatNieznanegoFormatu(const QString& fileName);

// Width / height of the bounds, a missing dimension counted as one unit.
double Proporcje(const TGPRect& bounds);
// The other side in the aspect, rounded to the nearest, halves to even,
// kept within 1..10000.
int WysokoscZSzerokosci(int szerokosc, double proporcje);
int SzerokoscZWysokosci(int wysokosc, double proporcje);
constexpr int MaksWymiar = 10000;

// The drawing-unit rectangle mapped onto the whole picture: the bounds
// grown on each side by (1 - skala / 100) of their size.
QRectF ObszarRysunku(const TGPRect& bounds, int skala);

struct TParametryObrazu {
    int Szerokosc = 1000;
    int Wysokosc = 1000;
    int Skala = 95;
};

// NodeBounds of the root: outlines of every object, texts included, so a
// caller that has them already passes them on instead of a second pass.
TGPRect Obszar(const QDomNode& root);

// Called after each strip of a large picture with the strips done and all;
// false cancels.
using TPostep = std::function<bool(int zrobione, int wszystkie)>;

// An opaque white picture, or an invalid one with the reason in Polish when
// it cannot be allocated.
TGPImage UtworzObraz(int szerokosc, int wysokosc, QString* blad);

// Draws the background map (picture decoded once by the caller) and the
// drawing into image, in horizontal strips. False when cancelled. With more
// than one thread, no progress and the document element as root, the strips
// are drawn side by side, each thread from its own copy of the document.
bool Rysuj(TGPImage& image, const QDomNode& root, const TGPRect& bounds, int skala, const TGPImage& mapa,
           const TPostep& postep = {}, int watki = 1);

// An opaque picture (as UtworzObraz makes) as PNG or JPEG by the
// extension; nothing written on any failure.
bool ZapiszObraz(const TGPImage& image, const QString& fileName, QString* blad);

// The whole raster export of the drawing of those bounds: allocate, draw,
// save.
bool EksportujRaster(const QDomNode& root, const TGPRect& bounds, const QString& fileName,
                     const TParametryObrazu& parametry, QString* blad, const TPostep& postep = {},
                     int watki = 1);

// The same painting as SVG paths at the given picture size.
bool EksportujSvg(const QDomNode& root, const TGPRect& bounds, const QString& fileName,
                  const TParametryObrazu& parametry, QString* blad);

} // namespace EksportObrazu
