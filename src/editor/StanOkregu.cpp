/*
 * Computes the circle's points around the first click for the shape base.
 */
#include "editor/StanOkregu.h"

#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "shared/Kodeki.h"

#include <algorithm>

// 12 segments give a step of 30, angles 0 to 330, twelve points; 1000 is taken as 360, a step of
// 1.
int TStanOkregu::KrokKata(int liczbaSegmentow) { return 360 / std::clamp(liczbaSegmentow, 3, 360); }

TVGPointF TStanOkregu::Okrag(TGPPointF srodek, float promien, int liczbaSegmentow)
{
    TVGPointF punkty;
    const int krok = KrokKata(liczbaSegmentow);
    for (int kat = 0; kat < 360; kat += krok)
        punkty.push_back(TFunMATH::PolarPoint(srodek, promien, float(kat)));
    return punkty;
}

const QString& TStanOkregu::Element() const { return Schemat::Curve; }

QString TStanOkregu::PodpowiedzStartu() const { return QStringLiteral("Środek okręgu"); }

QString TStanOkregu::PodpowiedzRozmiaru(TGPPointF, TGPPointF, float promien) const
{
    return QStringLiteral("Promień okręgu: %1").arg(TDMKodeki::FloatToStrFixed(promien, 4));
}
