#pragma once
// The text tool: a click makes an empty "Text" there in the default text
// style; it stays the object under creation, its text to be written through
// the document, until the next click or an abort, which drop it only while
// its text is still empty.

#include "editor/StanTworzenia.h"

class TStanTekstu : public TStanTworzenia {
public:
    void Przerwij(TKontekstEdytora& k) override;
    // The first click of a double click made the text; the second makes no
    // other and leaves it under creation.
    void Dwuklik(const TZdarzenieMyszy&, TKontekstEdytora&) override {}
    // Typing and editing belong to the text itself, not to the canvas.
    bool RysujNakladke(TWarstwaNakladki, TGPGraphics&, TKontekstEdytora&) override { return false; }
    Qt::CursorShape Kursor() const override { return Qt::IBeamCursor; }

protected:
    void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;

private:
    // Drops the text under creation while its text is empty, else lets it be.
    static void PuscTworzony(TKontekstEdytora& k);
};
