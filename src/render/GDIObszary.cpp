/*
 * Builds what the editor picks and measures objects by. BuildAreaPath gives an object's outline (a
 * "Text" contributes its frame), BuildHitRegion its pickable region, filled interior plus a band
 * widened by the pen, and MakeArea bundles path, region and the region's bounds into a TArea.
 * obiektyObszarow finds the visible top-level objects that the Collect functions, NodeBoundsIfAny
 * and CollectInRect work on; AreaAt scans a list from the end to find the topmost hit. TGranice
 * accumulates whole-unit bounds, and DrawComponentThumbnail loads a file and draws it fitted into
 * a bitmap.
 */
#include "render/GDIObszary.h"

#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "render/GDIObrys.h"
#include "render/GDIPredykaty.h"
#include "render/GDIPrzejscia.h"
#include "render/GDITekst.h"
#include "shared/GPGraphics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Flatness, in drawing units, used for widening outlines of ordinary size.
constexpr float PlaskoscPoszerzenia = 0.25f;
constexpr float PlaskoscWzgledna = 1e-5f;
// Integer bounds stay within this, so their width and height cannot
// overflow however far a file puts its points.
constexpr double GranicaCalkowita = 1 << 29;

bool widoczny(const QDomNode& node)
{
    return TFunXML::ReadBool(node, Schemat::Visible, Schemat::Domyslne::Visible);
}

bool zablokowany(const QDomNode& node)
{
    return TFunXML::ReadBool(node, Schemat::Blocked, Schemat::Domyslne::Blocked);
}

// Every visible shape and group from node down, in document order, without
// entering groups; blocked nodes are skipped with their subtree unless
// withBlocked.
template <typename Obiekt>
void obiektyObszarow(const QDomNode& node, bool withBlocked, Obiekt&& obiekt)
{
    // Hidden nodes, and blocked ones unless withBlocked, are skipped with everything below them;
    // only groups stop the descent, so their members are never reported separately.
    PrzejdzDrzewo(node, [&](const QDomNode& n) {
        if (!n.isElement() || !widoczny(n) || (!withBlocked && zablokowany(n)))
            return TKrok::Pomin;
        if (TFunGDIPredykaty::IsShape(n, true))
            obiekt(n);
        return n.nodeName() == Schemat::Group ? TKrok::Pomin : TKrok::Wejdz;
    });
}

bool wypelniony(const QDomNode& node)
{
    return TFunGDIPredykaty::HasVisibleFill(node) || TFunGDIPredykaty::HasVisibleHatch(node);
}

// Huge outlines (far-off points or an enormous pen read from a file) are
// flattened relative to their size, so they cannot turn into millions of
// pieces; drawings of ordinary size keep the fixed flatness.
float plaskosc(const TGPPath& path, float penWidth)
{
    // A path a million units wide is flattened at 10 units; one 1000 wide would get 0.01, so 0.25
    // applies; non-finite bounds also fall back to 0.25.
    const TGPRectF b = path.GetBounds();
    const float extent = std::max({ b.Width, b.Height, penWidth });
    return std::isfinite(extent) ? std::max(PlaskoscPoszerzenia, extent * PlaskoscWzgledna) : PlaskoscPoszerzenia;
}

TGPPath poszerzony(TGPPath path, const QDomNode& node)
{
    // The band is widened with the node's own pen, so it is as wide as the drawn stroke.
    const TPenDesc pen = TFunXML::ReadPen(node, Schemat::Pen);
    const float flatness = plaskosc(path, pen.Width);
    path.Widen(TGPPen(pen.Color, pen.Width), flatness);
    return path;
}

void dodajKsztalt(TGPRegion& region, const QDomNode& node)
{
    TGPPath path;
    // Only this node's own outline; BuildHitRegion visits the descendants itself.
    TFunMATH::AddShapeOutline(node, path);
    const bool filled = wypelniony(node);
    // Neither filled nor stroked: the band along the outline keeps it
    // pickable.
    const bool stroked = TFunGDIPredykaty::HasVisiblePen(node) || !filled;
    if (filled)
        region.Union(path);
    if (stroked)
        region.Union(poszerzony(path, node));
}

void dodajTekst(TGPRegion& region, const QDomNode& node, const TUlozonyNapis& napis)
{
    const bool filled = wypelniony(node);
    const bool stroked = TFunGDIPredykaty::HasVisiblePen(node);
    // With no fill and no pen the glyph box is taken whole, so clicking anywhere over the letters
    // picks the text.
    if (!filled && !stroked) {
        region.Union(napis.Glyphs.GetBounds());
        return;
    }
    // Filled or stroked, the frame's interior is pickable; a pen adds the band around it.
    region.Union(napis.Frame);
    if (stroked)
        region.Union(poszerzony(napis.Frame, node));
}

bool skonczony(const TGPRectF& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

// Values are clamped before conversion so a far-off coordinate cannot exceed int's range.
int calkowita(double value)
{
    return int(std::clamp(value, -GranicaCalkowita, GranicaCalkowita));
}

// The smallest whole-unit rectangle around the outlines added so far.
class TGranice {
public:
    void Dodaj(const TGPPath& path)
    {
        const TGPRectF r = path.GetBounds();
        // An empty path or non-finite bounds are left out, so one bad outline does not spoil the
        // whole union.
        if (path.PointCount() == 0 || !skonczony(r))
            return;
        // Corners rather than QRectF::united, which drops an outline
        // without area (a straight line) from the union.
        const QRectF q = r.toQRectF();
        if (!suma_)
            suma_ = q;
        else
            suma_->setCoords(std::min(suma_->left(), q.left()), std::min(suma_->top(), q.top()),
                             std::max(suma_->right(), q.right()), std::max(suma_->bottom(), q.bottom()));
    }

    std::optional<TGPRect> Wynik() const
    {
        if (!suma_)
            return std::nullopt;
        // Outward rounding: left 2.3 and right 7.1 become 2 and 8, width 6.
        const int l = calkowita(std::floor(suma_->left()));
        const int t = calkowita(std::floor(suma_->top()));
        const int r = calkowita(std::ceil(suma_->right()));
        const int b = calkowita(std::ceil(suma_->bottom()));
        // With each side within ±2^29, r - l and b - t are at most 2^30 and fit in int.
        return TGPRect { l, t, r - l, b - t };
    }

private:
    std::optional<QRectF> suma_;
};

bool dotyka(const TGPRectF& a, const TGPRectF& b)
{
    // Edges count as touching, so zero-size rectangles (a point, a straight line's bounds) still
    // match.
    return a.X <= b.X + b.Width && b.X <= a.X + a.Width && a.Y <= b.Y + b.Height && b.Y <= a.Y + a.Height;
}

bool wZaznaczeniu(const QDomNode& node, const TGPRegion& rectRegion, const TGPRectF& rectBounds, bool wholeOnly)
{
    const TGPRegion hit = TFunGDIObszary::BuildHitRegion(node);
    // The bounds test comes before the region intersection and rejects far-off objects cheaply.
    if (hit.IsEmpty() || !dotyka(hit.GetBounds(), rectBounds))
        return false;
    TGPRegion common = hit;
    common.Intersect(rectRegion);
    // With wholeOnly the object is taken only when its whole region lies inside the selection,
    // i.e. the intersection equals it.
    return !common.IsEmpty() && (!wholeOnly || common.Equals(hit));
}

// Scale and shift that fit bounds into a bitmap of w x h pixels (last pixel
// row and column included), centred, keeping the aspect.
std::optional<QTransform> dopasowanie(const TGPRect& b, int width, int height)
{
    // One less than the pixel count so the last row and column are reached: 64 pixels give a span
    // of 63.
    const double w = width - 1;
    const double h = height - 1;
    // A zero dimension gives that axis a scale of 1, so a straight line still fits by its other
    // side.
    const double sx = b.Width == 0 ? 1.0 : w / b.Width;
    const double sy = b.Height == 0 ? 1.0 : h / b.Height;
    const double s = std::min(sx, sy);
    // A bitmap 1 pixel or smaller gives s of 0 or less, and NaN is also rejected; there is then no
    // fit.
    if (!(s > 0.0) || !std::isfinite(s))
        return std::nullopt;
    // The point is scaled and then shifted: bounds (10,20,100,50) in a 101 x 101 bitmap give s 1
    // and a shift of (-10, 5), so x runs 0..100 and y 25..75.
    return QTransform::fromTranslate((w - b.Width * s) / 2.0 - s * b.X, (h - b.Height * s) / 2.0 - s * b.Y)
        .scale(s, s);
}

} // namespace

TGPPath TFunGDIObszary::BuildAreaPath(const QDomNode& node)
{
    TGPPath path;
    PrzejdzDrzewo(node, [&path](const QDomNode& n) {
        if (!n.isElement())
            return TKrok::Pomin;
        // Groups are entered so each member contributes its own outline or frame.
        if (n.nodeName() == Schemat::Group)
            return TKrok::Wejdz;
        if (n.nodeName() == Schemat::Text)
            path.AddPath(TFunGDITekst::BuildTextFramePath(n), false);
        else
            path.AddPath(TFunGDIObrys::BuildShapePath(n), false);
        // Not entered: BuildShapePath already covered the node's descendants.
        return TKrok::Pomin;
    });
    return path;
}

TGPRegion TFunGDIObszary::BuildHitRegion(const QDomNode& node)
{
    TGPRegion region;
    PrzejdzDrzewo(node, [&region](const QDomNode& n) {
        if (!n.isElement())
            return TKrok::Pomin;
        const QString name = n.nodeName();
        // Only "Text", "Lines", "Curve" and "Arc" add to the region; other elements add nothing
        // themselves.
        if (name == Schemat::Text)
            dodajTekst(region, n, TFunGDITekst::UlozNapis(n));
        else if (name == Schemat::Lines || name == Schemat::Curve || name == Schemat::Arc)
            dodajKsztalt(region, n);
        // Every element is entered, so members of groups and nested elements add their own
        // regions.
        return TKrok::Wejdz;
    });
    return region;
}

TArea TFunGDIObszary::MakeArea(const QDomNode& node)
{
    TArea area { node, {}, {}, {} };
    if (node.nodeName() == Schemat::Text) {
        // Text layout is the dearest part of an area: one layout gives both
        // the frame and the glyph box.
        const TUlozonyNapis napis = TFunGDITekst::UlozNapis(node);
        area.Path = napis.Frame;
        dodajTekst(area.Region, node, napis);
    } else {
        area.Path = BuildAreaPath(node);
        area.Region = BuildHitRegion(node);
    }
    // Bounds come from the region rather than the path, so the pen band is included.
    area.Bounds = area.Region.GetBounds();
    return area;
}

bool TFunGDIObszary::IsCombinable(const QDomNode& node)
{
    if (!node.isElement() || node.nodeName() != Schemat::Group)
        return false;
    // Only a group's direct children are examined; a "Text" child that has a child element makes
    // the group not combinable.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.tagName() == Schemat::Text && !child.firstChildElement().isNull())
            return false;
    return true;
}

TArea TFunGDIObszary::CombineAreas(const QDomNode& group, const TVArea& members)
{
    TArea area { group, {}, {}, {} };
    for (const TArea& member : members) {
        // Member outlines are appended unconnected; bounds come from the combined region.
        area.Path.AddPath(member.Path, false);
        area.Region.Union(member.Region);
    }
    area.Bounds = area.Region.GetBounds();
    return area;
}

void TFunGDIObszary::CollectAreas(const QDomNode& node, TVArea& list, bool includeBlocked)
{
    // One area per visible top-level object, a group being a single area.
    obiektyObszarow(node, includeBlocked, [&list](const QDomNode& n) { list.push_back(MakeArea(n)); });
}

void TFunGDIObszary::CollectAreaNodes(const QDomNode& node, TListaWezlow& list, bool includeBlocked)
{
    obiektyObszarow(node, includeBlocked, [&list](const QDomNode& n) { list.append(n); });
}

void TFunGDIObszary::CollectAreasOf(const TListaWezlow& nodes, TVArea& list)
{
    for (const QDomNode& node : nodes)
        list.push_back(MakeArea(node));
}

void TFunGDIObszary::ClearAreaList(TVArea& list)
{
    list.clear();
}

int TFunGDIObszary::AreaAt(const TVArea& list, TGPPointF point)
{
    // From the end because later nodes in document order are drawn on top; the first hit is the
    // topmost, -1 when none.
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        const TArea& area = list[size_t(i)];
        // The point is taken as a zero-size rectangle so the cheap bounds test runs before the
        // region test.
        if (dotyka(area.Bounds, { point.X, point.Y, 0.0f, 0.0f }) && area.Region.IsVisible(point))
            return i;
    }
    return -1;
}

// Only the outlines count, so the areas' regions are never built here.
TGPRect TFunGDIObszary::NodeBounds(const QDomNode& node) { return NodeBoundsIfAny(node).value_or(TGPRect {}); }

// An empty list, or one whose outlines give nothing, yields a zero rectangle.
TGPRect TFunGDIObszary::NodeBounds(const TListaWezlow& nodes) { return NodeBoundsIfAny(nodes).value_or(TGPRect {}); }

std::optional<TGPRect> TFunGDIObszary::NodeBoundsIfAny(const QDomNode& node)
{
    TGranice granice;
    // Blocked objects count toward the bounds, hidden ones do not.
    obiektyObszarow(node, true, [&granice](const QDomNode& n) { granice.Dodaj(BuildAreaPath(n)); });
    return granice.Wynik();
}

std::optional<TGPRect> TFunGDIObszary::NodeBoundsIfAny(const TListaWezlow& nodes)
{
    TGranice granice;
    // The listed nodes are used as given, without visibility checks.
    for (const QDomNode& node : nodes)
        granice.Dodaj(BuildAreaPath(node));
    return granice.Wynik();
}

TGPRect TFunGDIObszary::PathBounds(const std::vector<const TGPPath*>& paths)
{
    TGranice granice;
    // Every pointer is dereferenced, so none may be null; an empty list gives a zero rectangle.
    for (const TGPPath* path : paths)
        granice.Dodaj(*path);
    return granice.Wynik().value_or(TGPRect {});
}

void TFunGDIObszary::CollectInRect(const QDomNode& node, TListaWezlow& list, const TGPRegion& rectRegion,
                                   bool wholeOnly)
{
    const TGPRectF rectBounds = rectRegion.GetBounds();
    // An empty selection region selects nothing.
    if (rectRegion.IsEmpty())
        return;
    // Each child of node is searched, not node itself; blocked objects are never selected.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        obiektyObszarow(child, false, [&](const QDomNode& n) {
            if (wZaznaczeniu(n, rectRegion, rectBounds, wholeOnly))
                list.append(n);
        });
}

bool TFunGDIObszary::DrawComponentThumbnail(TGPImage& bitmap, const QString& fileName, QString* blad)
{
    QDomDocument document;
    // A file that fails to load returns false with ZPliku's reason in blad and the bitmap
    // untouched.
    if (!Rysunek::ZPliku(fileName, document, blad))
        return false;
    const QDomElement root = document.documentElement();
    const std::optional<QTransform> fit = dopasowanie(NodeBounds(root), bitmap.Width(), bitmap.Height());
    // A bitmap too small to fit anything is not an error: true, with nothing drawn.
    if (!fit)
        return true;
    TGPGraphics g(bitmap);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    // The fitting transform goes on before DrawTree so drawing units land on the bitmap's pixels.
    g.SetTransform(*fit);
    TFunGDIPrzejscia::DrawTree(g, root);
    return true;
}
