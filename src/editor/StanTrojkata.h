#pragma once
// The triangle tool: a closed equilateral "Lines" centred on the first
// click, its circumradius the distance to the mouse, one corner straight up.

#include "editor/StanKsztaltu.h"

class TStanTrojkata : public TStanKsztaltu {
public:
    static TVGPointF Trojkat(TGPPointF srodek, float promien);

protected:
    const QString& Element() const override;
    TVGPointF Punkty(TGPPointF start, TGPPointF, float promien, const TKontekstEdytora&) const override
    {
        return Trojkat(start, promien);
    }
};
