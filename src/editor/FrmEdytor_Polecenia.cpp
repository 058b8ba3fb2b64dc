// The string commands of the editor frame and the style windows' callback.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "shared/Dziennik.h"

void TFrmEdytor::ZbudujPolecenia()
{
    const auto pozniej = [this](const QString& nazwa) {
        polecenia_.Dodaj(nazwa, [this, nazwa](const QString&) { PolecenieCzesciPozniejszej(nazwa); });
    };
    // Snapping.
    pozniej("BudujPunktyPrzyciagania");
    // Hit areas.
    pozniej("GenerujAktualne");
    polecenia_.Dodaj("ZaznaczWszystko", [this](const QString&) { ZaznaczWszystko(); });
    // Creation tools.
    polecenia_.Dodaj("PrzerwijRysowanie", [this](const QString&) { PrzerwijRysowanie(); });
    polecenia_.Dodaj("PrzeladujObraz", [this](const QString&) { PrzeladujObraz(); });
    polecenia_.Dodaj("LiczbaSegmentow", [this](const QString& p1) { UstawLiczbeSegmentow(p1); });
    // Node editing and the style windows.
    pozniej("EdycjaObiektu");
    pozniej("WlasciwosciObiektu");
    pozniej("WlasciwosciAktualizuj");
    pozniej("ObiektTekstowyAktualizuj");
    polecenia_.Dodaj("UsunLiniePomocnicze", [this](const QString&) { UsunLiniePomocnicze(); });
    // Groups.
    polecenia_.Dodaj("WyjscieZGrupy", [this](const QString&) {
        if (WyjdzZGrupy(true, true)) {
            UstalZakres();
            OdswiezWarstwy(true);
        }
    });
}

void TFrmEdytor::Polecenie(const QString& polecenie, const QString& p1, const QString&)
{
    if (dokument_ || !polecenia_.Zna(polecenie))
        polecenia_.Wykonaj(polecenie, p1);
    update();
}

void TFrmEdytor::PolecenieCzesciPozniejszej(const QString& nazwa)
{
    // Known but not built yet: leave a trace in the run log rather than
    // pretend the command did something.
    TDMDziennik::ReportError("UFE.PCP.1", "Polecenie '" + nazwa + "' nie jest jeszcze obsługiwane", false);
}

void TFrmEdytor::UstawLiczbeSegmentow(const QString& tekst)
{
    bool liczba = false;
    const int n = tekst.trimmed().toInt(&liczba);
    liczbaSegmentow_ = liczba ? n : DomyslnaLiczbaSegmentow;
}

void TFrmEdytor::ZaznaczWszystko()
{
    TFunXML::RenumberXIndex(korzen_);
    zaznaczenie_.Wyczysc();
    TListaWezlow wszystkie;
    TFunXML::CollectVisibleShapes(grupa_.isNull() ? korzen_ : grupa_, wszystkie);
    for (const QDomNode& wezel : wszystkie)
        zaznaczenie_.Dodaj(wezel);
    aktualnyElement_ = zaznaczenie_.Pierwszy();
    ZmianaZaznaczenia(false);
}

void TFrmEdytor::UsunLiniePomocnicze()
{
    if (wezelProwadnic_.isNull())
        return;
    while (wezelProwadnic_.hasChildNodes())
        wezelProwadnic_.removeChild(wezelProwadnic_.firstChild());
    if (aktualnyElement_.nodeName() == "Guide")
        aktualnyElement_ = QDomNode();
    update();
    Powiadom("ZmianyNaTRUE", QString(), QDomNode());
}

void TFrmEdytor::WywolanieOkna(const QString& polecenie, const QString& p1, const QString& p2)
{
    if (polecenie == "UstawDefWartosc")
        wartosciDomyslne_.UstawWartoscDomyslna(p1, p2, zaznaczenie_.Lista());
    else if (polecenie == "BudujListeObszarow")
        PolecenieCzesciPozniejszej(polecenie);
    else if (polecenie == "GenerujAktualne")
        Polecenie(polecenie);
    else if (polecenie == "Repaint")
        update();
    else
        Powiadom(polecenie, p1, QDomNode());
}
