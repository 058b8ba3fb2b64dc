#pragma once
// What every creation tool does alike: the step counter (1 waits for the
// first click), a left press as a click, a press-drag-release working like
// click-move-click, the object under creation entering the container, its
// finishing as one document change, and its removal when the tool is left
// or the drawing aborted. A tool adds only its own clicks and moves.

#include "editor/StanNarzedzia.h"

#include <QDomElement>

class TStanTworzenia : public TStanNarzedzia {
public:
    int Krok() const { return krok_; }

    void Wejscie(TKontekstEdytora&) override { krok_ = 1; }
    void Wyjscie(TKontekstEdytora& k) override { Przerwij(k); }
    void Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Dwuklik(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    // Removes the object under creation from the drawing.
    void Przerwij(TKontekstEdytora& k) override;
    Qt::CursorShape Kursor() const override { return Qt::CrossCursor; }

protected:
    // A left click (or the release that ends a drag) at step Krok().
    virtual void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) = 0;
    // Right-button release: past the first step the unfinished object is
    // dropped by selecting the tool afresh.
    virtual void ZakonczPrawym(const TZdarzenieMyszy& z, TKontekstEdytora& k);

    void UstawKrok(int krok) { krok_ = krok; }
    // Appends element to the container as the object under creation, the
    // current and only selected element.
    void Utworz(const QDomElement& element, TKontekstEdytora& k);
    // The object under creation is done: nothing is selected any more and
    // the host hears of one change. Back to step 1.
    void ZakonczTworzenie(TKontekstEdytora& k);
    // The mouse travelled beyond twice the drag threshold since the press.
    static bool Przeciagnieto(const TZdarzenieMyszy& z, const TKontekstEdytora& k);
    // Beyond twice the drag threshold from a drawing point, in drawing units.
    static bool Odsuniety(TGPPointF od, TGPPointF punkt, const TKontekstEdytora& k);

private:
    int krok_ = 1;
};
