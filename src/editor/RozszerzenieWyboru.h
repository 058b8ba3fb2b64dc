#pragma once
// What the selection tool asks before its own handling: node editing (its
// handles come first on every press, move, release and double click) and
// the scale-to mode armed by the host's action. The session holds at most
// one; without it the selection tool behaves as if neither were active.
// Every method has a do-nothing default, so an implementation overrides
// only what it uses. A method returning true has handled the event.

#include "editor/ZdarzenieMyszy.h"
#include "shared/GPGraphics.h"

#include <QDomNode>
#include <QRect>

class TKontekstEdytora;

class TRozszerzenieWyboru {
public:
    virtual ~TRozszerzenieWyboru() = default;

    // Node editing is on: the grips, the move and the object rubber band
    // give way to the node handles.
    virtual bool EdycjaWezlow() const { return false; }
    // The element whose nodes are edited, else null.
    virtual QDomNode EdytowanyElement() const { return {}; }
    // A node handle is under the mouse.
    virtual bool UchwytWezlaGoracy() const { return false; }

    // A press while a node handle is hot (the node click).
    virtual bool Wcisniecie(const TZdarzenieMyszy&, TKontekstEdytora&) { return false; }
    // A left press that ends a passing mode (the arc height); true when it
    // did: the press, its drag and its release have no other effect.
    virtual bool ZakonczTryb(const TZdarzenieMyszy&, TKontekstEdytora&) { return false; }
    // A move with the left button held: a node drag under way or starting
    // on a hot handle.
    virtual bool Przeciaganie(const TZdarzenieMyszy&, TKontekstEdytora&) { return false; }
    // A move with no button (node hover, the arc-height mode).
    virtual bool Najechanie(const TZdarzenieMyszy&, TKontekstEdytora&) { return false; }
    // A left release ending a node drag.
    virtual bool Zwolnienie(const TZdarzenieMyszy&, TKontekstEdytora&) { return false; }
    virtual bool Dwuklik(const TZdarzenieMyszy&, TKontekstEdytora&) { return false; }
    // The rubber band released in node editing (canvas pixels).
    virtual void RamkaWezlow(const QRect&, bool /*shift*/, TKontekstEdytora&) {}
    // Node editing ends (a click elsewhere, select all, a short rubber band
    // with nothing current).
    virtual void ZakonczEdycjeWezlow(TKontekstEdytora&) {}
    // Draws the node handles in place of the selection grips; false leaves
    // the grips.
    virtual bool RysujUchwyty(TGPGraphics&, TKontekstEdytora&) { return false; }

    // The scale-to mode: armed by the host, used by the next left release
    // that ends neither a drag nor a rubber band, ended by any click.
    virtual bool SkalujDoUzbrojone() const { return false; }
    virtual void SkalujDo(const TZdarzenieMyszy&, TKontekstEdytora&) {}
    virtual void RozbrojSkalujDo(TKontekstEdytora&) {}
};
