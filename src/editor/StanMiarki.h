#pragma once
// The measure: a click starts, the distance to the mouse is shown on the
// canvas as it moves, a second click leaves the result shown. Nothing is
// written into the drawing. A right click, a zoom or a pan, an abort or
// another tool hide the measurement.

#include "editor/StanTworzenia.h"

class TStanMiarki : public TStanTworzenia {
public:
    void Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Przerwij(TKontekstEdytora& k) override;
    void ZmianaWidoku(TKontekstEdytora& k) override { Ukryj(k); }
    bool RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics& g, TKontekstEdytora& k) override;

    bool Pokazany() const { return pokazany_; }
    // The result as shown: the distance with 2 decimals.
    const QString& Wynik() const { return wynik_; }

protected:
    void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void ZakonczPrawym(const TZdarzenieMyszy&, TKontekstEdytora& k) override { Ukryj(k); }

private:
    void Ukryj(TKontekstEdytora& k);

    // In drawing units, so the line stays on what was measured.
    TGPPointF start_;
    TGPPointF koniec_;
    QString wynik_;
    bool pokazany_ = false;
};
