/*
 * Keeps three parallel vectors (areas, outline summaries and group member areas) that always grow,
 * shrink and change together, so index i names the same object in each. Picking maps the screen
 * point into drawing coordinates through the view. It then walks the list from last to first,
 * rejecting entries cheaply by their bounds before the exact region and outline tests. The
 * operations on the selection walk it with a rolling index hint, because it is kept in the same
 * order as the list.
 */
#include "editor/Obszary.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/FunGDI.h"

namespace {

bool zawiera(const TGPRectF& r, TGPPointF p)
{
    // Inclusive on all four edges, so a point lying exactly on the right or bottom edge counts as
    // inside.
    return p.X >= r.X && p.X <= r.X + r.Width && p.Y >= r.Y && p.Y <= r.Y + r.Height;
}

TGPRectF powiekszony(const TGPRectF& r, float margines)
{
    // Grows every side by the margin, e.g. {10, 10, 20, 20} with 2 becomes {8, 8, 24, 24}.
    return { r.X - margines, r.Y - margines, r.Width + 2 * margines, r.Height + 2 * margines };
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

void TObszary::DodajObszar(const QDomNode& element)
{
    Dodaj(element);
}

bool TObszary::OdswiezObszar(const QDomNode& element)
{
    const int i = Indeks(element);
    if (i >= 0) {
        TVArea czlonkowie;
        // Members are rebuilt too, so any member areas kept beside the entry are replaced.
        TArea obszar = Zbuduj(element, czlonkowie);
        Ustaw(i, std::move(obszar), std::move(czlonkowie));
    }
    // An element without an entry leaves the list untouched.
    return i >= 0;
}

void TObszary::GenerujAktualne()
{
    // The selection is in drawing order, like the list.
    int od = 0;
    for (const QDomNode& element : zaznaczenie_.Lista()) {
        // Starting at the hint finds the next selected element at once when it follows the
        // previous one; a miss leaves the hint where it was.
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
        // Translating keeps the exact geometry without asking the renderer again; the pen width in
        // the summary stays valid, since a move does not change it.
        PrzesunObszar(obszary_[size_t(i)], przesuniecie, dx, dy);
        for (TArea& czlonek : czlonkowie_[size_t(i)])
            PrzesunObszar(czlonek, przesuniecie, dx, dy);
        // An empty path keeps the empty rectangle Kontur gives it, so its bounds are shifted only
        // when it has points.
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
        // Every selected element gets one entry, empty when it has no area, so positions match the
        // selection's.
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
        // The fill region is tested first; the outline test runs only when the pen shows, since a
        // negative width marks a hidden pen.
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
    // Unlike picking, this reads the pen from the element on each call and does not ask whether it
    // shows; an element outside the list gets its path built afresh.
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
    // -1 stands for a hidden pen, which every caller tests as below zero.
    const float pioro = TFunGDI::HasVisiblePen(obszar.Node) ? TFunXML::ReadPen(obszar.Node, Schemat::Pen).Width : -1;
    return { pioro, obszar.Path.PointCount() ? obszar.Path.GetBounds() : TGPRectF {} };
}

void TObszary::PrzesunObszar(TArea& a, const QTransform& przesuniecie, float dx, float dy)
{
    a.Path.Transform(przesuniecie);
    a.Region.Translate(dx, dy);
    a.Bounds.X += dx;
    a.Bounds.Y += dy;
}

void TObszary::Ustaw(int i, TArea obszar, TVArea czlonkowie)
{
    // The summary is taken before obszar is moved out.
    kontury_[size_t(i)] = Kontur(obszar);
    obszary_[size_t(i)] = std::move(obszar);
    czlonkowie_[size_t(i)] = std::move(czlonkowie);
}

void TObszary::Dodaj(TArea obszar, TVArea czlonkowie)
{
    // Kept in the same order as Ustaw, for the same reason.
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
    // The pen is put into screen pixels, widened there and brought back, so the added margin stays
    // 9 screen pixels at any zoom: pen 2 at scale 0.5 gives (1 + 9) / 0.5 = 20 drawing units, and
    // at scale 2 it gives (4 + 9) / 2 = 6.5.
    return (szerokoscPiora * skala + PoszerzenieKonturu) / skala;
}

int TObszary::Indeks(const QDomNode& element, int od) const
{
    const int n = int(obszary_.size());
    if (n == 0 || element.isNull())
        return -1;
    // A hint out of range falls back to the start.
    od = od < 0 || od >= n ? 0 : od;
    for (int k = 0; k < n; ++k) {
        // Wraps round so each entry is checked once, e.g. n = 5 and od = 3 check 3, 4, 0, 1, 2.
        const int i = (od + k) % n;
        if (obszary_[size_t(i)].Node == element)
            return i;
    }
    return -1;
}

bool TObszary::NaKonturze(const TGPPath& kontur, float szerokoscPiora, TGPPointF punkt) const
{
    const float szerokosc = SzerokoscTestowa(szerokoscPiora);
    // The same bounds prefilter as WZasiegu, so the exact stroke test runs only near the path.
    if (kontur.PointCount() == 0 || !zawiera(powiekszony(kontur.GetBounds(), szerokosc / 2 + 1 / widok_.Skala()), punkt))
        return false;
    // Only the pen's width matters for the hit test, not its colour.
    return kontur.IsOutlineVisible(punkt, TGPPen(0xFF000000u, szerokosc));
}
