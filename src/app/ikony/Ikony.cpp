/*
 * Turns registered icon drawings into QIcons. Rysunki fills one name-to-function table on first
 * use from the five registration functions. IkonaAkcji wraps the function found under an action
 * name in a TSilnikIkony. That engine paints on demand by scaling the 16 x 16 drawing space to the
 * requested rectangle. The remaining functions are drawing helpers shared by the registration
 * files.
 */
#include "app/ikony/Ikony.h"

#include "app/ikony/RysunkiIkon.h"

#include <QIconEngine>
#include <QPainterPath>
#include <QPixmap>

namespace {

const TRysunkiIkon& Rysunki()
{
    // Filled once by a lambda into a function-local static. If two registration functions insert
    // the same name, the later one in this order wins.
    static const TRysunkiIkon rysunki = [] {
        TRysunkiIkon all;
        DodajRysunkiPlikuIEdycji(all);
        DodajRysunkiNarzedzi(all);
        DodajRysunkiOpcjiIWidoku(all);
        DodajRysunkiWarstwIMapy(all);
        DodajRysunkiTekstu(all);
        return all;
    }();
    return rysunki;
}

// Paints the drawing at whatever size and device pixel ratio is asked for,
// faded for disabled actions and with a frame for checked ones.
class TSilnikIkony : public QIconEngine {
public:
    explicit TSilnikIkony(TRysunekIkony rysunek)
        : rysunek_(rysunek)
    {
    }

    // save and restore keep the caller's painter state. Disabled icons are drawn at 35% opacity.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // E.g. a 24 x 24 rect gives scale 1.5, so the drawing's point (8, 8) lands 12 pixels right
        // and down from the rect's corner.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        rysunek_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Plain pixmap requests are drawn at ratio 1.
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels; the pixmap carries the scale so it is
    // shown at size / scale logical pixels, sharp on high-DPI screens.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // E.g. size 32 x 32 with scale 2 gives a 32 x 32 pixel image shown as 16 x 16 logical
        // pixels.
        QPixmap pixmap(size);
        // Starts transparent so only the drawing shows.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        // The painter is ended before the pixmap is changed and returned.
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // A copy needs only the same drawing function.
    QIconEngine* clone() const override { return new TSilnikIkony(rysunek_); }

private:
    TRysunekIkony rysunek_;
};

} // namespace

QIcon IkonaAkcji(const QString& actionName)
{
    // value() returns a null function pointer for unknown names, which gives an empty QIcon.
    const TRysunekIkony rysunek = Rysunki().value(actionName);
    // QIcon takes ownership of the engine.
    return rysunek ? QIcon(new TSilnikIkony(rysunek)) : QIcon();
}

QPen Olowek(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void RysujKartke(QPainter& p, const QRectF& r)
{
    // Fold is 35% of the width; e.g. a 10-wide sheet has its corner cut 3.5 units down and across.
    const qreal fold = r.width() * 0.35;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Olowek());
    p.setBrush(Paleta::papier);
    p.drawPath(sheet);
    p.setBrush(Paleta::jasnoniebieski);
    // The flap triangle, painted over the cut corner.
    p.drawPolygon(QPolygonF({ { r.right() - fold, r.top() }, { r.right() - fold, r.top() + fold },
                              { r.right(), r.top() + fold } }));
}

void RysujLupe(QPainter& p, QPointF c, qreal radius)
{
    p.setPen(Olowek(Paleta::kontur, 2.0));
    // Handle drawn first so the lens's fill covers its inner end. It runs diagonally from 0.7 to
    // 1.7 radii out.
    p.drawLine(c + QPointF(radius * 0.7, radius * 0.7), c + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(Olowek(Paleta::kontur, 1.2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c, radius, radius);
}

void RysujMagnes(QPainter& p)
{
    QPainterPath magnet;
    magnet.moveTo(1.5, 1.0);
    magnet.lineTo(1.5, 5.0);
    // Starts at the arc's leftmost point (1.5, 5), so no joining segment is added. The 180-degree
    // sweep passes the bottom at y 8 and ends at (8.5, 5).
    magnet.arcTo(QRectF(1.5, 2.0, 7.0, 6.0), 180, 180);
    magnet.lineTo(8.5, 1.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(Olowek(Paleta::czerwony, 2.2));
    p.drawPath(magnet);
    p.setPen(Olowek(Paleta::szary, 2.2));
    // Arm tips in the second colour, drawn over the arms' ends.
    p.drawLine(QPointF(1.5, 0.8), QPointF(1.5, 2.2));
    p.drawLine(QPointF(8.5, 0.8), QPointF(8.5, 2.2));
}
