/*
 * Builds an Arc in three clicks, keeping start_ and koniec_ for the chord and writing the height
 * ratio as the mouse moves. The first click creates the element; later clicks only advance the
 * step or finish.
 */
#include "editor/StanLuku.h"

#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "shared/Kodeki.h"

#include <cmath>

namespace {

constexpr float NajmniejszaWysokosc = 0.01f;
constexpr float KrokCtrl = 5.0f;

QString Pozycja(TGPPointF p) { return TDMKodeki::PointFToStrPrec(p.X, p.Y, QStringLiteral(" ; "), 2); }

} // namespace

float TStanLuku::WysokoscLuku(TGPPointF p0, TGPPointF p1, TGPPointF h, bool ctrl)
{
    const float cieciwa = TFunMATH::Distance(p0, p1);
    // The negated comparison also catches a NaN chord.
    if (!(cieciwa > 0))
        return NajmniejszaWysokosc;
    // A point 3 away from a chord of length 10 gives 30; with Ctrl, 32 gives 5 × round(6.4) = 30.
    float wysokosc = TFunMATH::PointLineDistance(p0, p1, h, 0, false) * 100 / cieciwa;
    if (ctrl)
        wysokosc = KrokCtrl * std::round(wysokosc / KrokCtrl);
    // Values nearer zero, and NaN, become +0.01.
    if (!(std::abs(wysokosc) >= NajmniejszaWysokosc))
        wysokosc = NajmniejszaWysokosc;
    return wysokosc;
}

QString TStanLuku::PodpowiedzWysokosci(float wysokosc)
{
    return QStringLiteral("Wysokość łuku: %1%,  <b>Ctrl</b> – co 5%").arg(TDMKodeki::FloatToStrFixed(wysokosc, 1));
}

void TStanLuku::Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    // Steps 2 and 3 are handled before the layer check, so only the first click needs an available
    // layer.
    if (Krok() == 2) {
        UstawKrok(3);
        return;
    }
    if (Krok() == 3) {
        ZakonczTworzenie(k);
        return;
    }
    if (!k.WarstwaDostepna())
        return;
    start_ = koniec_ = z.Przyciagniety;
    const TWartosciDomyslne& w = k.Sesja().WartosciDomyslne;
    QDomElement e = NowyElement(k, Schemat::Arc);
    e.setAttribute(Schemat::Fill, w.Wartosc(Schemat::Fill).left(6) + QStringLiteral("00"));
    e.setAttribute(Schemat::Pen, w.OpisPiora(false, false));
    // Both points sit at the start, with the smallest height, until the mouse moves.
    e.setAttribute(Schemat::Points, TDMKodeki::PointListToStr({ start_, start_ }));
    e.setAttribute(Schemat::HeightRatio, QStringLiteral("0.01"));
    e.setAttribute(Schemat::Closed, QStringLiteral("0"));
    Utworz(e, k);
    UstawKrok(2);
}

void TStanLuku::Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    const TGPPointF p = z.Przyciagniety;
    if (Krok() == 1) {
        Podpowiedz(k, QStringLiteral("Początek łuku: %1").arg(Pozycja(p)));
    } else if (Krok() == 2) {
        // The end moves only once it is beyond the drag threshold from the start; below it koniec_
        // keeps its last value while the hint follows the mouse.
        if (Odsuniety(start_, p, k)) {
            koniec_ = p;
            Tworzony(k).setAttribute(Schemat::Points, TDMKodeki::PointListToStr({ start_, koniec_ }));
            k.Przerysuj();
        }
        Podpowiedz(k, QStringLiteral("Koniec łuku: %1").arg(Pozycja(p)));
    } else {
        const float wysokosc = WysokoscLuku(start_, koniec_, p, z.Ctrl());
        Tworzony(k).setAttribute(Schemat::HeightRatio, TDMKodeki::FloatToStrFixed(wysokosc, 2));
        k.Przerysuj();
        Podpowiedz(k, PodpowiedzWysokosci(wysokosc));
    }
}
