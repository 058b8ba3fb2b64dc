#pragma once
// A small rich-text popup shown next to a control, hiding itself after a
// while (the hint of the segment-count box, for example).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

class TDMPopup {
public:
    // placement: first letter "L" puts the popup left of the control (else
    // right), second letter "T" above it (else below). The control's rect is
    // shrunk by insetX left and right and insetY top and bottom. With
    // hideAfterMs 0 the popup stays until hidden. Returns the popup shown
    // (one per window, reused).
    static QLabel* ShowPopupNear(QWidget& control, const QString& html, const QString& placement, int hideAfterMs,
                                 int insetX = 0, int insetY = 0);

    // Top-left corner of a popup of the given size next to rect (screen).
    static QPoint PolozeniePopup(const QRect& rect, const QSize& popupSize, const QString& placement);
};
