/*
 * Keeps the measured line in drawing units with its formatted length and draws both itself in the
 * measure slot; step 1 waits and step 2 measures.
 */
#include "editor/StanMiarki.h"

#include "geometry/FunMATH.h"
#include "render/FunGDI.h"
#include "shared/Kodeki.h"

void TStanMiarki::Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    // The second click stops measuring but leaves pokazany_ set, so the result stays drawn.
    if (Krok() == 2) {
        UstawKrok(1);
        return;
    }
    start_ = koniec_ = z.Przyciagniety;
    wynik_ = QStringLiteral("0.00");
    pokazany_ = true;
    Podpowiedz(k, QString(""));
    UstawKrok(2);
    k.Przerysuj();
}

void TStanMiarki::Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (Krok() != 2)
        return;
    koniec_ = z.Przyciagniety;
    wynik_ = TDMKodeki::FloatToStrFixed(TFunMATH::Distance(start_, koniec_), 2);
    Podpowiedz(k, QStringLiteral("Wynik pomiaru: %1").arg(wynik_));
    k.Przerysuj();
}

void TStanMiarki::Ukryj(TKontekstEdytora& k)
{
    // Step 1 is always restored; a redraw happens only when something was shown.
    UstawKrok(1);
    if (!pokazany_)
        return;
    pokazany_ = false;
    Podpowiedz(k, QString(""));
    k.Przerysuj();
}

void TStanMiarki::Przerwij(TKontekstEdytora& k)
{
    TStanTworzenia::Przerwij(k);
    Ukryj(k);
}

bool TStanMiarki::RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics& g, TKontekstEdytora& k)
{
    if (warstwa != TWarstwaNakladki::Pomiar || !pokazany_)
        return false;
    // Because the ends are converted at each paint, they follow the current view.
    const QPoint a = k.Widok().RysunekNaEkran(start_);
    const QPoint b = k.Widok().RysunekNaEkran(koniec_);
    TFunGDI::DrawMeasure(g, { float(a.x()), float(a.y()) }, { float(b.x()), float(b.y()) }, wynik_);
    return true;
}
