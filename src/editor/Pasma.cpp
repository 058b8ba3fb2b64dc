/*
 * Caches the canvas bands: UstalZakres picks the active stacking range, and UstawZakres,
 * UstawRozmiar and Zwolnij mark the rasters stale. Przygotuj redraws the "N" and "W" rasters
 * through the injected callback only while they are stale and valid, and RysujAktywne draws band
 * "A" straight onto the caller's surface on every paint.
 */
#include "editor/Pasma.h"

#include "document/XmlAtrybuty.h"
#include "document/XmlStruktura.h"
#include "document/Schemat.h"

TPasma::TPasma(TRysujPasmo rysuj)
    : rysuj_(std::move(rysuj))
{
}

std::pair<int, int> TPasma::UstalZakres(const QDomNode& grupa, const TZaznaczenie& zaznaczenie)
{
    // An entered group takes precedence over the selection; its range runs from its own XIndex to
    // the highest XIndex inside it.
    if (!grupa.isNull())
        return { TFunXMLAtrybuty::ReadInt(grupa, Schemat::XIndex, Schemat::Domyslne::XIndex), TFunXMLStruktura::MaxXIndex(grupa) };
    if (!zaznaczenie.Pusta())
        return { TFunXMLAtrybuty::ReadInt(zaznaczenie.Pierwszy(), Schemat::XIndex, Schemat::Domyslne::XIndex),
                 TFunXMLStruktura::MaxXIndex(zaznaczenie.Ostatni()) };
    return { 0, 0 };
}

void TPasma::UstawZakres(std::pair<int, int> zakres)
{
    // An unchanged range returns without invalidating, so setting the same band on every paint
    // costs no rebuild.
    if (zakres.first == od_ && zakres.second == do_)
        return;
    od_ = zakres.first;
    do_ = zakres.second;
    Uniewaznij();
}

void TPasma::UstawRozmiar(QSize rozmiar)
{
    // Each raster is at least 1x1; a 0x300 widget gives 1x300 images.
    rozmiar_ = rozmiar.expandedTo(QSize(1, 1));
    bitmapaN_ = TGPImage(rozmiar_.width(), rozmiar_.height());
    bitmapaW_ = TGPImage(rozmiar_.width(), rozmiar_.height());
    Uniewaznij();
}

void TPasma::Zwolnij()
{
    bitmapaN_ = TGPImage();
    bitmapaW_ = TGPImage();
    rozmiar_ = QSize();
    liczbaNarysowanych_ = 0;
    Uniewaznij();
}

void TPasma::Przygotuj(const QDomNode& korzen, const TWidok& widok, bool grupaWejscie)
{
    // When the raster is not valid, nieaktualne_ stays true, so a later call with a valid raster
    // still rebuilds.
    if (!nieaktualne_ || !bitmapaN_.IsValid())
        return;
    nieaktualne_ = false;
    ++liczbaPrzebudowan_;
    if (grupaWejscie) {
        // Band "N" and band "W" both go into bitmapaN_ under the hatch; the empty list then only
        // clears bitmapaW_. liczbaNarysowanych_ is not updated in this branch.
        RysujDoRastra(bitmapaN_, korzen, widok, { "N", "W" });
        ZakryjPozaGrupa(bitmapaN_);
        RysujDoRastra(bitmapaW_, korzen, widok, {});
        return;
    }
    liczbaNarysowanych_ = RysujDoRastra(bitmapaN_, korzen, widok, { "N" });
    liczbaNarysowanych_ += RysujDoRastra(bitmapaW_, korzen, widok, { "W" });
}

int TPasma::RysujDoRastra(TGPImage& raster, const QDomNode& korzen, const TWidok& widok,
                          const QStringList& pasma) const
{
    TGPGraphics g(raster);
    // Clearing comes before the null and empty checks so that an empty band list still wipes the
    // raster.
    g.Clear(Przezroczysty);
    if (korzen.isNull() || pasma.isEmpty())
        return 0;
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    g.SetTransform(widok.Transformacja());
    int liczba = 0;
    for (const QString& pasmo : pasma)
        liczba += rysuj_(g, korzen, od_, do_, pasmo);
    return liczba;
}

void TPasma::ZakryjPozaGrupa(TGPImage& raster) const
{
    TGPGraphics g(raster);
    const TGPBrush wzor = TGPBrush::Hatch(WzorPozaGrupa, KolorWzoruPozaGrupa, TloWzoruPozaGrupa);
    // The pattern's colours have alpha 0xC8, so the objects already drawn stay visible through the
    // hatch.
    g.qt().fillRect(QRect(QPoint(0, 0), rozmiar_), wzor.toQBrush());
}

int TPasma::RysujAktywne(TGPGraphics& g, const QDomNode& korzen) const
{
    if (korzen.isNull())
        return 0;
    // Band "A" is not cached.
    return rysuj_(g, korzen, od_, do_, "A");
}
