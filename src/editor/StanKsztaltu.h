#pragma once
// The closed shapes drawn from a first click to a second point: rectangle,
// circle, ellipse and triangle. The shape is written at the first click
// with every point there, follows the mouse, and Ctrl makes the rectangle a
// square and the ellipse a circle. A shape gives its element, its points
// and its hints.

#include "editor/StanDwaKlikniecia.h"
#include "shared/Typy.h"

class TStanKsztaltu : public TStanDwaKlikniecia {
protected:
    // The second point with Ctrl: the corner of the square of the same
    // distance from the start, on the mouse's side.
    static TGPPointF Kwadrat(TGPPointF start, TGPPointF mysz);
    // "40.00 × 30.00": the sizes of the box from start to koniec.
    static QString Rozmiar(TGPPointF start, TGPPointF koniec);

    // "Lines" or "Curve".
    virtual const QString& Element() const = 0;
    // The points for start, end and radius (the start-end distance).
    virtual TVGPointF Punkty(TGPPointF start, TGPPointF koniec, float promien, const TKontekstEdytora& k) const = 0;
    // Ctrl makes the sides equal.
    virtual bool RowneBokiZCtrl() const { return false; }
    // Hints before the first click and while the second point moves; null
    // shows none.
    virtual QString PodpowiedzStartu() const { return {}; }
    virtual QString PodpowiedzRozmiaru(TGPPointF, TGPPointF, float) const { return {}; }

private:
    bool Poczatek(TGPPointF punkt, const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Przeciagnij(TGPPointF punkt, const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Oczekiwanie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
};
