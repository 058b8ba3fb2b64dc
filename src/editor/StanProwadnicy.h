#pragma once
// The guide-line tool. A click away from guides places a new guide at
// 90 degrees, which then turns towards the mouse (Ctrl: 15-degree steps)
// until a click, then follows the mouse until a click; a click on a guide
// makes a copy of it that follows the mouse. Guides belong to no layer, so
// hidden or blocked layers do not matter.

#include "editor/StanTworzenia.h"

class TStanProwadnicy : public TStanTworzenia {
public:
    void Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;

protected:
    void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
};
