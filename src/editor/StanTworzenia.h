#pragma once
// What every creation tool does alike: the step counter (1 waits for the
// first click), a left press as a click, a press-drag-release working like
// click-move-click, the object under creation entering the container, its
// finishing as one document change, its removal when the tool is left or
// the drawing aborted, the hints, and the double click that finishes (the
// presses and releases of that double click are then ignored for one
// system double-click time). A tool adds only its own clicks and moves.

#include "editor/StanNarzedzia.h"

#include <QDomElement>
#include <QTimer>

class TStanTworzenia : public TStanNarzedzia {
public:
    TStanTworzenia();

    int Krok() const { return krok_; }

    void Wejscie(TKontekstEdytora&) override { krok_ = 1; }
    void Wyjscie(TKontekstEdytora& k) override { Przerwij(k); }
    void Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    // Finishes the object under creation ("ZakonczDwuklikiem").
    void Dwuklik(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    // Removes the object under creation from the drawing.
    void Przerwij(TKontekstEdytora& k) override;
    // The object being drawn shows no selection frame or grips.
    bool RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics& g, TKontekstEdytora& k) override;
    Qt::CursorShape Kursor() const override { return Qt::CrossCursor; }

    // Presses and releases are ignored until this fires (a double click
    // has just finished the object).
    bool CzekaPoDwukliku() const { return timerDblClick_.isActive(); }
    void TimerDblClick_OnTimer() { timerDblClick_.stop(); }

protected:
    // A left click (or the release that ends a drag) at step Krok().
    virtual void Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) = 0;
    // Right-button release: past the first step the unfinished object is
    // dropped by selecting the tool afresh.
    virtual void ZakonczPrawym(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    // What a double click does to the object before it is finished.
    virtual void PrzedDwuklikiem(TKontekstEdytora&) {}

    void UstawKrok(int krok) { krok_ = krok; }
    // Appends element to the container as the object under creation, the
    // current and only selected element.
    void Utworz(const QDomElement& element, TKontekstEdytora& k);
    // The object under creation is done: it gets its hit area, nothing is
    // selected any more, its points become snap candidates and the host
    // hears of one change. Back to step 1.
    void ZakonczTworzenie(TKontekstEdytora& k);
    // The hint in the host's status bar ("<b>" marks bold); a null text
    // leaves the hint as it is.
    static void Podpowiedz(TKontekstEdytora& k, const QString& tekst);
    // The mouse travelled beyond twice the drag threshold since the press.
    static bool Przeciagnieto(const TZdarzenieMyszy& z, const TKontekstEdytora& k);
    // Beyond twice the drag threshold from a drawing point, in drawing units.
    static bool Odsuniety(TGPPointF od, TGPPointF punkt, const TKontekstEdytora& k);
    // A new element of the drawing with its id: prefix and the next number.
    static QDomElement NowyElement(TKontekstEdytora& k, const QString& nazwa);
    // The element under creation, as an element.
    static QDomElement Tworzony(const TKontekstEdytora& k) { return k.Sesja().TworzonyElement.toElement(); }

private:
    int krok_ = 1;
    QTimer timerDblClick_;
};
