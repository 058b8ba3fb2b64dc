/*
 * Gives gtest a printer for each value type the tests compare, so a failed check shows numbers and
 * XML instead of bytes. Each overload is a separate function that writes one line to the stream
 * gtest passes in. They share no state and depend on no call order. The only calls between them
 * are QDomElement handing itself to the QDomNode printer.
 */
#pragma once
// How values show in a failed check: the Qt and geometry value types as
// their numbers, nodes as their XML, instead of raw bytes. gtest finds
// these by argument-dependent lookup, so they live beside the types.

#include "geometry/Luki.h"
#include "geometry/Proste.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextStream>

#include <ostream>

// Quotes make an empty string or leading and trailing spaces visible; the text is written as
// UTF-8.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The point, size and rectangle printers write each coordinate, so two values that differ only in
// one coordinate show which one it is.
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "QPoint(" << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QPointF& p, std::ostream* out) { *out << "QPointF(" << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* out) { *out << "QSize(" << s.width() << " x " << s.height() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QRectF& r, std::ostream* out)
{
    *out << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

// A node as its XML (a null node as "null node").
inline void PrintTo(const QDomNode& node, std::ostream* out)
{
    // A null node has no XML to write, so it gets a fixed phrase instead.
    if (node.isNull()) {
        *out << "null node";
        return;
    }
    QString text;
    QTextStream stream(&text);
    // An indent of -1 adds no line breaks or indentation, so the whole node fits on one line of
    // the message.
    node.save(stream, -1);
    *out << text.toStdString();
}
// Otherwise gtest's own generic printer would match an element exactly and win over the node
// overload. The cast sends the element to the printer above.
inline void PrintTo(const QDomElement& element, std::ostream* out) { PrintTo(static_cast<const QDomNode&>(element), out); }

inline void PrintTo(const TGPPointF& p, std::ostream* out) { *out << "TGPPointF(" << p.X << ", " << p.Y << ')'; }
inline void PrintTo(const TGPPoint& p, std::ostream* out) { *out << "TGPPoint(" << p.X << ", " << p.Y << ')'; }
inline void PrintTo(const TGPRectF& r, std::ostream* out)
{
    *out << "TGPRectF(" << r.X << ", " << r.Y << ", " << r.Width << " x " << r.Height << ')';
}
inline void PrintTo(const TGPRect& r, std::ostream* out)
{
    *out << "TGPRect(" << r.X << ", " << r.Y << ", " << r.Width << " x " << r.Height << ')';
}
inline void PrintTo(const TIntPair& p, std::ostream* out) { *out << "TIntPair(" << p.First << ", " << p.Second << ')'; }
// The start and sweep angles are printed exactly as the arc stores them.
inline void PrintTo(const ArcGeometry& a, std::ostream* out)
{
    *out << "ArcGeometry(" << a.X << ", " << a.Y << ", " << a.Width << " x " << a.Height << ", start " << a.StartAngle
         << ", sweep " << a.SweepAngle << ')';
}
inline void PrintTo(const LineEq& l, std::ostream* out)
{
    // A vertical line has no slope, so only its x is printed; any other line shows its slope as a
    // dy/dx pair and b.
    if (l.vertical)
        *out << "LineEq(x = " << l.x << ')';
    else
        *out << "LineEq(dy/dx = " << l.dy << '/' << l.dx << ", b = " << l.b << ')';
}
