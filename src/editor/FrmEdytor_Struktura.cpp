// The host's structure and clipboard operations on the editor frame:
// groups, stacking order, delete, cut, copy, paste, Escape and scale-to.
#include "editor/FrmEdytor.h"

#include "editor/Grupy.h"
#include "editor/Kanal.h"
#include "editor/Kolejnosc.h"
#include "editor/SchowekEdytora.h"
#include "editor/SkalowanieDo.h"
#include "editor/Usuwanie.h"

bool TFrmEdytor::Grupuj()
{
    QString powod;
    if (TGrupy::Grupuj(*this, &powod))
        return true;
    if (!powod.isEmpty())
        Ostrzez(QStringLiteral("Nie można zgrupować. ") + powod);
    return false;
}

bool TFrmEdytor::Rozgrupuj() { return TGrupy::Rozgrupuj(*this); }

bool TFrmEdytor::WejdzDoGrupy() { return TGrupy::WejdzDoGrupy(*this); }

bool TFrmEdytor::PrzesunKolejnosc(int kierunek) { return TKolejnosc::PrzesunKolejnosc(*this, kierunek); }

bool TFrmEdytor::PrzesunNaKoniec(bool naGore) { return TKolejnosc::PrzesunNaKoniec(*this, naGore); }

bool TFrmEdytor::Usun() { return TUsuwanie::Usun(*this); }

bool TFrmEdytor::Kopiuj() { return TSchowekEdytora::Kopiuj(*this); }

bool TFrmEdytor::Wytnij() { return TSchowekEdytora::Wytnij(*this); }

// At the mouse's last place over the canvas: the mouse may have left it for
// a menu, or come back with a single move (a tap on a touch screen).
bool TFrmEdytor::Wklej() { return TSchowekEdytora::Wklej(*this, mysz_.Ostatnia, size()); }

bool TFrmEdytor::KlawiszEsc()
{
    if (!sesja_.Podlaczona())
        return false;
    TEdycjaWezlow& wezly = sesja_.EdycjaWezlow;
    bool uzyty = false;
    if (sesja_.ZakonczTrybWysokosciLuku()) {
        uzyty = true;
    } else if (wezly.Aktywna() || !sesja_.TworzonyElement.isNull()) {
        uzyty = wezly.OdznaczWszystkie() || sesja_.ZakonczEdycjeWezlow();
        if (uzyty)
            sesja_.Powiadom(Kanal::KomponentyOnOff);
    } else if (TGrupy::WyjdzZGrupy(*this, false, true, true)) {
        ZmianaZaznaczenia(false);
        uzyty = true;
    }
    if (uzyty)
        update();
    return uzyty;
}

void TFrmEdytor::SkalujDo()
{
    if (sesja_.Podlaczona())
        TSkalowanieDo::Uzbroj(*this);
}
