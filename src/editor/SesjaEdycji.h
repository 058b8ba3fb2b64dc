#pragma once
// What the tools of one editor share: the attached drawing and its parts,
// where new objects go, the current and the created element, the selection
// and its frames, the default style, the options, the view and the change
// channel to the host. The frame hosts one session and shows it; a tool
// reaches it through the editor context and keeps only its own step state.
// A new piece of shared state belongs here, never on the frame.

#include "editor/EdycjaWezlow.h"
#include "editor/KanalZmian.h"
#include "editor/Obszary.h"
#include "editor/OpcjeEdytora.h"
#include "editor/Przyciaganie.h"
#include "editor/RozszerzenieWyboru.h"
#include "editor/WartosciDomyslne.h"
#include "editor/Widok.h"
#include "editor/Zaznaczenie.h"
#include "render/Grip.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomNode>

#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class TSesjaEdycji {
public:
    // (notification name, parameter, node or null); see Kanal.h.
    using TPowiadom = std::function<void(const QString& nazwa, const QString& parametr, const QDomNode& wezel)>;

    // progPrzeciagania: the system's drag threshold in pixels.
    explicit TSesjaEdycji(int progPrzeciagania);
    TSesjaEdycji(const TSesjaEdycji&) = delete;
    TSesjaEdycji& operator=(const TSesjaEdycji&) = delete;

    // Takes the drawing (not owned) and the host's callback; the containers
    // are looked up, nothing is selected. False when the document is empty.
    bool Podlacz(QDomDocument* dokument, TPowiadom powiadom);
    void Odlacz();
    bool Podlaczona() const { return Dokument != nullptr; }

    // Tells the host; nothing when no host listens.
    void Powiadom(const QString& nazwa, const QString& parametr = {}, const QDomNode& wezel = {}) const;

    // The current layer may take new objects: it is visible and not blocked.
    bool WarstwaDostepna() const;
    // Leaves the entered group (all of them with wszystkie); with zaznacz
    // the group left becomes the current, only selected element, else
    // nothing is selected. False when no group was entered.
    bool WyjdzZGrupy(bool wszystkie, bool zaznacz);
    // Rebuilds the hit areas of what can be picked now.
    void BudujListeObszarow() { Obszary.BudujListeObszarow(ZakresZaznaczania()); }
    // The same after a structural edit that changed no kept object's shape.
    void UzgodnijListeObszarow(TObszary::TGotoweObszary nowe = {})
    {
        Obszary.UzgodnijListeObszarow(ZakresZaznaczania(), std::move(nowe));
    }
    void BudujPunktyPrzyciagania() { Przyciaganie.BudujPunktyPrzyciagania(Korzen, DodatkowePunkty); }
    // The same after a change of the view alone.
    void PrzebudujDlaWidoku() { Przyciaganie.PrzebudujDlaWidoku(Korzen, DodatkowePunkty); }
    // The group entered for editing, else the root.
    QDomNode ZakresZaznaczania() const { return Grupa.isNull() ? Korzen : Grupa; }

    // Leaves the arc-height mode, telling the host once when the height
    // changed; the bounds follow. False when the mode was off.
    bool ZakonczTrybWysokosciLuku();
    // Ends node editing (the arc-height mode first); true when it was on
    // with at least one handle.
    bool ZakonczEdycjeWezlow();

    // The frames of the selected objects and their union, from their hit
    // areas (an object without one adds nothing).
    void ObliczGranice();
    // Translates every selected object (a group through its members) and
    // refreshes their hit areas and the bounds. No notification: the
    // caller's change says it.
    void PrzesunZaznaczenie(float dx, float dy);

    // The drawing (not owned) and its parts.
    QDomDocument* Dokument = nullptr;
    QDomNode Korzen;
    QDomNode WezelProwadnic;
    QDomNode WezelMapy;
    QDomNode AktualnaWarstwa;
    // Receives new objects: the current layer or the entered group.
    QDomNode Kontener;
    QDomNode Grupa;
    QDomNode AktualnyElement;
    QDomNode TworzonyElement; // the object under creation, else null

    TZaznaczenie Zaznaczenie;
    // Screen frames of the selected objects and the grips around their union.
    std::vector<TGPRect> RamkiZaznaczenia;
    TSelectionGrips Uchwyty {};
    // Union of the selected objects' bounds (drawing units) and its screen
    // rectangle; empty without a selection.
    TGPRectF ProstokatZaznaczenia;
    QRect EkranZaznaczenia;
    // Node editing and the scale-to mode, consulted first by the selection
    // tool; null while no part provides them.
    std::unique_ptr<TRozszerzenieWyboru> RozszerzenieWyboru;
    // Node editing of the current element.
    TEdycjaWezlow EdycjaWezlow;
    // The next click picks the object whose size the selection takes.
    bool TrybSkalujDo = false;

    TWartosciDomyslne WartosciDomyslne;
    TOpcjeEdytora Opcje;
    int LiczbaSegmentow = 0; // of new circles and ellipses
    TWidok Widok;
    // The mouse in drawing units, snapped where the tool asks for it.
    TGPPointF KursorRysunku;
    // The operation under way's own snap candidates, kept across rebuilds
    // (set and cleared by the tool that needs them).
    TDodatkowePunkty DodatkowePunkty;

    // The areas of the objects last copied, with the clipboard text they
    // were copied as: pasting that same text gives the copies these areas
    // instead of new ones.
    struct TSchowekObszarow {
        QByteArray Tekst;
        TObszary::TGotoweObszary Obszary;
    };
    TSchowekObszarow SchowekObszarow;

    // Every document change goes through here (one snapshot per change).
    TKanalZmian Zmiany;

    // Picking and snapping, over the view, selection and options above
    // (declared after them, so built after them).
    TObszary Obszary;
    TPrzyciaganie Przyciaganie;

private:
    TPowiadom powiadom_;
};
