#pragma once
// Panning with the right or the middle mouse button: nothing moves until
// the mouse has left the press point by more than the drag threshold; from
// then on the drawing follows the mouse. And scrolling with the wheel: Shift
// sideways, Alt up and down (the plain wheel zooms).

#include <QPoint>
#include <QSize>

#include <optional>

class TPrzesuwanieWidoku {
public:
    // One wheel notch scrolls this part of the canvas.
    static constexpr int CzescNaZabek = 10;

    // Buttons that drag the view. A right click without a drag still goes
    // to the tool; the middle button has no other use.
    static bool PrzyciskPrzesuwania(Qt::MouseButton przycisk)
    {
        return przycisk == Qt::RightButton || przycisk == Qt::MiddleButton;
    }
    static bool PrzesuwaPrzyciskami(Qt::MouseButtons przyciski)
    {
        return przyciski.testAnyFlags(Qt::RightButton | Qt::MiddleButton);
    }

    // The pan for a wheel turn (angle in eighths of a degree, 120 a notch)
    // over a canvas of that size; nothing when the turn zooms: no modifier
    // or Ctrl, and a vertical turn.
    static std::optional<QPoint> PrzesuniecieKolkiem(QPoint kat, Qt::KeyboardModifiers modyfikatory, QSize rozmiar);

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
