/*
 * Computes an equilateral triangle about the first click: circumradius 2 about (0, 0) gives
 * (−1.73, 1), (0, −2), (1.73, 1).
 */
#include "editor/StanTrojkata.h"

#include "document/Schemat.h"

#include <cmath>

TVGPointF TStanTrojkata::Trojkat(TGPPointF s, float d)
{
    const float polowaBoku = std::sqrt(3.0f) * d / 2;
    return { { s.X - polowaBoku, s.Y + d / 2 }, { s.X, s.Y - d }, { s.X + polowaBoku, s.Y + d / 2 } };
}

const QString& TStanTrojkata::Element() const { return Schemat::Lines; }
