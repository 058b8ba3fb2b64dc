#pragma once
// The ellipse tool: a closed "Curve" through points of the ellipse inscribed
// in the box from the first click to the second point (signed semi-axes, so
// any drag direction gives the same points); Ctrl makes it a circle.

#include "editor/StanKsztaltu.h"

class TStanElipsy : public TStanKsztaltu {
public:
    static TVGPointF Elipsa(TGPPointF start, TGPPointF koniec, int liczbaSegmentow);

protected:
    const QString& Element() const override;
    TVGPointF Punkty(TGPPointF start, TGPPointF koniec, float, const TKontekstEdytora& k) const override
    {
        return Elipsa(start, koniec, k.Sesja().LiczbaSegmentow);
    }
    bool RowneBokiZCtrl() const override { return true; }
    QString PodpowiedzStartu() const override;
    QString PodpowiedzRozmiaru(TGPPointF start, TGPPointF koniec, float) const override;
};
