#pragma once
// The editor's side of the clipboard: copying the selection, cutting it,
// and pasting into the container centred on the mouse.

#include "editor/UlozenieUpuszczenia.h"

#include <QPoint>
#include <QSize>

class TKontekstEdytora;

class TSchowekEdytora {
public:
    // The selected objects go to the clipboard; false (the clipboard kept)
    // without a selection.
    static bool Kopiuj(TKontekstEdytora& k);
    // Kopiuj, then the selection is deleted; not while nodes are edited.
    static bool Wytnij(TKontekstEdytora& k);
    // The clipboard's objects, with new ids, on top of the container,
    // selected, the first current, their common bounds centred on mysz
    // (canvas pixels, pulled back from the right and bottom edges of a
    // canvas of the given size). Refused with a beep when the clipboard
    // holds no drawing, with the layer message on a hidden or blocked
    // layer, and with a message when the drawing would nest too deeply.
    static bool Wklej(TKontekstEdytora& k, QPoint mysz, QSize ramka,
                      const TUlozenieUpuszczenia::TLosuj& losuj = TUlozenieUpuszczenia::LosujSystemowo());
};
