// The hit areas kept across a structural edit: the list matched to the
// objects that can be picked after it, group areas put together from their
// members' areas, and areas made ahead for new objects or handed on to
// copies.
#include "editor/Obszary.h"

#include "document/DrzewoXml.h"
#include "render/FunGDI.h"

#include <QHash>

#include <iterator>

// Collects the pickable nodes afresh, pools the old entries together with the areas supplied in
// nowe, indexes the pool by node, and then fills the list in the new order from the pool where it
// can, building the rest. Pooled areas that no node claims are dropped when stare goes out of
// scope.
void TObszary::UzgodnijListeObszarow(const QDomNode& kontener, TGotoweObszary nowe)
{
    TListaWezlow wezly;
    for (QDomNode n = kontener.firstChild(); !n.isNull(); n = n.nextSibling())
        TFunGDI::CollectAreaNodes(n, wezly, false);
    // The old list with its kept member areas, then the new areas: each
    // becomes one entry (czlonek -1 for a listed area itself).
    TGotoweObszary stare;
    stare.reserve(obszary_.size() + nowe.size());
    for (size_t i = 0; i < obszary_.size(); ++i)
        stare.push_back({ std::move(obszary_[i]), std::move(czlonkowie_[i]) });
    // The old summaries are moved out before Wyczysc clears the vectors; the old entries keep
    // their indices in stare, so each one's summary stays at the same position.
    std::vector<TKontur> stareKontury = std::move(kontury_);
    // Entries from here on came from nowe and have no stored summary.
    const size_t poczatekNowych = stare.size();
    std::move(nowe.begin(), nowe.end(), std::back_inserter(stare));
    Wyczysc();
    struct TMiejsce {
        size_t obszar;
        qsizetype czlonek;
    };
    QHash<const void*, TMiejsce> gotowe;
    gotowe.reserve(qsizetype(stare.size()));
    for (size_t i = 0; i < stare.size(); ++i) {
        // QHash::insert replaces any earlier value, so a listed area overrides a member entry
        // registered before it for the same node.
        gotowe.insert(TozsamoscWezla(stare[i].Obszar.Node), { i, -1 });
        for (qsizetype c = 0; c < qsizetype(stare[i].Czlonkowie.size()); ++c)
            if (const void* klucz = TozsamoscWezla(stare[i].Czlonkowie[size_t(c)].Node); !gotowe.contains(klucz))
                gotowe.insert(klucz, { i, c });
    }
    const auto znajdz = [&](const QDomNode& wezel) -> const TMiejsce* {
        const auto it = gotowe.constFind(TozsamoscWezla(wezel));
        // A listed area whose node has been cleared was already taken, so a second node with the
        // same key gets nothing and is built instead.
        if (it == gotowe.constEnd() || (it->czlonek < 0 && stare[it->obszar].Obszar.Node.isNull()))
            return nullptr;
        return &*it;
    };
    // A member area handed out is copied: it may still serve its old group.
    const TGotowy gotowy = [&](const QDomNode& wezel) -> std::optional<TArea> {
        const TMiejsce* m = znajdz(wezel);
        if (!m)
            return std::nullopt;
        // Returns a copy, so the pool entry stays intact for any other lookup.
        return m->czlonek < 0 ? stare[m->obszar].Obszar : stare[m->obszar].Czlonkowie[size_t(m->czlonek)];
    };
    obszary_.reserve(size_t(wezly.size()));
    kontury_.reserve(size_t(wezly.size()));
    czlonkowie_.reserve(size_t(wezly.size()));
    for (const QDomNode& wezel : wezly) {
        const TMiejsce* m = znajdz(wezel);
        // A listed area is taken whole with its members, reusing the stored summary when it came
        // from the old list and computing one for an area from nowe.
        if (m && m->czlonek < 0) {
            TGotowyObszar& g = stare[m->obszar];
            const bool zListy = m->obszar < poczatekNowych;
            const TKontur kontur = zListy ? stareKontury[m->obszar] : Kontur(g.Obszar);
            obszary_.push_back(std::move(g.Obszar));
            kontury_.push_back(kontur);
            czlonkowie_.push_back(std::move(g.Czlonkowie));
            // Marks the pool entry as taken.
            g.Obszar.Node = QDomNode();
        } else if (m) {
            // A node found only as a member, for instance after ungrouping, becomes a top-level
            // entry with a copy of its member area and no members.
            Dodaj(*gotowy(wezel), {});
        } else {
            TVArea czlonkowie;
            // Otherwise the area is built, and a group takes its members' areas from the pool
            // where they exist, as after grouping.
            TArea obszar = Zbuduj(wezel, czlonkowie, gotowy);
            Dodaj(std::move(obszar), std::move(czlonkowie));
        }
    }
}

TObszary::TGotoweObszary TObszary::ZbudujDla(const TListaWezlow& elementy)
{
    TGotoweObszary obszary;
    obszary.reserve(size_t(elementy.size()));
    for (const QDomNode& element : elementy) {
        TGotowyObszar g;
        // Static and independent of the list, so the caller can measure and move these areas
        // before the elements are inserted.
        g.Obszar = Zbuduj(element, g.Czlonkowie);
        obszary.push_back(std::move(g));
    }
    return obszary;
}

void TObszary::Przesun(TGotoweObszary& obszary, float dx, float dy)
{
    // The group area and each member area get the same offset, keeping them aligned.
    const QTransform przesuniecie = QTransform::fromTranslate(dx, dy);
    for (TGotowyObszar& g : obszary) {
        PrzesunObszar(g.Obszar, przesuniecie, dx, dy);
        for (TArea& czlonek : g.Czlonkowie)
            PrzesunObszar(czlonek, przesuniecie, dx, dy);
    }
}

TGPRect TObszary::Granice(const TGotoweObszary& obszary)
{
    // Pointers into obszary, used only within this call.
    std::vector<const TGPPath*> sciezki;
    sciezki.reserve(obszary.size());
    for (const TGotowyObszar& g : obszary)
        sciezki.push_back(&g.Obszar.Path);
    // Only the top-level paths are measured; member paths are not added.
    return TFunGDI::PathBounds(sciezki);
}

std::optional<TObszary::TGotoweObszary> TObszary::KopieObszarow(const TListaWezlow& elementy) const
{
    TGotoweObszary kopie;
    kopie.reserve(size_t(elementy.size()));
    int od = 0;
    for (const QDomNode& element : elementy) {
        // Uses the rolling hint; one missing element discards everything copied so far.
        const int i = Indeks(element, od);
        if (i < 0)
            return std::nullopt;
        kopie.push_back({ obszary_[size_t(i)], czlonkowie_[size_t(i)] });
        od = i + 1;
    }
    return kopie;
}

bool TObszary::PrzypiszKopiom(TGotoweObszary& obszary, const TListaWezlow& kopie)
{
    // The shape check compares node names only: each element, then its direct child elements
    // against the member areas.
    const auto podobne = [](const QDomNode& a, const QDomNode& b) { return a.nodeName() == b.nodeName(); };
    if (qsizetype(obszary.size()) != kopie.size())
        return false;
    for (size_t i = 0; i < obszary.size(); ++i) {
        const QDomNode& kopia = kopie[qsizetype(i)];
        if (!podobne(obszary[i].Obszar.Node, kopia))
            return false;
        const TVArea& czlonkowie = obszary[i].Czlonkowie;
        if (czlonkowie.empty())
            continue;
        size_t c = 0;
        // Counting child elements: an extra child or a name mismatch fails here, and fewer
        // children fail just below.
        for (QDomElement e = kopia.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++c)
            if (c >= czlonkowie.size() || !podobne(czlonkowie[c].Node, e))
                return false;
        if (c != czlonkowie.size())
            return false;
    }
    // Nodes are reassigned only in a second pass, after every check has passed, so a failure
    // leaves the areas untouched.
    for (size_t i = 0; i < obszary.size(); ++i) {
        const QDomNode& kopia = kopie[qsizetype(i)];
        obszary[i].Obszar.Node = kopia;
        size_t c = 0;
        // Bounded by the member count, which the first pass matched to the child count.
        for (QDomElement e = kopia.firstChildElement(); c < obszary[i].Czlonkowie.size(); e = e.nextSiblingElement(), ++c)
            obszary[i].Czlonkowie[c].Node = e;
    }
    return true;
}

TArea TObszary::Zbuduj(const QDomNode& element, TVArea& czlonkowie, const TGotowy& gotowy)
{
    // Cleared first, so an element that cannot be combined returns with no members.
    czlonkowie.clear();
    if (!TFunGDI::IsCombinable(element))
        return TFunGDI::MakeArea(element);
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // An empty gotowy makes every member area afresh.
        std::optional<TArea> obszar = gotowy ? gotowy(c) : std::nullopt;
        czlonkowie.push_back(obszar ? std::move(*obszar) : TFunGDI::MakeArea(c));
    }
    return TFunGDI::CombineAreas(element, czlonkowie);
}
