/*
 * Draws the layer panel's pictures with QPainter paths instead of loading image files. Each
 * picture is a function drawing in a 16 by 16 unit space. A static table maps the names used by
 * the delegate and the toolbar actions to these functions. Obraz renders one drawing into a
 * transparent, antialiased pixmap scaled to the wanted size, and Ikona gathers four such sizes
 * into one QIcon.
 */
#include "layers/RysunkiWarstw.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace RysunkiWarstw {

namespace {

using TRysunek = void (*)(QPainter&);

// Outline colour of active pictures; wygaszony is the grey of the off states.
const QColor kontur { 0x2B, 0x3A, 0x4A };
const QColor wygaszony { 0x98, 0xA2, 0xAC };
const QColor zrenica { 0x2F, 0x7B, 0xD6 };
const QColor czerwony { 0xD4, 0x3A, 0x2F };
const QColor zielony { 0x3C, 0x9D, 0x4E };
const QColor zloty { 0xF2, 0xC1, 0x4E };

// Round joins and caps keep the short strokes of a 16-unit drawing from looking jagged once
// scaled.
QPen Pioro(const QColor& colour, qreal width = 1.2)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The lid is two quadratic curves between (1.5, 8) and (14.5, 8). A closed eye is only its
// outline, with a transparent fill and no pupil.
void Oko(QPainter& p, const QColor& colour, bool open)
{
    QPainterPath lid;
    lid.moveTo(1.5, 8);
    lid.quadTo(8, 1.5, 14.5, 8);
    lid.quadTo(8, 14.5, 1.5, 8);
    p.setPen(Pioro(colour));
    p.setBrush(open ? QColor(Qt::white) : QColor(Qt::transparent));
    p.drawPath(lid);
    if (open) {
        p.setBrush(zrenica);
        p.drawEllipse(QPointF(8, 8), 2.4, 2.4);
    }
}

void WidocznaTak(QPainter& p) { Oko(p, kontur, true); }

void WidocznaNie(QPainter& p)
{
    Oko(p, wygaszony, false);
    p.setPen(Pioro(wygaszony, 1.4));
    // Crossing stroke from bottom left to top right over the grey closed eye.
    p.drawLine(QPointF(3, 13), QPointF(13, 3));
}

void Klodka(QPainter& p, bool closed)
{
    // Closed uses the dark outline and a gold body; open uses grey and a white body.
    const QColor colour = closed ? kontur : wygaszony;
    p.setPen(Pioro(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    // An open lock lifts its shackle off the right side.
    QPainterPath shackle;
    shackle.moveTo(5, 7.5);
    shackle.lineTo(5, 5);
    shackle.arcTo(QRectF(5, 1.5, 6, 7), 180, -180);
    shackle.lineTo(11, closed ? 7.5 : 5.5);
    // The open shackle is lifted by 1.2 units and its right leg stops at 5.5 instead of 7.5, so it
    // stands clear of the body.
    p.drawPath(closed ? shackle : shackle.translated(0, -1.2));
    p.setPen(Pioro(colour));
    p.setBrush(closed ? zloty : QColor(Qt::white));
    p.drawRoundedRect(QRectF(3, 7.5, 10, 7), 1.2, 1.2);
}

void ZablokowanaTak(QPainter& p) { Klodka(p, true); }
void ZablokowanaNie(QPainter& p) { Klodka(p, false); }

// Two stacked sheets, the base of add and delete.
void Arkusze(QPainter& p)
{
    p.setPen(Pioro(kontur));
    p.setBrush(QColor(0xDB, 0xE8, 0xF7));
    p.drawPolygon(QPolygonF({ { 1, 10 }, { 7, 7 }, { 13, 10 }, { 7, 13 } }));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ { 1, 6.5 }, { 7, 3.5 }, { 13, 6.5 }, { 7, 9.5 } }));
}

void Dodaj(QPainter& p)
{
    Arkusze(p);
    // Green plus centred at (12.5, 12), over the lower right of the sheets.
    p.setPen(Pioro(zielony, 2.2));
    p.drawLine(QPointF(12.5, 9), QPointF(12.5, 15));
    p.drawLine(QPointF(9.5, 12), QPointF(15.5, 12));
}

void Usun(QPainter& p)
{
    Arkusze(p);
    // Red cross over the same corner as the add plus.
    p.setPen(Pioro(czerwony, 2.2));
    p.drawLine(QPointF(10, 9.5), QPointF(15, 14.5));
    p.drawLine(QPointF(15, 9.5), QPointF(10, 14.5));
}

void Strzalka(QPainter& p, bool up)
{
    p.save();
    // The down arrow is the up arrow mirrored: translate then scale maps y to 16 - y, so the tip
    // (8, 1.5) lands at (8, 14.5). save and restore keep that transform from leaking.
    if (!up) {
        p.translate(0, 16);
        p.scale(1, -1);
    }
    p.setPen(Pioro(kontur));
    p.setBrush(zrenica);
    p.drawPolygon(QPolygonF({ { 8, 1.5 }, { 14, 8 }, { 10.5, 8 }, { 10.5, 14.5 }, { 5.5, 14.5 }, { 5.5, 8 }, { 2, 8 } }));
    p.restore();
}

void WGore(QPainter& p) { Strzalka(p, true); }
void WDol(QPainter& p) { Strzalka(p, false); }

const QHash<QString, TRysunek>& Rysunki()
{
    // Built once on first call; keys are the names callers pass to Ikona.
    static const QHash<QString, TRysunek> all {
        { QStringLiteral("ImageVisibleOn"), WidocznaTak },   { QStringLiteral("ImageVisibleOff"), WidocznaNie },
        { QStringLiteral("ImageBlockedOn"), ZablokowanaTak }, { QStringLiteral("ImageBlockedOff"), ZablokowanaNie },
        { QStringLiteral("aDodaj"), Dodaj },                  { QStringLiteral("aUsun"), Usun },
        { QStringLiteral("aWGore"), WGore },                  { QStringLiteral("aWDol"), WDol },
    };
    return all;
}

QPixmap Obraz(TRysunek rysunek, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every drawing uses 16 units, so the scale is size / 16; for 48 pixels each unit becomes 3
    // pixels.
    p.scale(size / 16.0, size / 16.0);
    rysunek(p);
    return pixmap;
}

} // namespace

QIcon Ikona(const QString& name)
{
    // An unknown name gives a null function pointer from value(), and then a null icon.
    const TRysunek rysunek = Rysunki().value(name);
    if (!rysunek)
        return {};
    QIcon icon;
    // The icon picks the nearest size for the screen's scale.
    for (const int size : { 16, 24, 32, 48 })
        icon.addPixmap(Obraz(rysunek, size));
    return icon;
}

} // namespace RysunkiWarstw
