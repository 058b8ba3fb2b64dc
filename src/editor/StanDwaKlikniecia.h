#pragma once
// Tools drawn with two clicks (rectangle, circle, ellipse, triangle, the
// measure): the first click starts, moves beyond the drag threshold drag
// the second point, the second click finishes; steps 1, 2, 1, ...
// A tool gives what happens at each of the three moments.

#include "editor/StanTworzenia.h"

class TStanDwaKlikniecia : public TStanTworzenia {
public:
    void Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;

protected:
    void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;

    // Whether the first click needs a visible, unblocked layer.
    virtual bool WymagaWarstwy() const { return true; }
    // First click at punkt (snapped); false refuses it (step stays 1).
    virtual bool Poczatek(TGPPointF punkt, const TZdarzenieMyszy& z, TKontekstEdytora& k) = 0;
    // The second point follows the mouse (only beyond the drag threshold).
    virtual void Przeciagnij(TGPPointF punkt, const TZdarzenieMyszy& z, TKontekstEdytora& k) = 0;
    // Moves while waiting for the first click (hints).
    virtual void Oczekiwanie(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    // Second click; finishes the object under creation by default.
    virtual void Koniec(const TZdarzenieMyszy&, TKontekstEdytora& k) { ZakonczTworzenie(k); }

    TGPPointF PunktStartu() const { return start_; }

private:
    TGPPointF start_;
};
