// The string commands of the editor frame and the style windows' callback.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Grupy.h"
#include "editor/Kanal.h"
#include "editor/RozszerzenieWezlow.h"

void TFrmEdytor::ZbudujPolecenia()
{
    polecenia_.Dodaj(Kanal::BudujPunktyPrzyciagania, [this](const QString&) { sesja_.BudujPunktyPrzyciagania(); });
    polecenia_.Dodaj(Kanal::GenerujAktualne, [this](const QString&) { GenerujAktualne(); });
    polecenia_.Dodaj(Kanal::ZaznaczWszystko, [this](const QString&) { ZaznaczWszystko(); });
    // Tools.
    polecenia_.Dodaj(Kanal::PrzerwijRysowanie, [this](const QString&) { PrzerwijRysowanie(); });
    polecenia_.Dodaj(Kanal::PrzeladujObraz, [this](const QString&) { PrzeladujObraz(); });
    polecenia_.Dodaj(Kanal::LiczbaSegmentow, [this](const QString& p1) { UstawLiczbeSegmentow(p1); });
    // Node editing and the style windows.
    // A text in its window, a shape's nodes; a group has none and is
    // entered, as by a double click, so that the command offered for it is
    // never idle.
    polecenia_.Dodaj(Kanal::EdycjaObiektu, [this](const QString&) { TRozszerzenieWezlow::EdytujObiekt(*this); });
    polecenia_.Dodaj(Kanal::WlasciwosciObiektu, [this](const QString&) { PokazWlasciwosci(); });
    polecenia_.Dodaj(Kanal::WlasciwosciAktualizuj, [this](const QString&) { AktualizujOkno(oknoWlasciwosci_); });
    polecenia_.Dodaj(Kanal::ObiektTekstowyAktualizuj, [this](const QString&) { AktualizujOkno(oknoTekstowe_); });
    polecenia_.Dodaj(Kanal::UsunLiniePomocnicze, [this](const QString&) { UsunLiniePomocnicze(); });
    // Groups.
    polecenia_.Dodaj(Kanal::WyjscieZGrupy, [this](const QString&) {
        if (TGrupy::WyjdzZGrupy(*this, true, true, true))
            ZmianaZaznaczenia(false);
    });
}

void TFrmEdytor::Polecenie(const QString& polecenie, const QString& p1, const QString&)
{
    if (sesja_.Podlaczona() || !polecenia_.Zna(polecenie))
        polecenia_.Wykonaj(polecenie, p1);
    update();
}

void TFrmEdytor::UstawLiczbeSegmentow(const QString& tekst)
{
    bool liczba = false;
    const int n = tekst.trimmed().toInt(&liczba);
    sesja_.LiczbaSegmentow = liczba ? n : DomyslnaLiczbaSegmentow;
}

void TFrmEdytor::ZaznaczWszystko()
{
    TFunXML::RenumberXIndex(sesja_.Korzen);
    sesja_.Zaznaczenie.Wyczysc();
    if (sesja_.RozszerzenieWyboru)
        sesja_.RozszerzenieWyboru->ZakonczEdycjeWezlow(*this);
    TListaWezlow wszystkie;
    TFunXML::CollectVisibleShapes(sesja_.ZakresZaznaczania(), wszystkie);
    for (const QDomNode& wezel : wszystkie)
        sesja_.Zaznaczenie.Dodaj(wezel);
    sesja_.AktualnyElement = sesja_.Zaznaczenie.Pierwszy();
    ZmianaZaznaczenia(false);
}

void TFrmEdytor::UsunLiniePomocnicze()
{
    TZmiana zmiana(sesja_.Zmiany);
    // Nothing to remove is no change (and no undo snapshot).
    if (!TPrzyciaganie::UsunLiniePomocnicze(sesja_.Korzen))
        return;
    if (sesja_.AktualnyElement.nodeName() == Schemat::Guide)
        sesja_.AktualnyElement = QDomNode();
    sesja_.BudujPunktyPrzyciagania();
    update();
    zmiana.Zatwierdz();
}

void TFrmEdytor::WywolanieOkna(const QString& polecenie, const QString& p1, const QString& p2)
{
    if (polecenie == Kanal::UstawDefWartosc)
        sesja_.WartosciDomyslne.UstawWartoscDomyslna(p1, p2, sesja_.Zaznaczenie.Lista());
    else if (polecenie == Kanal::BudujListeObszarow)
        sesja_.BudujListeObszarow();
    else if (polecenie == Kanal::GenerujAktualne)
        Polecenie(polecenie);
    else if (polecenie == Kanal::Repaint)
        update();
    else if (polecenie == Kanal::ZmianyNaTRUE)
        sesja_.Zmiany.Zmieniono(); // one snapshot even inside an edit of the editor's own
    else
        sesja_.Powiadom(polecenie, p1);
}

void TFrmEdytor::GenerujAktualne()
{
    sesja_.Obszary.GenerujAktualne();
    ObliczGranice();
}
