#pragma once
// The behaviour of the canvas under one tool or drag: a small class per
// state receives the mouse events and may draw the live band and its own
// marks. The base does nothing, so a state overrides only what it uses.

#include "editor/KontekstEdytora.h"
#include "editor/ZdarzenieMyszy.h"
#include "shared/GPGraphics.h"

#include <Qt>

class TStanNarzedzia {
public:
    virtual ~TStanNarzedzia() = default;

    virtual void Wcisniecie(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void Ruch(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void Zwolnienie(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void Dwuklik(const TZdarzenieMyszy&, TKontekstEdytora&) {}

    // An object under creation or an edit in progress (the host then
    // disables clipboard and structure actions).
    virtual bool Zajety() const { return false; }
    // Draws the active band itself (a move or transform preview) on a
    // surface with the view transform set; false leaves it to the editor.
    virtual bool RysujPasmoAktywne(TGPGraphics&, TKontekstEdytora&) { return false; }
    virtual Qt::CursorShape Kursor() const { return Qt::ArrowCursor; }
};
