#include "editor/Usuwanie.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "editor/KontekstEdytora.h"

namespace {

// Deletes the current guide and the selection; true when anything went.
bool UsunZaznaczone(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    bool usuniety = false;
    if (s.AktualnyElement.nodeName() == Schemat::Guide && TFunXML::DeleteNode(s.AktualnyElement)) {
        usuniety = true;
        s.BudujPunktyPrzyciagania();
    }
    for (const QDomNode& wezel : s.Zaznaczenie.Lista())
        usuniety = TFunXML::DeleteNode(wezel) || usuniety;
    s.Zaznaczenie.Wyczysc();
    s.AktualnyElement = s.TworzonyElement = QDomNode();
    for (TGrip& uchwyt : s.Uchwyty)
        uchwyt.Clear();
    s.ZakonczEdycjeWezlow();
    k.ZmianaZaznaczenia(false);
    s.UzgodnijListeObszarow();
    return usuniety;
}

} // namespace

bool TUsuwanie::Usun(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona())
        return false;
    if (s.EdycjaWezlow.Aktywna())
        return UsunWezly(k);
    // An object under creation is finished or aborted first.
    if (!s.TworzonyElement.isNull())
        return false;
    TZmiana zmiana(s.Zmiany);
    if (!UsunZaznaczone(k))
        return false;
    zmiana.Zatwierdz();
    return true;
}

bool TUsuwanie::UsunWezly(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    TEdycjaWezlow& w = s.EdycjaWezlow;
    if (!w.Aktywna() || !w.MaWskazane())
        return false;
    // A height being adjusted is kept as a change of its own.
    s.ZakonczTrybWysokosciLuku();
    TZmiana zmiana(s.Zmiany);
    TPunkty punkty(w.EdytowanyElement, Schemat::Points);
    for (int i = int(w.Wezly.size()) - 1; i >= 0; --i)
        if (w.Wezly[size_t(i)].Hot || w.Wezly[size_t(i)].Selected)
            punkty.Delete(i);
    if (punkty.Count() < 2) {
        // Too few points for any shape: the object goes instead.
        UsunZaznaczone(k);
    } else {
        punkty.WriteTo(w.EdytowanyElement, Schemat::Points);
        // Two points cannot enclose anything.
        if (punkty.Count() == 2)
            w.EdytowanyElement.toElement().setAttribute(Schemat::Closed, QStringLiteral("0"));
        s.BudujListeObszarow();
        w.ZbudujWezly(s.Widok);
        // No handle is under the mouse any more: neither is its hint.
        s.Powiadom(Kanal::StatusBarSMS);
        k.ZmianaZaznaczenia(true);
    }
    k.Przerysuj();
    s.Powiadom(Kanal::KomponentyOnOff);
    zmiana.Zatwierdz();
    return true;
}

bool TUsuwanie::MoznaUsunac(const TSesjaEdycji& s)
{
    const TEdycjaWezlow& w = s.EdycjaWezlow;
    return (!w.Aktywna() && !s.Zaznaczenie.Pusta()) || (w.Aktywna() && w.MaWskazane())
           || s.AktualnyElement.nodeName() == Schemat::Guide;
}
