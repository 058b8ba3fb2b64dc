#pragma once
// Scale-to: the host arms it, and the next click on an object gives every
// selected object that object's size (width plus height), each about the
// centre of its own bounds.

#include <QPoint>

class TKontekstEdytora;

class TSkalowanieDo {
public:
    // Armed, with the hand cursor.
    static void Uzbroj(TKontekstEdytora& k);
    // Disarmed, with the default cursor; false when it was not armed.
    static bool Zakoncz(TKontekstEdytora& k);
    // The click at punkt (canvas pixels): every selected object takes the
    // size of the object there, or with none there the selection is
    // cleared. The mode ends either way; true when the drawing changed.
    static bool Zastosuj(TKontekstEdytora& k, QPoint punkt);
};
