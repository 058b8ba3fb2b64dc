/*
 * Shows one tooltip-style rich-text QLabel per top-level window. The label is found again by
 * object name among the window's direct children, or created together with a single-shot timer
 * child that hides it. ShowPopupNear maps the control to screen coordinates, shrinks it by the
 * insets, sizes the label to its HTML and places it with PolozeniePopup. It then restarts the
 * timer.
 */
#include "shared/ui/Popup.h"

#include <QLabel>
#include <QTimer>

namespace {

const QString nazwaPopup = QStringLiteral("HTMLPopup1");

QLabel* PopupOkna(QWidget& window)
{
    // Found by name, so repeated calls reuse the same label instead of stacking new ones.
    if (auto* popup = window.findChild<QLabel*>(nazwaPopup, Qt::FindDirectChildrenOnly))
        return popup;
    // The Qt::ToolTip flag makes the label a separate floating window, placed in screen
    // coordinates, while the window parent still owns it.
    auto* popup = new QLabel(&window, Qt::ToolTip | Qt::FramelessWindowHint);
    popup->setObjectName(nazwaPopup);
    popup->setTextFormat(Qt::RichText);
    popup->setMargin(8);
    QFont font = popup->font();
    font.setPixelSize(13);
    popup->setFont(font);
    popup->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #767676; }"));
    // The timer is the popup's child, so ShowPopupNear can find it again with findChild.
    auto* timer = new QTimer(popup);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, popup, &QWidget::hide);
    return popup;
}

} // namespace

QPoint TDMPopup::PolozeniePopup(const QRect& rect, const QSize& popupSize, const QString& placement)
{
    const bool left = placement.startsWith(u'L');
    // A one-letter placement gives an empty mid(1, 1), which means below.
    const bool above = placement.mid(1, 1) == QLatin1String("T");
    // QRect::right() is left + width - 1, so +1 puts the popup just past the edge. For a rect at x
    // 100, width 50, the popup goes to 150 on the right; with popup width 80 it goes to 20 on the
    // left.
    return { left ? rect.left() - popupSize.width() : rect.right() + 1,
             above ? rect.top() - popupSize.height() : rect.bottom() + 1 };
}

QLabel* TDMPopup::ShowPopupNear(QWidget& control, const QString& html, const QString& placement, int hideAfterMs,
                                int insetX, int insetY)
{
    QLabel* popup = PopupOkna(*control.window());
    const QRect client(control.mapToGlobal(QPoint(0, 0)), control.size());
    const QRect shrunk = client.adjusted(insetX, insetY, -insetX, -insetY);
    popup->setText(html);
    // The label is sized before it is placed, since left and above placements need its final size.
    popup->adjustSize();
    popup->move(PolozeniePopup(shrunk, popup->size(), placement));
    popup->show();
    auto* timer = popup->findChild<QTimer*>();
    // Stopped first so that an earlier countdown cannot hide the new text early. With hideAfterMs
    // 0, no countdown is left running.
    timer->stop();
    if (hideAfterMs != 0)
        timer->start(hideAfterMs);
    return popup;
}
