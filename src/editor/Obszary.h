#pragma once
// The editor's hit areas: one per pickable object of the container being
// edited, in drawing order, so the topmost object under the mouse is found
// without touching the document. Areas come from the renderer; after an edit
// only the changed objects' areas are recomputed. A group's area is put
// together from its members' areas, which are kept beside it: grouping
// reuses the areas the objects had, and ungrouping gives them back.

#include "editor/Widok.h"
#include "editor/Zaznaczenie.h"
#include "render/GDIObszary.h"

#include <QDomNode>
#include <QPoint>
#include <QTransform>

#include <functional>
#include <optional>

class TObszary {
public:
    // Screen pixels added to the drawn pen width for the outline test.
    static constexpr float PoszerzenieKonturu = 9.0f;

    // The view and the selection belong to the owner and must outlive this.
    TObszary(const TWidok& widok, const TZaznaczenie& zaznaczenie);

    const TVArea& Obszary() const { return obszary_; }

    // An element's area with its members' areas (a group's), made ahead of
    // adding it to the list.
    struct TGotowyObszar {
        TArea Obszar;
        TVArea Czlonkowie;
    };
    using TGotoweObszary = std::vector<TGotowyObszar>;
    // Areas for the elements, made now: a paste measures its block from
    // them, then moves them together with the elements.
    static TGotoweObszary ZbudujDla(const TListaWezlow& elementy);
    static void Przesun(TGotoweObszary& obszary, float dx, float dy);
    // NodeBounds of their elements, from their paths.
    static TGPRect Granice(const TGotoweObszary& obszary);
    // Copies of the listed elements' areas (with their members'); none
    // unless every element has one.
    std::optional<TGotoweObszary> KopieObszarow(const TListaWezlow& elementy) const;
    // Gives the areas to exact copies of their elements, one each in order,
    // members to the copies' child elements; false, changing nothing, when
    // the elements are not shaped like the areas' own.
    static bool PrzypiszKopiom(TGotoweObszary& obszary, const TListaWezlow& kopie);

    // Clears the list and makes an area for every visible, unblocked object
    // among the container's descendants (a group as one area, its members
    // none). kontener: the entered group, else the document element.
    void BudujListeObszarow(const QDomNode& kontener);
    // The same list, keeping the areas of the elements that were in it:
    // after edits that changed which objects can be picked or their order
    // (grouping, pasting, deleting, stacking) but no kept object's shape.
    // nowe: areas made ahead for new elements, taken instead of new ones.
    void UzgodnijListeObszarow(const QDomNode& kontener, TGotoweObszary nowe = {});
    // Appends an area for the element, without any visibility test.
    void DodajObszar(const QDomNode& element);
    // Recomputes the element's area in place; false when it has none.
    bool OdswiezObszar(const QDomNode& element);
    // OdswiezObszar for every selected element (the selection bounds are
    // the caller's).
    void GenerujAktualne();
    // After the selected elements were moved by (dx, dy): their areas are
    // moved likewise instead of being recomputed.
    void PrzesunAktualne(float dx, float dy);
    // Bounds of the element's hit region; empty when it has no area.
    TGPRectF GraniceElementu(const QDomNode& element) const;
    // The same for every selected element, in selection order.
    std::vector<TGPRectF> GraniceAktualnych() const;

    // The topmost object whose region holds the point, or whose visible
    // outline passes within the widened pen; null when none.
    QDomNode ZnajdzObiekt(QPoint punktEkranu) const;
    // Whether the point lies on the element's outline stroked with its pen
    // widened by PoszerzenieKonturu screen pixels, at any zoom.
    bool TrafionyKontur(const QDomNode& element, QPoint punktEkranu) const;

    // At detach.
    void Wyczysc();

private:
    // Read once per area, so picking never reads the document: the pen
    // width when the pen shows (else negative) and the outline's bounds.
    struct TKontur {
        float SzerokoscPiora;
        TGPRectF Granice;
    };
    static TKontur Kontur(const TArea& obszar);
    // The element's area, a combinable group's from its members' areas:
    // those gotowy gives (areas kept from before an edit), others made.
    using TGotowy = std::function<std::optional<TArea>(const QDomNode&)>;
    static TArea Zbuduj(const QDomNode& element, TVArea& czlonkowie, const TGotowy& gotowy = {});
    static void PrzesunObszar(TArea& obszar, const QTransform& przesuniecie, float dx, float dy);
    void Ustaw(int i, TArea obszar, TVArea czlonkowie);
    void Dodaj(TArea obszar, TVArea czlonkowie);
    void Dodaj(const QDomNode& element);
    // Whether a point may hit area i at all: inside its region's bounds, or
    // near its shown outline. Tighter than the object's size as a margin and
    // never rejecting a point the exact tests accept.
    bool WZasiegu(int i, TGPPointF p) const;
    float SzerokoscTestowa(float szerokoscPiora) const;
    // Index of the element's area, searched from the hint round the list
    // (callers walking in drawing order find each next area at once); -1.
    int Indeks(const QDomNode& element, int od = 0) const;
    bool NaKonturze(const TGPPath& kontur, float szerokoscPiora, TGPPointF punkt) const;

    const TWidok& widok_;
    const TZaznaczenie& zaznaczenie_;
    TVArea obszary_;
    std::vector<TKontur> kontury_; // one per area
    std::vector<TVArea> czlonkowie_; // one per area: a group's members' areas
};
