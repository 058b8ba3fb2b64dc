#include "editor/Obszary.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/FunGDI.h"

#include <QHash>

namespace {

bool zawiera(const TGPRectF& r, TGPPointF p)
{
    return p.X >= r.X && p.X <= r.X + r.Width && p.Y >= r.Y && p.Y <= r.Y + r.Height;
}

TGPRectF powiekszony(const TGPRectF& r, float margines)
{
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
    TVArea nowe;
    // The container itself is no object: an entered group yields its members.
    for (QDomNode n = kontener.firstChild(); !n.isNull(); n = n.nextSibling())
        TFunGDI::CollectAreas(n, nowe, false);
    for (TArea& obszar : nowe)
        Dodaj(std::move(obszar));
}

void TObszary::UzgodnijListeObszarow(const QDomNode& kontener)
{
    TListaWezlow wezly;
    for (QDomNode n = kontener.firstChild(); !n.isNull(); n = n.nextSibling())
        TFunGDI::CollectAreaNodes(n, wezly, false);
    // Old areas by their element's id; a repeated id finds one of them and
    // the others are made afresh.
    QHash<QString, size_t> poId;
    poId.reserve(obszary_.size());
    for (size_t i = 0; i < obszary_.size(); ++i)
        poId.emplace(obszary_[i].Node.toElement().attribute(Schemat::Id), i);
    TVArea stare = std::move(obszary_);
    std::vector<TKontur> stareKontury = std::move(kontury_);
    Wyczysc();
    obszary_.reserve(size_t(wezly.size()));
    kontury_.reserve(size_t(wezly.size()));
    for (const QDomNode& wezel : wezly) {
        const auto it = poId.constFind(wezel.toElement().attribute(Schemat::Id));
        if (it != poId.constEnd() && !stare[*it].Node.isNull() && stare[*it].Node == wezel) {
            obszary_.push_back(std::move(stare[*it]));
            kontury_.push_back(stareKontury[*it]);
            stare[*it].Node = QDomNode();
        } else {
            Dodaj(TFunGDI::MakeArea(wezel));
        }
    }
}

void TObszary::DodajObszar(const QDomNode& element)
{
    Dodaj(TFunGDI::MakeArea(element));
}

bool TObszary::OdswiezObszar(const QDomNode& element)
{
    const int i = Indeks(element);
    if (i >= 0)
        Ustaw(i, TFunGDI::MakeArea(element));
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
        Ustaw(i, TFunGDI::MakeArea(element));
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
        TArea& a = obszary_[size_t(i)];
        a.Path.Transform(przesuniecie);
        a.Region.Translate(dx, dy);
        a.Bounds.X += dx;
        a.Bounds.Y += dy;
        if (a.Path.PointCount() > 0) {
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
}

// The outline is the area's path: a shape's outline, a text's frame (what
// its pen draws), a group's members' outlines.
TObszary::TKontur TObszary::Kontur(const TArea& obszar)
{
    const float pioro = TFunGDI::HasVisiblePen(obszar.Node) ? TFunXML::ReadPen(obszar.Node, Schemat::Pen).Width : -1;
    return { pioro, obszar.Path.PointCount() ? obszar.Path.GetBounds() : TGPRectF {} };
}

void TObszary::Ustaw(int i, TArea obszar)
{
    kontury_[size_t(i)] = Kontur(obszar);
    obszary_[size_t(i)] = std::move(obszar);
}

void TObszary::Dodaj(TArea obszar)
{
    kontury_.push_back(Kontur(obszar));
    obszary_.push_back(std::move(obszar));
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
