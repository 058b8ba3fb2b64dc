/*
 * The common base of shapes drawn in a box. The first click creates a closed element with the
 * default fill and pen and its points collapsed at the start. Each drag beyond the threshold
 * recomputes the points from the start and the end point, which Ctrl may square, and shows the
 * size hint.
 */
#include "editor/StanKsztaltu.h"

#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "shared/Kodeki.h"

#include <cmath>

TGPPointF TStanKsztaltu::Kwadrat(TGPPointF start, TGPPointF mysz)
{
    // The side is the start-to-mouse distance over √2, and each axis takes the mouse's sign. Mouse
    // (30, 40) from (0, 0): the distance is 50 and the side ≈ 35.36, giving (35.36, 35.36). Mouse
    // (−30, 40) gives (−35.36, 35.36).
    const float bok = TFunMATH::Distance(start, mysz) / std::sqrt(2.0f);
    return { start.X + std::copysign(bok, mysz.X - start.X), start.Y + std::copysign(bok, mysz.Y - start.Y) };
}

QString TStanKsztaltu::Rozmiar(TGPPointF start, TGPPointF koniec)
{
    // Absolute sizes, so the hint reads the same in any drag direction.
    return TDMKodeki::FloatToStrFixed(std::abs(koniec.X - start.X), 2) + QStringLiteral(" × ")
           + TDMKodeki::FloatToStrFixed(std::abs(koniec.Y - start.Y), 2);
}

bool TStanKsztaltu::Poczatek(TGPPointF punkt, const TZdarzenieMyszy&, TKontekstEdytora& k)
{
    const TWartosciDomyslne& w = k.Sesja().WartosciDomyslne;
    QDomElement e = NowyElement(k, Element());
    e.setAttribute(Schemat::Fill, w.Wartosc(Schemat::Fill));
    e.setAttribute(Schemat::Pen, w.OpisPiora(false, false));
    // The first points describe a zero-size box at the click.
    e.setAttribute(Schemat::Points, TDMKodeki::PointListToStr(Punkty(punkt, punkt, 0, k)));
    e.setAttribute(Schemat::Closed, QStringLiteral("1"));
    Utworz(e, k);
    return true;
}

void TStanKsztaltu::Przeciagnij(TGPPointF punkt, const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    const TGPPointF start = PunktStartu();
    // The radius is measured to the mouse itself, before any Ctrl squaring.
    const float promien = TFunMATH::Distance(start, punkt);
    // Ctrl changes nothing for tools whose RowneBokiZCtrl is false.
    const TGPPointF koniec = z.Ctrl() && RowneBokiZCtrl() ? Kwadrat(start, punkt) : punkt;
    Tworzony(k).setAttribute(Schemat::Points, TDMKodeki::PointListToStr(Punkty(start, koniec, promien, k)));
    k.Przerysuj();
    Podpowiedz(k, PodpowiedzRozmiaru(start, koniec, promien));
}

void TStanKsztaltu::Oczekiwanie(const TZdarzenieMyszy&, TKontekstEdytora& k) { Podpowiedz(k, PodpowiedzStartu()); }
