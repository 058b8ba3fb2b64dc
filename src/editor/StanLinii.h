#pragma once
// The polyline tool ("Lines") and the smooth-curve tool ("Curve"): every
// click adds a point, and one more point, the rubber point, follows the
// mouse (Ctrl: horizontally or vertically from the last click). Moving onto
// the first point (snapped) with three points clicked closes and fills the
// figure; moving off opens it again; a click while closed finishes it. A
// double click finishes at the clicked points; a right click finishes open
// (with fewer than two points clicked it drops the figure).

#include "editor/StanTworzenia.h"
#include "shared/Typy.h"

class TStanLinii : public TStanTworzenia {
public:
    // element: "Lines" or "Curve".
    explicit TStanLinii(QString element);

    // The point p locked to the horizontal or the vertical through od,
    // whichever is nearer the mouse.
    static TGPPointF ZablokujOs(TGPPointF p, TGPPointF od);

    void Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Przerwij(TKontekstEdytora& k) override;

protected:
    void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void ZakonczPrawym(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void PrzedDwuklikiem(TKontekstEdytora& k) override;

private:
    // The snapped mouse, with Ctrl locked to an axis through the last click.
    TGPPointF Punkt(const TZdarzenieMyszy& z) const;
    void Rozpocznij(TGPPointF p, TKontekstEdytora& k);
    // Writes the points, and with the closed state the fill and "Closed".
    void Zapisz(TKontekstEdytora& k) const;
    void UstawZamknieta(bool zamknieta, TKontekstEdytora& k);

    QString element_;
    TVGPointF punkty_; // as in the element, the rubber point last while open
    TGPPointF ostatni_; // the last clicked point
    bool zamknieta_ = false;
};
