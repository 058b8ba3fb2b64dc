/*
 * Holds the step counter and routes presses, releases and double clicks to the tool's Klikniecie,
 * ZakonczPrawym and PrzedDwuklikiem. An object enters the container through Utworz and leaves
 * creation either through ZakonczTworzenie, which keeps it as one change, or through Przerwij,
 * which deletes it. A single-shot timer mutes the mouse right after a double click.
 */
#include "editor/StanTworzenia.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

TStanTworzenia::TStanTworzenia()
{
    timerDblClick_.setSingleShot(true);
    timerDblClick_.callOnTimeout([this] { TimerDblClick_OnTimer(); });
}

void TStanTworzenia::Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    // A left press is a click unless a double click has just finished.
    if (z.Przycisk == Qt::LeftButton && !CzekaPoDwukliku())
        Klikniecie(z, k);
}

void TStanTworzenia::Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (CzekaPoDwukliku())
        return;
    // A release counts as a click only before step 3, with an object under creation, and after a
    // drag beyond twice the threshold, so a plain click's release adds nothing.
    if (z.Przycisk == Qt::RightButton)
        ZakonczPrawym(z, k);
    else if (z.Przycisk == Qt::LeftButton && krok_ < 3 && !k.Sesja().TworzonyElement.isNull()
             && Przeciagnieto(z, k))
        Klikniecie(z, k);
}

void TStanTworzenia::Dwuklik(const TZdarzenieMyszy&, TKontekstEdytora& k)
{
    if (!k.Sesja().TworzonyElement.isNull())
        PrzedDwuklikiem(k);
    // The timer starts before finishing, so the double click's release and any presses within the
    // system interval are ignored.
    timerDblClick_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ZakonczTworzenie(k);
}

void TStanTworzenia::ZakonczPrawym(const TZdarzenieMyszy&, TKontekstEdytora& k)
{
    if (krok_ != 1)
        k.UstawNarzedzie(k.Narzedzie());
}

void TStanTworzenia::Przerwij(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    const bool byl = !s.TworzonyElement.isNull();
    if (byl) {
        s.Zaznaczenie.Usun(s.TworzonyElement);
        TFunXML::DeleteNode(s.TworzonyElement);
    }
    s.TworzonyElement = s.AktualnyElement = QDomNode();
    s.DodatkowePunkty.PierwszyPunktTworzonego.reset();
    krok_ = 1;
    // The selection change is announced only when an object was removed.
    if (byl)
        k.ZmianaZaznaczenia(true);
}

bool TStanTworzenia::RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics&, TKontekstEdytora& k)
{
    // Returning true for the grips slot while something is being drawn keeps the editor's own
    // grips off it.
    return warstwa == TWarstwaNakladki::Uchwyty && !k.Sesja().TworzonyElement.isNull();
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
    // Step 1 is restored even when nothing is under creation.
    krok_ = 1;
    TSesjaEdycji& s = k.Sesja();
    if (s.TworzonyElement.isNull())
        return;
    s.Obszary.DodajObszar(s.TworzonyElement);
    s.TworzonyElement = s.AktualnyElement = QDomNode();
    s.DodatkowePunkty.PierwszyPunktTworzonego.reset();
    s.Zaznaczenie.Wyczysc();
    k.ZmianaZaznaczenia(true);
    s.BudujPunktyPrzyciagania();
    // The hint of the finished shape is over; the next move shows the
    // first step's, if the tool has one.
    k.Powiadom(Kanal::StatusBarSMS, QString());
    s.Zmiany.Zmieniono();
}

void TStanTworzenia::Podpowiedz(TKontekstEdytora& k, const QString& tekst)
{
    // An empty but non-null text such as QString("") is still sent, which clears the hint.
    if (!tekst.isNull())
        k.Powiadom(Kanal::StatusBarSMS, tekst);
}

bool TStanTworzenia::Przeciagnieto(const TZdarzenieMyszy& z, const TKontekstEdytora& k)
{
    const QPoint d = z.Ekran - z.Wcisniecie;
    return std::hypot(double(d.x()), double(d.y())) > 2.0 * k.ProgPrzeciagania();
}

bool TStanTworzenia::Odsuniety(TGPPointF od, TGPPointF punkt, const TKontekstEdytora& k)
{
    const double d = std::hypot(double(punkt.X - od.X), double(punkt.Y - od.Y));
    // The threshold is in drawing units here: a threshold of 4 pixels at scale 2 needs more than 4
    // units.
    return d > 2.0 * k.ProgPrzeciagania() / k.Widok().Skala();
}

QDomElement TStanTworzenia::NowyElement(TKontekstEdytora& k, const QString& nazwa)
{
    QDomElement e = k.Dokument().createElement(nazwa);
    e.setAttribute(Schemat::Id, TFunXML::NewId(k.Sesja().Korzen, nazwa));
    return e;
}
