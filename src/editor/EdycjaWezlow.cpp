/*
 * Keeps the node-editing state of one shape. EdytujWezly ends any previous session before binding
 * the element, and ZbudujWezly sizes the handles from the element's Points. PrzeliczWezly then
 * places each handle on screen through the view. The other methods read or change handle flags and
 * the arc-height step.
 */
#include "editor/EdycjaWezlow.h"

#include "document/Schemat.h"

void TEdycjaWezlow::EdytujWezly(const QDomNode& element, const TWidok& widok)
{
    // Ending first drops the old handles, drag, saved points and arc-height step, so nothing of
    // the previous shape carries over.
    ZakonczEdycjeWezlow();
    EdytowanyElement = element;
    ZbudujWezly(widok);
}

void TEdycjaWezlow::ZbudujWezly(const TWidok& widok)
{
    Wezly.clear();
    IndeksWezla = -1;
    if (!Aktywna())
        return;
    const TPunkty punkty(EdytowanyElement, Schemat::Points);
    Wezly.resize(size_t(punkty.Count()));
    PrzeliczWezly(widok);
}

void TEdycjaWezlow::PrzeliczWezly(const TWidok& widok)
{
    if (!Aktywna())
        return;
    const TPunkty punkty(EdytowanyElement, Schemat::Points);
    // Bounded by both counts, so after points change in number, handles or points beyond the
    // shorter count are left as they are until ZbudujWezly runs.
    for (int i = 0; i < int(Wezly.size()) && i < punkty.Count(); ++i) {
        const QPoint p = widok.RysunekNaEkran(punkty.Get(i));
        Wezly[size_t(i)].Place(p.x(), p.y());
    }
}

bool TEdycjaWezlow::ZakonczEdycjeWezlow()
{
    const bool byla = Aktywna() && !Wezly.empty();
    EdytowanyElement = QDomNode();
    Wezly.clear();
    IndeksWezla = -1;
    PrzeciaganieWezla = false;
    PunktyPierwotne.reset();
    KrokRysowania = 0;
    return byla;
}

bool TEdycjaWezlow::MaWskazane() const
{
    for (const TGrip& w : Wezly)
        if (w.Hot || w.Selected)
            return true;
    return false;
}

bool TEdycjaWezlow::MaZaznaczone() const
{
    for (const TGrip& w : Wezly)
        if (w.Selected)
            return true;
    return false;
}

bool TEdycjaWezlow::OdznaczWszystkie()
{
    bool byl = false;
    for (TGrip& w : Wezly) {
        byl = byl || w.Selected;
        w.Selected = 0;
    }
    return byl;
}

int TEdycjaWezlow::WezelPod(QPoint punkt) const
{
    for (int i = 0; i < int(Wezly.size()); ++i)
        if (Wezly[size_t(i)].Contains(punkt.x(), punkt.y()))
            return i;
    return -1;
}

bool TEdycjaWezlow::UstawGoracy(int i)
{
    // Also false for -1 when no handle was hot.
    if (i == IndeksWezla)
        return false;
    for (int k = 0; k < int(Wezly.size()); ++k)
        Wezly[size_t(k)].Hot = k == i ? 1 : 0;
    IndeksWezla = i;
    return true;
}

void TEdycjaWezlow::WlaczTrybWysokosci()
{
    const TPunkty punkty(EdytowanyElement, Schemat::Points);
    // With fewer than two points there is no chord, and the mode stays off.
    if (punkty.Count() < 2)
        return;
    PunktStartu = punkty.Get(0);
    PunktKonca = punkty.Get(1);
    WysokoscPierwotna = EdytowanyElement.toElement().attribute(Schemat::HeightRatio);
    KrokRysowania = 1;
}

bool TEdycjaWezlow::WylaczTrybWysokosci()
{
    if (!TrybWysokosciLuku())
        return false;
    KrokRysowania = 0;
    // Compares the attribute's text, so the same ratio written differently counts as a change.
    return EdytowanyElement.toElement().attribute(Schemat::HeightRatio) != WysokoscPierwotna;
}
