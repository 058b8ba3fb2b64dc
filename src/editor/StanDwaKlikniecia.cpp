/*
 * The two-click step machine: step 1 waits for a start, step 2 drags and finishes.
 */
#include "editor/StanDwaKlikniecia.h"

void TStanDwaKlikniecia::Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    // Any click in step 2 finishes the object and returns to step 1 without starting another.
    if (Krok() != 1) {
        Koniec(z, k);
        UstawKrok(1);
        return;
    }
    // Refused on a hidden or blocked layer; the step stays 1.
    if (WymagaWarstwy() && !k.WarstwaDostepna())
        return;
    start_ = z.Przyciagniety;
    if (Poczatek(start_, z, k))
        UstawKrok(2);
}

void TStanDwaKlikniecia::Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (Krok() == 1)
        Oczekiwanie(z, k);
    else if (Odsuniety(start_, z.Przyciagniety, k))
        Przeciagnij(z.Przyciagniety, z, k);
}
