#include "editor/Obszary.h"

#include "document/DrzewoXml.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/FunGDI.h"

#include <QHash>

#include <iterator>

namespace {

bool zawiera(const TGPRectF& r, TGPPointF p)
{
    return p.X >= r.X && p.X <= r.X + r.Width && p.Y >= r.Y && p.Y <= r.Y + r.Height;
}

TGPRectF powiekszony(const TGPRectF& r, float margines)
{
    return { r.X - margines, r.Y - margines, r.Width + 2 * margines, r.Height + 2 * margines };
}

void przesun(TArea& a, const QTransform& przesuniecie, float dx, float dy)
{
    a.Path.Transform(przesuniecie);
    a.Region.Translate(dx, dy);
    a.Bounds.X += dx;
    a.Bounds.Y += dy;
}

} // namespace

TObszary::TObszary(const TWidok& widok, const TZaznaczenie& zaznaczenie)
    : widok_(widok)
    , zaznaczenie_(zaznaczenie)
{
}

void TObszary::BudujListeObszarow(const QDomNode& kontener)
{
    Wyczysc();
    TListaWezlow wezly;
    // The container itself is no object: an entered group yields its members.
    for (QDomNode n = kontener.firstChild(); !n.isNull(); n = n.nextSibling())
        TFunGDI::CollectAreaNodes(n, wezly, false);
    for (const QDomNode& wezel : wezly)
        Dodaj(wezel);
}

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
    std::vector<TKontur> stareKontury = std::move(kontury_);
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
        gotowe.insert(TozsamoscWezla(stare[i].Obszar.Node), { i, -1 });
        for (qsizetype c = 0; c < qsizetype(stare[i].Czlonkowie.size()); ++c)
            if (const void* klucz = TozsamoscWezla(stare[i].Czlonkowie[size_t(c)].Node); !gotowe.contains(klucz))
                gotowe.insert(klucz, { i, c });
    }
    const auto znajdz = [&](const QDomNode& wezel) -> const TMiejsce* {
        const auto it = gotowe.constFind(TozsamoscWezla(wezel));
        if (it == gotowe.constEnd() || (it->czlonek < 0 && stare[it->obszar].Obszar.Node.isNull()))
            return nullptr;
        return &*it;
    };
    // A member area handed out is copied: it may still serve its old group.
    const TGotowy gotowy = [&](const QDomNode& wezel) -> std::optional<TArea> {
        const TMiejsce* m = znajdz(wezel);
        if (!m)
            return std::nullopt;
        return m->czlonek < 0 ? stare[m->obszar].Obszar : stare[m->obszar].Czlonkowie[size_t(m->czlonek)];
    };
    obszary_.reserve(size_t(wezly.size()));
    kontury_.reserve(size_t(wezly.size()));
    czlonkowie_.reserve(size_t(wezly.size()));
    for (const QDomNode& wezel : wezly) {
        const TMiejsce* m = znajdz(wezel);
        if (m && m->czlonek < 0) {
            TGotowyObszar& g = stare[m->obszar];
            const bool zListy = m->obszar < poczatekNowych;
            const TKontur kontur = zListy ? stareKontury[m->obszar] : Kontur(g.Obszar);
            obszary_.push_back(std::move(g.Obszar));
            kontury_.push_back(kontur);
            czlonkowie_.push_back(std::move(g.Czlonkowie));
            g.Obszar.Node = QDomNode();
        } else if (m) {
            Dodaj(*gotowy(wezel), {});
        } else {
            TVArea czlonkowie;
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
        g.Obszar = Zbuduj(element, g.Czlonkowie);
        obszary.push_back(std::move(g));
    }
    return obszary;
}

void TObszary::Przesun(TGotoweObszary& obszary, float dx, float dy)
{
    const QTransform przesuniecie = QTransform::fromTranslate(dx, dy);
    for (TGotowyObszar& g : obszary) {
        przesun(g.Obszar, przesuniecie, dx, dy);
        for (TArea& czlonek : g.Czlonkowie)
            przesun(czlonek, przesuniecie, dx, dy);
    }
}

TGPRect TObszary::Granice(const TGotoweObszary& obszary)
{
    std::vector<const TGPPath*> sciezki;
    sciezki.reserve(obszary.size());
    for (const TGotowyObszar& g : obszary)
        sciezki.push_back(&g.Obszar.Path);
    return TFunGDI::PathBounds(sciezki);
}

std::optional<TObszary::TGotoweObszary> TObszary::KopieObszarow(const TListaWezlow& elementy) const
{
    TGotoweObszary kopie;
    kopie.reserve(size_t(elementy.size()));
    int od = 0;
    for (const QDomNode& element : elementy) {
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
        for (QDomElement e = kopia.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++c)
            if (c >= czlonkowie.size() || !podobne(czlonkowie[c].Node, e))
                return false;
        if (c != czlonkowie.size())
            return false;
    }
    for (size_t i = 0; i < obszary.size(); ++i) {
        const QDomNode& kopia = kopie[qsizetype(i)];
        obszary[i].Obszar.Node = kopia;
        size_t c = 0;
        for (QDomElement e = kopia.firstChildElement(); c < obszary[i].Czlonkowie.size(); e = e.nextSiblingElement(), ++c)
            obszary[i].Czlonkowie[c].Node = e;
    }
    return true;
}

void TObszary::DodajObszar(const QDomNode& element)
{
    Dodaj(element);
}

bool TObszary::OdswiezObszar(const QDomNode& element)
{
    const int i = Indeks(element);
    if (i >= 0) {
        TVArea czlonkowie;
        TArea obszar = Zbuduj(element, czlonkowie);
        Ustaw(i, std::move(obszar), std::move(czlonkowie));
    }
    return i >= 0;
}

void TObszary::GenerujAktualne()
{
    // The selection is in drawing order, like the list.
    int od = 0;
    for (const QDomNode& element : zaznaczenie_.Lista()) {
        const int i = Indeks(element, od);
        if (i < 0)
            continue;
        TVArea czlonkowie;
        TArea obszar = Zbuduj(element, czlonkowie);
        Ustaw(i, std::move(obszar), std::move(czlonkowie));
        od = i + 1;
    }
}

void TObszary::PrzesunAktualne(float dx, float dy)
{
    const QTransform przesuniecie = QTransform::fromTranslate(dx, dy);
    int od = 0;
    for (const QDomNode& element : zaznaczenie_.Lista()) {
        const int i = Indeks(element, od);
        if (i < 0)
            continue;
        przesun(obszary_[size_t(i)], przesuniecie, dx, dy);
        for (TArea& czlonek : czlonkowie_[size_t(i)])
            przesun(czlonek, przesuniecie, dx, dy);
        if (obszary_[size_t(i)].Path.PointCount() > 0) {
            kontury_[size_t(i)].Granice.X += dx;
            kontury_[size_t(i)].Granice.Y += dy;
        }
        od = i + 1;
    }
}

std::vector<TGPRectF> TObszary::GraniceAktualnych() const
{
    std::vector<TGPRectF> granice;
    granice.reserve(size_t(zaznaczenie_.Liczba()));
    int od = 0;
    for (const QDomNode& element : zaznaczenie_.Lista()) {
        const int i = Indeks(element, od);
        granice.push_back(i < 0 ? TGPRectF {} : obszary_[size_t(i)].Bounds);
        od = i < 0 ? od : i + 1;
    }
    return granice;
}

TGPRectF TObszary::GraniceElementu(const QDomNode& element) const
{
    const int i = Indeks(element);
    return i < 0 ? TGPRectF {} : obszary_[size_t(i)].Bounds;
}

QDomNode TObszary::ZnajdzObiekt(QPoint punktEkranu) const
{
    const TGPPointF p = widok_.EkranNaRysunek(punktEkranu);
    // From the top down: the first hit is the one a forward walk would keep.
    for (int i = int(obszary_.size()) - 1; i >= 0; --i) {
        if (!WZasiegu(i, p))
            continue;
        const TArea& a = obszary_[size_t(i)];
        if (a.Region.IsVisible(p))
            return a.Node;
        const float pioro = kontury_[size_t(i)].SzerokoscPiora;
        if (pioro >= 0 && NaKonturze(a.Path, pioro, p))
            return a.Node;
    }
    return {};
}

bool TObszary::TrafionyKontur(const QDomNode& element, QPoint punktEkranu) const
{
    const TGPPointF p = widok_.EkranNaRysunek(punktEkranu);
    const float pioro = TFunXML::ReadPen(element, Schemat::Pen).Width;
    const int i = Indeks(element);
    return NaKonturze(i < 0 ? TFunGDI::BuildAreaPath(element) : obszary_[size_t(i)].Path, pioro, p);
}

void TObszary::Wyczysc()
{
    obszary_.clear();
    kontury_.clear();
    czlonkowie_.clear();
}

// The outline is the area's path: a shape's outline, a text's frame (what
// its pen draws), a group's members' outlines.
TObszary::TKontur TObszary::Kontur(const TArea& obszar)
{
    const float pioro = TFunGDI::HasVisiblePen(obszar.Node) ? TFunXML::ReadPen(obszar.Node, Schemat::Pen).Width : -1;
    return { pioro, obszar.Path.PointCount() ? obszar.Path.GetBounds() : TGPRectF {} };
}

TArea TObszary::Zbuduj(const QDomNode& element, TVArea& czlonkowie, const TGotowy& gotowy)
{
    czlonkowie.clear();
    if (!TFunGDI::IsCombinable(element))
        return TFunGDI::MakeArea(element);
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        std::optional<TArea> obszar = gotowy ? gotowy(c) : std::nullopt;
        czlonkowie.push_back(obszar ? std::move(*obszar) : TFunGDI::MakeArea(c));
    }
    return TFunGDI::CombineAreas(element, czlonkowie);
}

void TObszary::Ustaw(int i, TArea obszar, TVArea czlonkowie)
{
    kontury_[size_t(i)] = Kontur(obszar);
    obszary_[size_t(i)] = std::move(obszar);
    czlonkowie_[size_t(i)] = std::move(czlonkowie);
}

void TObszary::Dodaj(TArea obszar, TVArea czlonkowie)
{
    kontury_.push_back(Kontur(obszar));
    obszary_.push_back(std::move(obszar));
    czlonkowie_.push_back(std::move(czlonkowie));
}

void TObszary::Dodaj(const QDomNode& element)
{
    TVArea czlonkowie;
    TArea obszar = Zbuduj(element, czlonkowie);
    Dodaj(std::move(obszar), std::move(czlonkowie));
}

bool TObszary::WZasiegu(int i, TGPPointF p) const
{
    if (zawiera(obszary_[size_t(i)].Bounds, p))
        return true;
    const TKontur& k = kontury_[size_t(i)];
    // Round joins and flat ends keep the stroke within half its width of
    // the outline; one more screen pixel covers the stroker's rounding.
    return k.SzerokoscPiora >= 0
        && zawiera(powiekszony(k.Granice, SzerokoscTestowa(k.SzerokoscPiora) / 2 + 1 / widok_.Skala()), p);
}

float TObszary::SzerokoscTestowa(float szerokoscPiora) const
{
    const float skala = widok_.Skala();
    return (szerokoscPiora * skala + PoszerzenieKonturu) / skala;
}

int TObszary::Indeks(const QDomNode& element, int od) const
{
    const int n = int(obszary_.size());
    if (n == 0 || element.isNull())
        return -1;
    od = od < 0 || od >= n ? 0 : od;
    for (int k = 0; k < n; ++k) {
        const int i = (od + k) % n;
        if (obszary_[size_t(i)].Node == element)
            return i;
    }
    return -1;
}

bool TObszary::NaKonturze(const TGPPath& kontur, float szerokoscPiora, TGPPointF punkt) const
{
    const float szerokosc = SzerokoscTestowa(szerokoscPiora);
    if (kontur.PointCount() == 0 || !zawiera(powiekszony(kontur.GetBounds(), szerokosc / 2 + 1 / widok_.Skala()), punkt))
        return false;
    return kontur.IsOutlineVisible(punkt, TGPPen(0xFF000000u, szerokosc));
}
