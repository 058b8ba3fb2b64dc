#pragma once
// What the selection tool consults first: node editing of the current
// shape (hover, click, drag, rubber band, double click inserting or
// toggling nodes, the arc-height mode), entering and leaving groups by
// double click, and the scale-to mode's click.

#include "editor/RozszerzenieWyboru.h"

class TSesjaEdycji;

class TRozszerzenieWezlow : public TRozszerzenieWyboru {
public:
    explicit TRozszerzenieWezlow(TSesjaEdycji& sesja)
        : s_(sesja)
    {
    }

    // Starts node editing on the current element when it has points
    // (not a text, not a group); false otherwise.
    static bool EdytujWezly(TKontekstEdytora& k);
    // Edits the current element: a group is entered, a text goes to the
    // text object window, a shape's nodes are edited.
    static void EdytujObiekt(TKontekstEdytora& k);

    bool EdycjaWezlow() const override;
    QDomNode EdytowanyElement() const override;
    bool UchwytWezlaGoracy() const override;
    bool Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    bool ZakonczTryb(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    bool Przeciaganie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    bool Najechanie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    bool Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    bool Dwuklik(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void RamkaWezlow(const QRect& ramka, bool shift, TKontekstEdytora& k) override;
    void ZakonczEdycjeWezlow(TKontekstEdytora& k) override;
    bool RysujUchwyty(TGPGraphics& g, TKontekstEdytora& k) override;
    bool SkalujDoUzbrojone() const override;
    void SkalujDo(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void RozbrojSkalujDo(TKontekstEdytora& k) override;

private:
    // The hover's hint for the node under the mouse, or none.
    void PodpowiedzWezla();
    void DwuklikWezlow(const TZdarzenieMyszy& z);
    // A move in the arc-height mode: the height follows the snapped mouse.
    void WysokoscLuku(const TZdarzenieMyszy& z, TKontekstEdytora& k);

    TSesjaEdycji& s_;
};
