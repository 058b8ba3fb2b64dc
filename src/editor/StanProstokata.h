#pragma once
// The rectangle tool: a closed "Lines" of four corners from corner to
// corner; Ctrl makes it a square.

#include "editor/StanKsztaltu.h"

class TStanProstokata : public TStanKsztaltu {
public:
    static TVGPointF Naroza(TGPPointF start, TGPPointF koniec);

protected:
    const QString& Element() const override;
    TVGPointF Punkty(TGPPointF start, TGPPointF koniec, float, const TKontekstEdytora&) const override
    {
        return Naroza(start, koniec);
    }
    bool RowneBokiZCtrl() const override { return true; }
    QString PodpowiedzStartu() const override;
    QString PodpowiedzRozmiaru(TGPPointF start, TGPPointF koniec, float) const override;
};
