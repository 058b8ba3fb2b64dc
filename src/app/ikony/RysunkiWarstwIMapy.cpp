// Icons of the layer entries of the move-to-layer menus (hidden, locked)
// and of the background map buttons.
#include "app/ikony/RysunkiIkon.h"

#include <QPainterPath>

namespace {

void Oko(QPainter& p)
{
    QPainterPath lid;
    lid.moveTo(1.5, 8);
    // Two quadratic curves between (1.5, 8) and (14.5, 8), pulled towards control points at y 2
    // and y 14, form the eye's almond outline.
    lid.quadTo(8, 2, 14.5, 8);
    lid.quadTo(8, 14, 1.5, 8);
    p.setPen(Olowek());
    p.setBrush(Paleta::papier);
    p.drawPath(lid);
    p.setBrush(Paleta::kontur);
    p.drawEllipse(QPointF(8, 8), 2, 2);
}

void WarstwaUkryta(QPainter& p)
{
    Oko(p);
    // The slash runs corner to corner across the whole eye, from the lower left to the upper
    // right.
    p.setPen(Olowek(Paleta::czerwony, 1.8));
    p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
}

void WarstwaZablokowana(QPainter& p)
{
    p.setPen(Olowek(Paleta::kontur, 1.6));
    p.setBrush(Qt::NoBrush);
    // drawArc measures angles in sixteenths of a degree: a start of 0 and a span of 180*16 give
    // the upper half of the 7-by-9 ellipse; the body is drawn afterwards.
    p.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
    p.setPen(Olowek());
    p.setBrush(Paleta::zolty);
    p.drawRoundedRect(QRectF(3, 7, 10, 7.5), 1.2, 1.2);
}

void Mapa(QPainter& p)
{
    p.setPen(Olowek());
    p.setBrush(Paleta::jasnoniebieski);
    // The map ends at x 12.5, leaving room at the lower right for the badge that MapaDodaj and
    // MapaUsun draw over it.
    p.drawRect(QRectF(0.5, 2.5, 12, 10));
    p.setBrush(Paleta::zielony);
    p.drawPolygon(QPolygonF({ { 1, 12 }, { 5, 6.5 }, { 8, 9.5 }, { 10, 7.5 }, { 12.5, 12 } }));
}

void MapaDodaj(QPainter& p)
{
    Mapa(p);
    p.setPen(Olowek(Paleta::zielony, 2.2));
    // The green plus is centred near (12.5, 12.25) with 6.5-unit arms, overlapping the map's
    // corner.
    p.drawLine(QPointF(12.5, 9), QPointF(12.5, 15.5));
    p.drawLine(QPointF(9.25, 12.25), QPointF(15.75, 12.25));
}

void MapaUsun(QPainter& p)
{
    Mapa(p);
    p.setPen(Olowek(Paleta::czerwony, 2.2));
    p.drawLine(QPointF(10, 9.5), QPointF(15.5, 15));
    p.drawLine(QPointF(15.5, 9.5), QPointF(10, 15));
}

} // namespace

void DodajRysunkiWarstwIMapy(TRysunkiIkon& rysunki)
{
    rysunki.insert(QStringLiteral("WarstwaUkryta"), WarstwaUkryta);
    rysunki.insert(QStringLiteral("WarstwaZablokowana"), WarstwaZablokowana);
    rysunki.insert(QStringLiteral("btnMapaDodaj"), MapaDodaj);
    rysunki.insert(QStringLiteral("btnMapaUsun"), MapaUsun);
}
