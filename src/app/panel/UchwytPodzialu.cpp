/*
 * Implements a splitter bar that reports drags without resizing anything itself. A left press
 * records the pointer position along the drag axis and emits rozpoczeto. Each later move emits
 * przesunieto with the distance from that start, and the matching left release clears the drag and
 * emits zwolniono. Positions are global, so the reported distance stays correct while the owner
 * moves the bar during the drag.
 */
#include "app/panel/UchwytPodzialu.h"

#include <QMouseEvent>
#include <QPainter>

TUchwytPodzialu::TUchwytPodzialu(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , orientation_(orientation)
{
    // Only the thickness across the bar is fixed; its length comes from the layout.
    constexpr int thickness = 5;
    if (orientation_ == Qt::Horizontal) {
        setFixedWidth(thickness);
        setCursor(Qt::SplitHCursor);
    } else {
        setFixedHeight(thickness);
        setCursor(Qt::SplitVCursor);
    }
}

int TUchwytPodzialu::Polozenie(const QMouseEvent* event) const
{
    // Global coordinates are used because a local position would shift whenever the owner moves
    // the bar as it resizes its neighbour.
    const QPointF global = event->globalPosition();
    return qRound(orientation_ == Qt::Horizontal ? global.x() : global.y());
}

void TUchwytPodzialu::mousePressEvent(QMouseEvent* event)
{
    // Presses with other buttons start no drag.
    if (event->button() != Qt::LeftButton)
        return;
    start_ = Polozenie(event);
    ciagniety_ = true;
    emit rozpoczeto();
}

void TUchwytPodzialu::mouseMoveEvent(QMouseEvent* event)
{
    // Moves outside a drag are ignored.
    if (ciagniety_)
        emit przesunieto(Polozenie(event) - start_);
}

void TUchwytPodzialu::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing a different button during a drag leaves the drag running.
    if (!ciagniety_ || event->button() != Qt::LeftButton)
        return;
    ciagniety_ = false;
    emit zwolniono();
}

void TUchwytPodzialu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is always filled; a disabled bar is shown plain, without grip dots.
    painter.fillRect(rect(), palette().window());
    if (!isEnabled())
        return;
    // Three grip dots in the middle.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().mid());
    const QPointF centre = QRectF(rect()).center();
    // The dots lie along the bar's length, 4 pixels apart: for a Qt::Horizontal bar that is the y
    // axis, so they sit at the centre and 4 above and below it.
    const QPointF step = orientation_ == Qt::Horizontal ? QPointF(0, 4) : QPointF(4, 0);
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(centre + step * i, 1.0, 1.0);
}
