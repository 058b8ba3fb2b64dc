#pragma once
// Panning with the right mouse button: nothing moves until the mouse has
// left the press point by more than the drag threshold; from then on the
// drawing follows the mouse.

#include <QPoint>

#include <optional>

class TPrzesuwanieWidoku {
public:
    void Wcisniecie(QPoint poz);
    // The pan for this move, or nothing while still within the threshold.
    std::optional<QPoint> Ruch(QPoint poz, int prog);
    bool Aktywne() const { return aktywne_; }
    // True when the release ends a pan (the release then does nothing else).
    bool Zwolnienie();

private:
    QPoint wcisniecie_;
    QPoint poprzednia_;
    bool aktywne_ = false;
};
