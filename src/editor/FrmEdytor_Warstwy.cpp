// The editor's side of the layers: the current layer, moving the selection
// into it, and the reload after the layers panel changed the document.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"

void TFrmEdytor::UstawWarstwe(const QDomNode& warstwa)
{
    const bool opuszczona = sesja_.WyjdzZGrupy(true, false);
    sesja_.AktualnaWarstwa = warstwa;
    sesja_.Kontener = warstwa.isNull() ? sesja_.Korzen : warstwa;
    if (opuszczona)
        ZmianaZaznaczenia(false);
}

bool TFrmEdytor::PrzeniesNaWarstwe()
{
    if (!sesja_.Podlaczona() || sesja_.Zaznaczenie.Pusta() || !WarstwaDostepna())
        return false;
    const TListaWezlow wezly = sesja_.Zaznaczenie.Lista();
    sesja_.Zaznaczenie.Wyczysc();
    for (const QDomNode& wezel : wezly) {
        const QDomNode przeniesiony = TFunXML::MoveNodeInto(wezel, sesja_.AktualnaWarstwa);
        if (wezel == sesja_.AktualnyElement)
            sesja_.AktualnyElement = przeniesiony;
        sesja_.Zaznaczenie.Dodaj(przeniesiony);
    }
    TFunXML::RenumberXIndex(sesja_.Korzen);
    ZmianaZaznaczenia(false);
    return true;
}

void TFrmEdytor::PrzerwijRysowanie()
{
    maszyna_.Obsluz([this](TStanNarzedzia& stan) {
        stan.Przerwij(*this);
        if (stan.Zajety())
            maszyna_.ZmienStan(nullptr);
    });
}

void TFrmEdytor::PrzeladujObraz() { UstawNarzedzie(maszyna_.Narzedzie()); }
