#pragma once
// A brush of the graphics layer: solid, hatch or linear gradient. A refused
// brush (hatch code outside 0-52, gradient without length) paints nothing.

#include "shared/Typy.h"

#include <QBrush>
#include <QTransform>

class TGPBrush {
public:
    static TGPBrush Solid(Colour colour);
    static TGPBrush Hatch(int style, Colour fore, Colour back);
    // Colour runs from c1 at p1 to c2 at p2 and repeats beyond them.
    static TGPBrush LinearGradient(TGPPointF p1, TGPPointF p2, Colour c1, Colour c2);

    bool IsValid() const { return brush_.style() != Qt::NoBrush; }

    // The brush for a painter whose world-to-device transform is toDevice.
    // Hatch pictures are fixed to device pixels: they neither grow with zoom
    // nor turn with the drawing.
    QBrush toQBrush(const QTransform& toDevice = QTransform()) const;

private:
    explicit TGPBrush(const QBrush& brush, bool deviceFixed);

    QBrush brush_;
    bool deviceFixed_;
};
