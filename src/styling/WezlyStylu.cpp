/*
 * Walks listed nodes and everything below them for the style windows, and averages colours one
 * component at a time. KazdyWezel calls the action on each element it reaches, then descends into
 * it; a non-element node is skipped along with its children. KazdyKsztalt runs the same walk but
 * passes on only the nodes TFunGDIPredykaty::IsShape accepts.
 */
#include "styling/WezlyStylu.h"

#include "render/GDIPredykaty.h"
#include "shared/Kodeki.h"

namespace WezlyStylu {

void KazdyWezel(const TListaWezlow& wezly, const std::function<void(const QDomNode&)>& akcja)
{
    for (const QDomNode& wezel : wezly)
        PrzejdzDrzewo(wezel, [&](const QDomNode& w) {
            if (!w.isElement())
                return TKrok::Pomin;
            akcja(w);
            return TKrok::Wejdz;
        });
}

void KazdyKsztalt(const TListaWezlow& wezly, const std::function<void(const QDomNode&)>& akcja)
{
    KazdyWezel(wezly, [&](const QDomNode& w) {
        if (TFunGDIPredykaty::IsShape(w, false))
            akcja(w);
    });
}

void TSredniaKolorow::Dodaj(Colour kolor)
{
    // The sums are 64-bit and Srednia truncates each quotient, so red 255 and 0 average to 127.
    a_ += TDMKodeki::ColorA(kolor);
    r_ += TDMKodeki::ColorR(kolor);
    g_ += TDMKodeki::ColorG(kolor);
    b_ += TDMKodeki::ColorB(kolor);
    ++liczba_;
}

Colour TSredniaKolorow::Srednia() const
{
    // With no colours added the result is 0, not a division by zero.
    if (liczba_ == 0)
        return 0;
    return TDMKodeki::MakeColor(quint8(a_ / liczba_), quint8(r_ / liczba_), quint8(g_ / liczba_),
                                quint8(b_ / liczba_));
}

} // namespace WezlyStylu
