#include "editor/StanTworzenia.h"

#include "document/FunXML.h"

#include <cmath>

void TStanTworzenia::Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (z.Przycisk == Qt::LeftButton)
        Klikniecie(z, k);
}

void TStanTworzenia::Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (z.Przycisk == Qt::RightButton)
        ZakonczPrawym(z, k);
    else if (z.Przycisk == Qt::LeftButton && krok_ < 3 && !k.Sesja().TworzonyElement.isNull()
             && Przeciagnieto(z, k))
        Klikniecie(z, k);
}

void TStanTworzenia::Dwuklik(const TZdarzenieMyszy&, TKontekstEdytora& k) { ZakonczTworzenie(k); }

void TStanTworzenia::ZakonczPrawym(const TZdarzenieMyszy&, TKontekstEdytora& k)
{
    if (krok_ != 1)
        k.UstawNarzedzie(k.Narzedzie());
}

void TStanTworzenia::Przerwij(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.TworzonyElement.isNull()) {
        s.Zaznaczenie.Usun(s.TworzonyElement);
        TFunXML::DeleteNode(s.TworzonyElement);
    }
    s.TworzonyElement = s.AktualnyElement = QDomNode();
    krok_ = 1;
}

void TStanTworzenia::Utworz(const QDomElement& element, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    s.Kontener.appendChild(element);
    TFunXML::PruneNonElements(s.Kontener);
    TFunXML::RenumberXIndex(s.Korzen);
    s.TworzonyElement = s.AktualnyElement = element;
    s.Zaznaczenie.UstawJedyny(element);
    k.ZmianaZaznaczenia(true);
}

void TStanTworzenia::ZakonczTworzenie(TKontekstEdytora& k)
{
    krok_ = 1;
    TSesjaEdycji& s = k.Sesja();
    if (s.TworzonyElement.isNull())
        return;
    s.TworzonyElement = s.AktualnyElement = QDomNode();
    s.Zaznaczenie.Wyczysc();
    k.ZmianaZaznaczenia(true);
    s.Zmiany.Zmieniono();
}

bool TStanTworzenia::Przeciagnieto(const TZdarzenieMyszy& z, const TKontekstEdytora& k)
{
    const QPoint d = z.Ekran - z.Wcisniecie;
    return std::hypot(double(d.x()), double(d.y())) > 2.0 * k.ProgPrzeciagania();
}

bool TStanTworzenia::Odsuniety(TGPPointF od, TGPPointF punkt, const TKontekstEdytora& k)
{
    const double d = std::hypot(double(punkt.X - od.X), double(punkt.Y - od.Y));
    return d > 2.0 * k.ProgPrzeciagania() / k.Widok().Skala();
}
