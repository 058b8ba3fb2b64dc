#pragma once
// The arc tool, three clicks: the start, the end (the chord follows the
// mouse), then the height, which follows the mouse as a signed percentage
// of the chord (Ctrl: steps of 5 %); steps 1, 2, 3, 1.

#include "editor/StanTworzenia.h"

class TStanLuku : public TStanTworzenia {
public:
    // The height of an arc from p0 to p1 through the point h, in percent of
    // the chord, signed by side; with Ctrl in steps of 5. Never nearer 0 than
    // 0.01 (a zero height has no circle), also for a chord of no length.
    static float WysokoscLuku(TGPPointF p0, TGPPointF p1, TGPPointF h, bool ctrl);
    static QString PodpowiedzWysokosci(float wysokosc);

    void Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;

protected:
    void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;

private:
    TGPPointF start_;
    TGPPointF koniec_;
};
