#pragma once
// The circle tool: a closed "Curve" through points of the circle about the
// first click, one every 360 div (segment count) degrees from angle 0.

#include "editor/StanKsztaltu.h"

class TStanOkregu : public TStanKsztaltu {
public:
    // Below 3 or above 360 segments is taken as 3 or 360, so the angle
    // step is always a whole degree at least.
    static int KrokKata(int liczbaSegmentow);
    static TVGPointF Okrag(TGPPointF srodek, float promien, int liczbaSegmentow);

protected:
    const QString& Element() const override;
    TVGPointF Punkty(TGPPointF start, TGPPointF, float promien, const TKontekstEdytora& k) const override
    {
        return Okrag(start, promien, k.Sesja().LiczbaSegmentow);
    }
    QString PodpowiedzStartu() const override;
    QString PodpowiedzRozmiaru(TGPPointF, TGPPointF, float promien) const override;
};
