// The editor's side of the layers: the current layer, moving the selection
// into it, leaving entered groups, and the reload after the layers panel
// changed the document.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

void TFrmEdytor::UstawWarstwe(const QDomNode& warstwa)
{
    const bool opuszczona = WyjdzZGrupy(true, false);
    aktualnaWarstwa_ = warstwa;
    kontener_ = warstwa.isNull() ? korzen_ : warstwa;
    if (opuszczona)
        ZmianaZaznaczenia(false);
}

bool TFrmEdytor::WyjdzZGrupy(bool wszystkie, bool zaznacz)
{
    if (grupa_.isNull())
        return false;
    do {
        aktualnyElement_ = zaznacz ? grupa_ : QDomNode();
        kontener_ = grupa_.parentNode();
        grupa_ = kontener_.nodeName() == Schemat::Group ? kontener_ : QDomNode();
    } while (wszystkie && !grupa_.isNull());
    zaznaczenie_.Wyczysc();
    if (!aktualnyElement_.isNull())
        zaznaczenie_.Dodaj(aktualnyElement_);
    return true;
}

bool TFrmEdytor::PrzeniesNaWarstwe()
{
    if (!dokument_ || zaznaczenie_.Pusta() || !WarstwaDostepna())
        return false;
    const TListaWezlow wezly = zaznaczenie_.Lista();
    zaznaczenie_.Wyczysc();
    for (const QDomNode& wezel : wezly) {
        const QDomNode przeniesiony = TFunXML::MoveNodeInto(wezel, aktualnaWarstwa_);
        if (wezel == aktualnyElement_)
            aktualnyElement_ = przeniesiony;
        zaznaczenie_.Dodaj(przeniesiony);
    }
    TFunXML::RenumberXIndex(korzen_);
    ZmianaZaznaczenia(false);
    return true;
}

void TFrmEdytor::PrzerwijRysowanie()
{
    // A busy tool state (an object under creation, a drag) is dropped for
    // the idle one.
    if (stan_->Zajety())
        UstawStan(nullptr);
}

void TFrmEdytor::PrzeladujObraz()
{
    // The document changed from outside: nothing selected or in progress
    // may point into it any more, and the rasters are drawn anew.
    PrzerwijRysowanie();
    aktualnyElement_ = QDomNode();
    zaznaczenie_.Wyczysc();
    for (TGrip& uchwyt : uchwyty_)
        uchwyt.Clear();
    ZmianaZaznaczenia(false);
}
