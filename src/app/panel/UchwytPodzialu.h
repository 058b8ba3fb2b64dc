#pragma once
// A thin bar that the user drags to resize a neighbouring panel. It only
// reports the drag; the owner decides what size changes.

#include <QWidget>

class TUchwytPodzialu : public QWidget {
    Q_OBJECT
public:
    // Qt::Horizontal: a vertical bar dragged left and right (between
    // side-by-side panels); Qt::Vertical: a horizontal bar dragged up and down.
    TUchwytPodzialu(Qt::Orientation orientation, QWidget* parent);

signals:
    void rozpoczeto();
    // Distance from where the drag started, along the drag direction.
    void przesunieto(int distance);
    void zwolniono();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Polozenie(const QMouseEvent* event) const;

    Qt::Orientation orientation_;
    int start_ = 0;
    bool ciagniety_ = false;
};
