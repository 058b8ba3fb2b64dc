#pragma once
// An editable list of a shape's points, read from and written to a node's
// point-list attribute ("x;y" items with 4 decimals, joined by ",").

#include "shared/Typy.h"

#include <QDomNode>
#include <QString>

class TPunkty {
public:
    TPunkty() = default;
    // A missing attribute gives no points.
    TPunkty(const QDomNode& node, const QString& attributeName);

    int Count() const;
    // Index operations expect 0..Count()-1 (Insert also Count()); an index
    // outside reads as (0, 0) and changes nothing.
    TGPPointF Get(int i) const;
    void Set(int i, TGPPointF p);
    void Add(TGPPointF p);
    void Insert(int i, TGPPointF p);
    void Delete(int i);

    void Translate(float dx, float dy);
    void TranslatePoint(int i, float dx, float dy);
    // Every point moves to c + s·(p - c) on each axis.
    void Scale(float sx, float sy, float cx, float cy);
    // Clockwise on screen for a positive angle in degrees.
    void Rotate(TGPPointF centre, float angle);

    QString ToText() const;
    TVGPointF ToArray() const;
    void WriteTo(const QDomNode& node, const QString& attributeName) const;

private:
    bool holds(int i) const;

    TVGPointF points_;
};
