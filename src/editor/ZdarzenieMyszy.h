#pragma once
// One mouse or key event on the canvas, as every tool state receives it:
// for the mouse, where it happened on the screen and in the drawing, where
// the button went down, and which buttons and modifier keys were held.

#include "shared/Typy.h"

#include <QPoint>
#include <Qt>

struct TZdarzenieMyszy {
    QPoint Ekran;                  // canvas pixels
    QPoint Poprzednia;             // canvas pixels at the previous processed move
    QPoint Wcisniecie;             // canvas pixels at the last button press
    TGPPointF Rysunek;             // Ekran in drawing units
    TGPPointF Przyciagniety;       // Rysunek snapped for a creation tool, else Rysunek
    Qt::MouseButton Przycisk = Qt::NoButton; // the button pressed or released
    Qt::MouseButtons Przyciski;    // the buttons held
    Qt::KeyboardModifiers Modyfikatory;

    bool Ctrl() const { return Modyfikatory.testFlag(Qt::ControlModifier); }
    bool Shift() const { return Modyfikatory.testFlag(Qt::ShiftModifier); }
    bool Alt() const { return Modyfikatory.testFlag(Qt::AltModifier); }
};

// One key pressed while the canvas has the focus.
struct TZdarzenieKlawisza {
    int Klawisz = 0; // Qt::Key
    Qt::KeyboardModifiers Modyfikatory;

    bool Ctrl() const { return Modyfikatory.testFlag(Qt::ControlModifier); }
    bool Shift() const { return Modyfikatory.testFlag(Qt::ShiftModifier); }
};
