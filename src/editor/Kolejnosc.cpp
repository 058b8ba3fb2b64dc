#include "editor/Kolejnosc.h"

#include "document/FunXML.h"
#include "editor/KontekstEdytora.h"

#include <QHash>

namespace {

// The children of every parent of the selection, to tell afterwards
// whether anything moved.
class TUklad {
public:
    explicit TUklad(const TListaWezlow& wezly)
    {
        for (const QDomNode& w : wezly) {
            const QDomNode rodzic = w.parentNode();
            if (!rodzice_.contains(rodzic))
                rodzice_.append(rodzic);
        }
        for (const QDomNode& r : rodzice_)
            przed_.append(Dzieci(r));
    }
    bool Zmieniony() const
    {
        for (int i = 0; i < rodzice_.size(); ++i)
            if (Dzieci(rodzice_[i]) != przed_[i])
                return true;
        return false;
    }

private:
    static TListaWezlow Dzieci(const QDomNode& rodzic)
    {
        TListaWezlow dzieci;
        for (QDomNode d = rodzic.firstChildElement(); !d.isNull(); d = d.nextSiblingElement())
            dzieci.append(d);
        return dzieci;
    }

    TListaWezlow rodzice_;
    QList<TListaWezlow> przed_;
};

// The selection's stacking numbers, order, areas and the host follow.
void PoZmianie(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    TFunXML::RenumberXIndex(s.Korzen);
    s.UzgodnijListeObszarow();
    k.ZmianaZaznaczenia(false);
}

} // namespace

bool TKolejnosc::PrzesunKolejnosc(TKontekstEdytora& k, int kierunek)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || (kierunek != 1 && kierunek != -1))
        return false;
    const TListaWezlow lista = s.Zaznaczenie.Lista();
    bool zmiana = false;
    const int n = int(lista.size());
    // Up from the first, down from the last: an element whose neighbour
    // that way is selected stays behind it.
    for (int i = 0; i < n; ++i) {
        const QDomNode e = lista[kierunek > 0 ? i : n - 1 - i];
        const QDomNode sasiad = kierunek > 0 ? e.nextSiblingElement() : e.previousSiblingElement();
        if (sasiad.isNull() || s.Zaznaczenie.Zawiera(sasiad))
            continue;
        TFunXML::MoveNodeBy(e, kierunek);
        zmiana = true;
    }
    if (zmiana)
        PoZmianie(k);
    return zmiana;
}

bool TKolejnosc::PrzesunNaKoniec(TKontekstEdytora& k, bool naGore)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || s.Zaznaczenie.Pusta())
        return false;
    const TListaWezlow lista = s.Zaznaczenie.Lista();
    const TUklad uklad(lista);
    const int n = int(lista.size());
    // To the top from the first, to the bottom from the last: the last
    // moved ends outermost, so the relative order stays.
    for (int i = 0; i < n; ++i)
        TFunXML::MoveNodeToEdge(lista[naGore ? i : n - 1 - i], !naGore);
    if (!uklad.Zmieniony())
        return false;
    PoZmianie(k);
    return true;
}

bool TKolejnosc::PrzeniesNaWarstwe(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || s.Zaznaczenie.Pusta() || !k.WarstwaDostepna())
        return false;
    TFunXML::MoveNodesInto(s.Zaznaczenie.Lista(), s.AktualnaWarstwa);
    PoZmianie(k);
    return true;
}
