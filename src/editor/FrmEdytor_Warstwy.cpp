// The editor's side of the layers: the current layer, moving the selection
// into it, and the reload after the layers panel changed the document.
#include "editor/FrmEdytor.h"

#include "editor/Grupy.h"
#include "editor/Kolejnosc.h"

void TFrmEdytor::UstawWarstwe(const QDomNode& warstwa)
{
    const bool opuszczona = TGrupy::WyjdzZGrupy(*this, true, true, false);
    sesja_.AktualnaWarstwa = warstwa;
    sesja_.Kontener = warstwa.isNull() ? sesja_.Korzen : warstwa;
    if (opuszczona)
        ZmianaZaznaczenia(false);
}

bool TFrmEdytor::PrzeniesNaWarstwe() { return TKolejnosc::PrzeniesNaWarstwe(*this); }

void TFrmEdytor::PrzerwijRysowanie()
{
    maszyna_.Obsluz([this](TStanNarzedzia& stan) {
        stan.Przerwij(*this);
        if (stan.Zajety())
            maszyna_.ZmienStan(nullptr);
        // Whatever the tool, an abort also leaves node editing and forgets
        // the current element, so nothing stays busy or picked for an edit.
        const bool wezly = sesja_.ZakonczEdycjeWezlow();
        const bool aktualny = !sesja_.AktualnyElement.isNull();
        sesja_.AktualnyElement = QDomNode();
        if (wezly || aktualny)
            ZmianaZaznaczenia(true);
    });
}

void TFrmEdytor::PrzeladujObraz() { UstawNarzedzie(maszyna_.Narzedzie()); }
