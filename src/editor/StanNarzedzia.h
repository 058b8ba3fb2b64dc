#pragma once
// The behaviour of the canvas under one tool or drag: a small class per
// state receives the mouse and the keys, may draw the live band and its own
// editing marks, and is told when it becomes and stops being the current
// state. The base does nothing, so a state overrides only what it uses.
// A new tool is one such class plus one line in the tool table.

#include "editor/KontekstEdytora.h"
#include "editor/Nakladka.h"
#include "editor/ZdarzenieMyszy.h"
#include "shared/GPGraphics.h"

#include <Qt>

class TStanNarzedzia {
public:
    virtual ~TStanNarzedzia() = default;

    // Becomes the current state / stops being it (also when the document is
    // detached); leaving aborts whatever the state had under way.
    virtual void Wejscie(TKontekstEdytora&) {}
    virtual void Wyjscie(TKontekstEdytora&) {}

    virtual void Wcisniecie(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void Ruch(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void Zwolnienie(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void Dwuklik(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    // True when the state used the key.
    virtual bool Klawisz(const TZdarzenieKlawisza&, TKontekstEdytora&) { return false; }
    // Drops the object under creation, if any ("PrzerwijRysowanie").
    virtual void Przerwij(TKontekstEdytora&) {}
    // The user zoomed or panned (not a fit or a resize).
    virtual void ZmianaWidoku(TKontekstEdytora&) {}

    // An object under creation or an edit in progress (the host then
    // disables clipboard and structure actions).
    virtual bool Zajety() const { return false; }
    // Draws the active band itself (a move or transform preview) on a
    // surface with the view transform set; false leaves it to the editor.
    virtual bool RysujPasmoAktywne(TGPGraphics&, TKontekstEdytora&) { return false; }
    // Draws one slot of the editing marks, in canvas pixels; false leaves
    // the slot to the editor's own marks (grid, guides, selection frames).
    virtual bool RysujNakladke(TWarstwaNakladki, TGPGraphics&, TKontekstEdytora&) { return false; }
    virtual Qt::CursorShape Kursor() const { return Qt::ArrowCursor; }
};
