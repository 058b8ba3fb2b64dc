/*
 * Builds solid, hatch-picture and repeating linear-gradient brushes, refusing bad input with an
 * empty brush. toQBrush then fits the stored brush to a painter's transform, pinning hatch
 * pictures to device pixels.
 */
#include "shared/GPBrush.h"

#include "shared/GPKreskowanie.h"

#include <QColor>
#include <QLinearGradient>

TGPBrush::TGPBrush(const QBrush& brush, bool deviceFixed)
    : brush_(brush)
    , deviceFixed_(deviceFixed)
{
}

TGPBrush TGPBrush::Solid(Colour colour)
{
    return TGPBrush(QBrush(QColor::fromRgba(colour)), false);
}

TGPBrush TGPBrush::Hatch(int style, Colour fore, Colour back)
{
    if (!IsHatchStyle(style))
        return TGPBrush(QBrush(), false);
    return TGPBrush(QBrush(HatchPicture(style, fore, back)), true);
}

TGPBrush TGPBrush::LinearGradient(TGPPointF p1, TGPPointF p2, Colour c1, Colour c2)
{
    if (p1 == p2)
        return TGPBrush(QBrush(), false);
    QLinearGradient gradient(p1.toQPointF(), p2.toQPointF());
    gradient.setColorAt(0.0, QColor::fromRgba(c1));
    gradient.setColorAt(1.0, QColor::fromRgba(c2));
    gradient.setSpread(QGradient::RepeatSpread);
    return TGPBrush(QBrush(gradient), false);
}

QBrush TGPBrush::toQBrush(const QTransform& toDevice) const
{
    if (!deviceFixed_)
        return brush_;
    bool invertible = false;
    // The inverse of toDevice cancels the painter's mapping, so each hatch pixel lands on one
    // device pixel; a singular transform, such as a zero scale, paints nothing.
    const QTransform undo = toDevice.inverted(&invertible);
    if (!invertible)
        return QBrush();
    QBrush brush = brush_;
    brush.setTransform(undo);
    return brush;
}
