#pragma once
// Small value types shared by every subsystem: colours and points in the
// drawing's own units, with the single precision drawings are stored in.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QtGlobal>

#include <vector>

// 32-bit ARGB: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
using Colour = quint32;

// A point of the graphics layer: two floats, x to the right, y down.
struct TGPPointF {
    float X = 0.0f;
    float Y = 0.0f;

    friend bool operator==(const TGPPointF&, const TGPPointF&) = default;
    QPointF toQPointF() const { return QPointF(X, Y); }
    static TGPPointF fromQPointF(const QPointF& p) { return { float(p.x()), float(p.y()) }; }
};

struct TGPPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TGPPoint&, const TGPPoint&) = default;
};

struct TGPRectF {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    friend bool operator==(const TGPRectF&, const TGPRectF&) = default;
    QRectF toQRectF() const { return QRectF(X, Y, Width, Height); }
    static TGPRectF fromQRectF(const QRectF& r)
    {
        return { float(r.x()), float(r.y()), float(r.width()), float(r.height()) };
    }
};

struct TGPRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TGPRect&, const TGPRect&) = default;
    QRect toQRect() const { return QRect(X, Y, Width, Height); }
};

// A pair of 32-bit integers (for example a point read with StrToIntPair).
struct TIntPair {
    int First = 0;
    int Second = 0;

    friend bool operator==(const TIntPair&, const TIntPair&) = default;
};

using TVGPointF = std::vector<TGPPointF>;
using TVInt = std::vector<int>;
