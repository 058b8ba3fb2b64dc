/*
 * Creates a text element at each click and drops each one left with empty text; the text itself is
 * written through the text window.
 */
#include "editor/StanTekstu.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "shared/Kodeki.h"

void TStanTekstu::PuscTworzony(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    const QDomElement tekst = Tworzony(k);
    if (tekst.isNull())
        return;
    // A text with letters stays in the drawing and only stops being under creation.
    if (tekst.attribute(Schemat::Text).isEmpty()) {
        s.Zaznaczenie.Usun(tekst);
        TFunXML::DeleteNode(tekst);
        s.BudujListeObszarow();
        if (s.AktualnyElement == tekst)
            s.AktualnyElement = QDomNode();
    }
    s.TworzonyElement = QDomNode();
}

void TStanTekstu::Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (!k.WarstwaDostepna())
        return;
    // A previous empty text goes first, so clicking around leaves no empty texts behind.
    PuscTworzony(k);
    TSesjaEdycji& s = k.Sesja();
    const TWartosciDomyslne& w = s.WartosciDomyslne;
    QDomElement e = NowyElement(k, Schemat::Text);
    TFunXML::WritePoint(e, Schemat::Pos, z.Przyciagniety);
    e.setAttribute(Schemat::Rotare, QStringLiteral("0"));
    e.setAttribute(Schemat::Text, QString());
    TFunXML::WriteFont(e, Schemat::Font,
                       { w.Wartosc("TextFontName"), TDMKodeki::StrToFloatDot(w.Wartosc("TextFontSize"), 0),
                         w.Wartosc("TextFontStyle").toInt() });
    e.setAttribute(Schemat::Color, w.Wartosc("TextFontColor"));
    e.setAttribute(Schemat::Align, w.Wartosc("TextAlign"));
    e.setAttribute(Schemat::Fill, w.Wartosc("TextFill"));
    e.setAttribute(Schemat::Pen, w.OpisPiora(true, false));
    e.setAttribute(Schemat::Padding, w.Wartosc("TextPadding"));
    Utworz(e, k);
    // The hit area is added at once, not at finishing as in the other tools.
    s.Obszary.DodajObszar(e);
    s.Obszary.GenerujAktualne();
    k.Przerysuj();
    // Not yet a change: an empty text shows nothing and goes if left
    // empty; the text window records the text once it has letters.
    k.PokazOknoTekstowe();
}

void TStanTekstu::Przerwij(TKontekstEdytora& k)
{
    // Read before PuscTworzony clears the element; the base then finds nothing to delete, so the
    // selection change is announced here.
    const bool byl = !k.Sesja().TworzonyElement.isNull();
    PuscTworzony(k);
    TStanTworzenia::Przerwij(k); // nothing left to delete: clears and resets
    if (byl)
        k.ZmianaZaznaczenia(true);
}
