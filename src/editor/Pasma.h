#pragma once
// The three bands of the canvas. Objects stacked below the active band ("N")
// and above it ("W") are drawn once into cached rasters; only the active
// band ("A": the selection and what lies between its members) is drawn on
// every paint. The rasters are rebuilt only after Uniewaznij, which the
// editor calls when the band, the view or the document changes.

#include "editor/Widok.h"
#include "editor/Zaznaczenie.h"
#include "shared/GPGraphics.h"

#include <QDomNode>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class TPasma {
public:
    // Draws the objects of band "N", "A" or "W" below korzen onto a surface
    // that has the view transform; returns how many it drew.
    using TRysujPasmo = std::function<int(TGPGraphics& g, const QDomNode& korzen, int od, int do_, const QString& pasmo)>;

    // Transparent white: the colour an empty text in a file reads as, so a
    // cleared raster and an unset colour compare equal.
    static constexpr Colour Przezroczysty = 0x00FFFFFF;
    // The grey checker board laid over everything outside an entered group.
    static constexpr int WzorPozaGrupa = 50;
    static constexpr Colour KolorWzoruPozaGrupa = 0xC8DCDCDC;
    static constexpr Colour TloWzoruPozaGrupa = 0xC8FFFFFF;

    explicit TPasma(TRysujPasmo rysuj);

    // The active band: the entered group's range, else from the first
    // selected object to the highest number within the last one, else 0..0.
    static std::pair<int, int> UstalZakres(const QDomNode& grupa, const TZaznaczenie& zaznaczenie);

    void UstawZakres(std::pair<int, int> zakres);
    int ZakresOd() const { return od_; }
    int ZakresDo() const { return do_; }

    void UstawRozmiar(QSize rozmiar);
    QSize Rozmiar() const { return rozmiar_; }
    void Uniewaznij() { nieaktualne_ = true; }
    bool Nieaktualne() const { return nieaktualne_; }
    void Zwolnij();

    // Rebuilds both rasters when they are stale. With a group entered,
    // everything but the group goes into "N" under the grey checker board
    // and "W" stays empty.
    void Przygotuj(const QDomNode& korzen, const TWidok& widok, bool grupaWejscie);
    // Band "A" onto g, which has the view transform; returns the count.
    int RysujAktywne(TGPGraphics& g, const QDomNode& korzen) const;

    const QImage& BitmapaN() const { return bitmapaN_.qt(); }
    const QImage& BitmapaW() const { return bitmapaW_.qt(); }
    // Objects in the two rasters at their last rebuild.
    int LiczbaNarysowanych() const { return liczbaNarysowanych_; }
    int LiczbaPrzebudowan() const { return liczbaPrzebudowan_; }

private:
    int RysujDoRastra(TGPImage& raster, const QDomNode& korzen, const TWidok& widok, const QStringList& pasma) const;
    void ZakryjPozaGrupa(TGPImage& raster) const;

    TRysujPasmo rysuj_;
    int od_ = 0;
    int do_ = 0;
    QSize rozmiar_;
    TGPImage bitmapaN_;
    TGPImage bitmapaW_;
    bool nieaktualne_ = true;
    int liczbaNarysowanych_ = 0;
    int liczbaPrzebudowan_ = 0;
};
