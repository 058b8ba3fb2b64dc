// Icons of the drawing tools.
#include "app/ikony/RysunkiIkon.h"

#include <QPainterPath>

namespace {

// Pen and fill shared by the closed shapes, set before each one is drawn.
void Ksztalt(QPainter& p)
{
    p.setPen(Olowek(Paleta::kontur, 1.3));
    p.setBrush(Paleta::jasnoniebieski);
}

// A square 2.6 units wide centred on each point; e.g. (5, 3.5) gives the square from (3.7, 2.2).
void Wezly(QPainter& p, const QPolygonF& points)
{
    p.setPen(Olowek(Paleta::kontur, 0.8));
    p.setBrush(Paleta::papier);
    for (const QPointF& point : points)
        p.drawRect(QRectF(point - QPointF(1.3, 1.3), QSizeF(2.6, 2.6)));
}

void Wybor(QPainter& p)
{
    p.setPen(Olowek(Paleta::kontur, 1.0));
    p.setBrush(Paleta::papier);
    // Arrow outline with its tip at (3, 1).
    p.drawPolygon(QPolygonF({ { 3, 1 }, { 3, 13.5 }, { 6, 10.5 }, { 8.5, 15 }, { 10.5, 14 }, { 8.2, 9.7 },
                              { 12.5, 9.7 } }));
}

void Prostokat(QPainter& p)
{
    Ksztalt(p);
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
}

void Okrag(QPainter& p)
{
    Ksztalt(p);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

void Elipsa(QPainter& p)
{
    Ksztalt(p);
    p.drawEllipse(QRectF(1, 3.5, 14, 9));
}

void Trojkat(QPainter& p)
{
    Ksztalt(p);
    p.drawPolygon(QPolygonF({ { 8, 1.5 }, { 15, 14 }, { 1, 14 } }));
}

void LiniaLamana(QPainter& p)
{
    const QPolygonF points({ { 1.8, 13 }, { 5, 3.5 }, { 10, 11 }, { 14.2, 2.5 } });
    p.setPen(Olowek(Paleta::niebieski, 1.4));
    p.drawPolyline(points);
    // Nodes drawn after the line so they sit on top of it.
    Wezly(p, points);
}

void LiniaKrzywa(QPainter& p)
{
    QPainterPath curve;
    curve.moveTo(1.5, 12);
    // Two cubic segments meeting at (8, 8); the nodes mark only the two ends.
    curve.cubicTo(3, 1, 8, 2, 8, 8);
    curve.cubicTo(8, 14, 13, 15, 14.5, 4);
    p.setPen(Olowek(Paleta::niebieski, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    Wezly(p, QPolygonF(QList<QPointF>{ { 1.5, 12 }, { 14.5, 4 } }));
}

void Luk(QPainter& p)
{
    p.setPen(Olowek(Paleta::niebieski, 1.5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 20 degrees and spans 140. The nodes
    // sit near its two ends.
    p.drawArc(QRectF(2, 4, 12, 17), 20 * 16, 140 * 16);
    Wezly(p, QPolygonF(QList<QPointF>{ { 2.6, 9.6 }, { 13.4, 9.6 } }));
}

void Tekst(QPainter& p)
{
    p.setPen(Olowek(Paleta::kontur, 1.8));
    p.drawLine(QPointF(2.5, 14), QPointF(7, 2));
    p.drawLine(QPointF(7, 2), QPointF(11.5, 14));
    p.drawLine(QPointF(4.4, 9.5), QPointF(9.6, 9.5));
    p.setPen(Olowek(Paleta::niebieski, 1.0));
    p.drawLine(QPointF(14, 4), QPointF(14, 14));
}

void LiniaPomocnicza(QPainter& p)
{
    QPen dashed = Olowek(Paleta::zielony, 1.3);
    // Dash lengths are in pen widths: 2.5 on, 1.5 off.
    dashed.setDashPattern({ 2.5, 1.5 });
    p.setPen(dashed);
    p.drawLine(QPointF(1, 15), QPointF(15, 1));
    p.setPen(Olowek(Paleta::kontur, 1.0));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

void Miarka(QPainter& p)
{
    // Translation and rotation inside save and restore, so later drawing is unaffected. The ruler
    // is centred on (8, 8) at -35 degrees.
    p.save();
    p.translate(8, 8);
    p.rotate(-35);
    p.setPen(Olowek());
    p.setBrush(Paleta::zolty);
    p.drawRect(QRectF(-7.5, -2.5, 15, 5));
    p.setPen(Olowek(Paleta::kontur, 0.8));
    for (int i = 0; i < 6; ++i) {
        // Six ticks 2.2 apart from x -5.5. Odd ones are shorter, ending at -0.8 instead of 0.2.
        const qreal x = -5.5 + i * 2.2;
        p.drawLine(QPointF(x, -2.5), QPointF(x, i % 2 ? -0.8 : 0.2));
    }
    p.restore();
}

} // namespace

// Keys must equal the action names in the action table; a drawing under any other key is never
// looked up.
void DodajRysunkiNarzedzi(TRysunkiIkon& rysunki)
{
    rysunki.insert(QStringLiteral("aWybor"), Wybor);
    rysunki.insert(QStringLiteral("aProstokat"), Prostokat);
    rysunki.insert(QStringLiteral("aOkrag"), Okrag);
    rysunki.insert(QStringLiteral("aElipsa"), Elipsa);
    rysunki.insert(QStringLiteral("aTrojkat"), Trojkat);
    rysunki.insert(QStringLiteral("aLiniaLam"), LiniaLamana);
    rysunki.insert(QStringLiteral("aLiniaKrz"), LiniaKrzywa);
    rysunki.insert(QStringLiteral("aLuk"), Luk);
    rysunki.insert(QStringLiteral("aTekst"), Tekst);
    rysunki.insert(QStringLiteral("aLPomoc"), LiniaPomocnicza);
    rysunki.insert(QStringLiteral("aMiarka"), Miarka);
}
