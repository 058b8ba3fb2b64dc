/*
 * The ellipse tool samples points around the box's centre at a fixed angle step set by the
 * session's segment count.
 */
#include "editor/StanElipsy.h"

#include "document/Schemat.h"
#include "editor/StanOkregu.h"
#include "geometry/FunMATH.h"

TVGPointF TStanElipsy::Elipsa(TGPPointF s, TGPPointF e, int liczbaSegmentow)
{
    const TGPPointF srodek = TFunMATH::MidPoint(s, e);
    // Signed semi-axes: a drag from (10, 10) to (0, 30) gives rx = −5 and ry = 10.
    const float rx = (e.X - s.X) / 2;
    const float ry = (e.Y - s.Y) / 2;
    TVGPointF punkty;
    const int krok = TStanOkregu::KrokKata(liczbaSegmentow);
    // The loop stops below 360, so a step of 30 gives 12 points at 0 to 330 and the start is not
    // repeated; the curve is closed by its attribute.
    for (int kat = 0; kat < 360; kat += krok)
        punkty.push_back(TFunMATH::EllipsePoint(srodek, rx, ry, float(kat)));
    return punkty;
}

const QString& TStanElipsy::Element() const { return Schemat::Curve; }

QString TStanElipsy::PodpowiedzStartu() const { return QStringLiteral("Punkt początkowy elipsy"); }

QString TStanElipsy::PodpowiedzRozmiaru(TGPPointF start, TGPPointF koniec, float) const
{
    return QStringLiteral("Punkt końcowy elipsy,  Rozmiar: %1,  <b>Ctrl</b> - Okrąg").arg(Rozmiar(start, koniec));
}
