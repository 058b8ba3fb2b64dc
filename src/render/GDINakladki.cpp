/*
 * Draws the view's overlay marks straight in device pixels with pens from PioraNakladek. The grid
 * goes through two steps: zgrubSiatke scales the zoomed steps until lines are far enough apart,
 * then liniePrzebiegu places the lines of one direction and picks the major ones by counting from
 * the drawing origin. Guides and the snap marker map document points through TDM::ToScreen; the
 * measuring label is painted with the underlying painter directly, so it needs an active surface.
 * RotateSurface replaces the world transform rather than adding to it.
 */
#include "render/GDINakladki.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "render/GDIPioraNakladek.h"
#include "shared/GPFont.h"
#include "shared/TDM.h"

#include <QDomElement>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace PioraNakladek;

namespace {

constexpr Colour BialyZnacznika = 0x64FFFFFFu;
constexpr float MinimalnyOdstepSiatki = 10.0f;

// Grows both steps k-fold until lines are at least 10 pixels apart; false
// when that cannot happen (nothing to draw then).
bool zgrubSiatke(double& sx, double& sy, int k)
{
    // The negated test also rejects NaN; a zero or negative step would never reach 10 pixels and
    // the loop below would not end.
    if (!(sx > 0.0 && sy > 0.0) || !std::isfinite(sx) || !std::isfinite(sy))
        return false;
    while (std::min(sx, sy) < MinimalnyOdstepSiatki) {
        // With k below 2 the steps cannot grow (k 1 keeps them, 0 or less shrinks or flips them),
        // so e.g. a 3-pixel step with k 1 draws no grid.
        if (k < 2)
            return false;
        // Both steps grow together so the grid keeps its cell shape; e.g. 2.5 px with k 5 becomes
        // 12.5 px after one pass.
        sx *= k;
        sy *= k;
    }
    // The larger step can overflow to infinity while the smaller is still below 10.
    return std::isfinite(sx) && std::isfinite(sy);
}

// Lines of one direction: positions from the one nearest the left (top)
// edge, every k-th counted from the origin drawn as a major line.
template <typename Linia>
void liniePrzebiegu(TGPGraphics& g, double origin, double step, int extent, int k, const TGPPen& minor,
                    const TGPPen& major, Linia linia)
{
    // f is the number of whole steps from the edge to the origin and start the first position:
    // origin 25, step 10 gives f 2 and lines at 5, 15, 25, and so on.
    const qint64 f = qint64(std::trunc(origin / step));
    const double start = origin - double(f) * step;
    // Incremented before use, the count of line i is k - f + i, a multiple of k exactly when i - f
    // is; with origin 25, step 10, k 5 the third line (x 25, the origin) is the first major one.
    qint64 licznik = qint64(k) - f - 1;
    for (qint64 i = 0; start + double(i) * step < extent; ++i) {
        ++licznik;
        // A k of 0 or less still gets here when the steps already exceed 10 pixels; the k > 0 test
        // then keeps every line minor and avoids a modulo by zero.
        const bool glowna = k > 0 && licznik % k == 0;
        // Whole pixels, so a line one pixel wide does not land on the
        // neighbouring pixel when the step is a hair short of a whole number.
        g.DrawPath(glowna ? major : minor, linia(float(std::round(start + double(i) * step))));
    }
}

// An X across the square of side bok whose top-left corner is (x, y).
void przekatne(TGPGraphics& g, const TGPPen& pen, float x, float y, float bok)
{
    g.DrawPath(pen, Odcinek({ x, y }, { x + bok, y + bok }));
    g.DrawPath(pen, Odcinek({ x + bok, y }, { x, y + bok }));
}

QFont czcionkaPomiaru()
{
    // Size and boldness are set on the QFont again; only the family name is taken from TGPFont.
    QFont font(TGPFont(QStringLiteral("Verdana"), 10.0f, FontStyleBold).FamilyName());
    font.setPointSizeF(10.0);
    font.setBold(true);
    return font;
}

} // namespace

void TFunGDINakladki::DrawGuides(TGPGraphics& g, const QDomNode& guides, const QDomNode& highlighted, float zoom,
                                 int offsetX, int offsetY, float halfLength)
{
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // One dashed pen serves every guide; only its colour changes per guide.
    TGPPen pen = Pioro(Zielony, 1.2f, { 4.0f, 4.0f });
    for (QDomElement guide = guides.firstChildElement(Schemat::Guide); !guide.isNull();
         guide = guide.nextSiblingElement(Schemat::Guide)) {
        // QDomNode comparison is by node identity, so only the very node passed as highlighted
        // turns red.
        pen.SetColor(guide == highlighted ? Czerwony : Zielony);
        const TGPPointF s = TDM::ToScreen(TFunXML::ReadPoint(guide, Schemat::Pos), zoom, offsetX, offsetY);
        const float angle = TFunXML::ReadFloat(guide, Schemat::Angle, Schemat::Domyslne::Angle);
        // The ends start halfLength either side of the screen point on a horizontal line and are
        // turned about it by the guide's angle.
        const TGPPointF a = TFunMATH::RotatePoint({ s.X + halfLength, s.Y }, s, angle);
        const TGPPointF b = TFunMATH::RotatePoint({ s.X - halfLength, s.Y }, s, angle);
        g.DrawPath(pen, Odcinek(a, b));
    }
}

void TFunGDINakladki::DrawGrid(TGPGraphics& g, float stepX, float stepY, int k, Colour minorColour,
                               Colour majorColour, float zoom, int originX, int originY, int width, int height)
{
    // Steps are in document units; multiplying by zoom gives pixels, the unit zgrubSiatke checks.
    double sx = double(stepX) * zoom;
    double sy = double(stepY) * zoom;
    if (!zgrubSiatke(sx, sy, k))
        return;
    const TGPPen minor = Pioro(minorColour, 1.0f);
    const TGPPen major = Pioro(majorColour, 1.0f);
    // Vertical lines span the whole height, horizontal ones below the whole width; both directions
    // count major lines from the same origin.
    liniePrzebiegu(g, originX, sx, width, k, minor, major,
                   [&](float x) { return Odcinek({ x, 0.0f }, { x, float(height) }); });
    liniePrzebiegu(g, originY, sy, height, k, minor, major,
                   [&](float y) { return Odcinek({ 0.0f, y }, { float(width), y }); });
}

void TFunGDINakladki::DrawSnapMarker(TGPGraphics& g, TGPPointF p, float zoom, int offsetX, int offsetY,
                                     Colour colour)
{
    const TGPPointF s = TDM::ToScreen(p, zoom, offsetX, offsetY);
    // A non-finite screen position (from an extreme zoom or point) draws nothing.
    if (!std::isfinite(s.X) || !std::isfinite(s.Y))
        return;
    // The corner is rounded to a whole pixel; the 26-pixel square is centred on the point and the
    // inner 24-pixel one inset by 1.
    const float x = std::round(s.X - 13.0f);
    const float y = std::round(s.Y - 13.0f);
    // A wider white cross under a narrower dotted one in the given colour keeps the marker visible
    // on dark and light backgrounds alike.
    przekatne(g, Pioro(BialyZnacznika, 3.0f), x, y, 26.0f);
    przekatne(g, PioroStylu(colour, 2.0f, DashStyleDot), x + 1.0f, y + 1.0f, 24.0f);
}

void TFunGDINakladki::DrawMeasure(TGPGraphics& g, TGPPointF p1, TGPPointF p2, const QString& label)
{
    PodwojnaLinia(g, Odcinek(p1, p2), Zolty, Niebieski, { 4.0f, 3.0f });
    // The label below is painted through g.qt() directly, which needs an active painter; the line
    // alone is drawn otherwise.
    if (!g.IsActive())
        return;
    const QFont font = czcionkaPomiaru();
    // Measured against the painter's device so the box matches the text at that device's
    // resolution.
    const QSizeF size = QFontMetricsF(font, g.qt().device()).size(0, label);
    // The box sits 8 pixels right of and below p2; the text is drawn 1 pixel in from its corner.
    const QRectF box(p2.X + 8.0, p2.Y + 8.0, size.width(), size.height());
    g.qt().fillRect(box, QColor::fromRgba(Szary));
    g.qt().setFont(font);
    g.qt().setPen(QColor::fromRgba(Bialy));
    g.qt().drawText(box.translated(1.0, 1.0), Qt::AlignLeft | Qt::AlignTop, label);
}

void TFunGDINakladki::RotateSurface(TGPGraphics& g, float angle, TGPPointF centre)
{
    // The negated test also rejects NaN; angles below 1 degree, negative ones included, and
    // infinity keep the current transform.
    if (!(angle >= 1.0f) || !std::isfinite(angle))
        return;
    // Reset first so the rotation replaces any earlier transform instead of compounding with it.
    g.ResetTransform();
    g.RotateAt(angle, centre);
}
