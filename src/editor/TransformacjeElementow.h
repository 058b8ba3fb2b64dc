#pragma once
// A finished rotation or scale written into the document: every given
// element and, through groups, every element below it. Texts turn and
// scale by their "Pos" (and their rotation, font size and padding), other
// shapes by every point of their "Points". Hit areas are the caller's.

#include "editor/Transformacje.h"

#include <QDomNode>
#include <QList>

class TTransformacjeElementow {
public:
    // Smallest font size a scale leaves, so a text squeezed to nothing
    // can still be seen and scaled back.
    static constexpr float NajmniejszaCzcionka = 0.1f;

    // Turned by kat whole degrees about srodek, clockwise on the screen; a
    // text's "Rotare" grows by kat (mod 360).
    static void Obroc(const QList<QDomNode>& elementy, TGPPointF srodek, int kat);
    // Scaled by (Sx, Sy) about the corner (o.X, o.Y), then shifted by
    // (Dx, Dy). A text's font size and padding take the mean factor; with
    // skalujKontur every pen width below takes its magnitude too.
    static void Skaluj(const QList<QDomNode>& elementy, const TGPRectF& o, const Transformacje::TSkala& skala,
                       bool skalujKontur);
};
