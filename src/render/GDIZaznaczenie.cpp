/*
 * DrawSelection draws a dashed frame per rectangle while growing their union, then places the nine
 * handles around that union. It writes each centre and hit rectangle into the caller's grips, so
 * later mouse tests match what was drawn. The other entry points draw from positions the caller
 * already holds.
 */
#include "render/GDIZaznaczenie.h"

#include "geometry/FunMATH.h"
#include "render/GDIUchwyty.h"
#include "render/GDIPioraNakladek.h"
#include "shared/TDM.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace PioraNakladek;

namespace {

constexpr int OdsuniecieObrotu = 20;
// The pictures are 9 pixels wide with their centre on pixel 4, so shifting by 4 centres a picture
// on its handle point.
constexpr float PrzesuniecieObrazka = 4.0f;

// Handles in the order they are drawn: corners over the frame first.
constexpr TSelectionGrip KolejnoscUchwytow[] = {
    GripRotation, GripTopLeft, GripTopRight, GripBottomRight, GripBottomLeft,
    GripTop,      GripRight,   GripBottom,   GripLeft,
};

void rysujObrazek(TGPGraphics& g, const TGPImage& image, int x, int y)
{
    g.DrawImage(image, { float(x) - PrzesuniecieObrazka, float(y) - PrzesuniecieObrazka });
}

// The bounding union of two rectangles; e.g. (0,0,10,10) and (5,5,10,10) give (0,0,15,15).
TGPRect suma(const TGPRect& a, const TGPRect& b)
{
    const int l = std::min(a.X, b.X);
    const int t = std::min(a.Y, b.Y);
    const int r = std::max(a.X + a.Width, b.X + b.Width);
    const int d = std::max(a.Y + a.Height, b.Y + b.Height);
    return { l, t, r - l, d - t };
}

// A rectangle counts as having no size only when both sides are zero, so a vertical line still
// gets handles.
bool bezRozmiaru(const TGPRect& r)
{
    return r.Width == 0 && r.Height == 0;
}

// Halves round to even, so odd sizes do not all push their handles the
// same way.
int polowa(int length)
{
    // For a width of 5, 2.5 becomes 2; for a width of 7, 3.5 becomes 4.
    return int(std::nearbyint(length / 2.0));
}

TGPPoint srodekUchwytu(TSelectionGrip which, const TGPRect& u)
{
    const int l = u.X;
    const int t = u.Y;
    const int r = l + u.Width;
    const int b = t + u.Height;
    const int cx = l + polowa(u.Width);
    const int cy = t + polowa(u.Height);
    switch (which) {
    // The rotation handle sits 20 pixels right of the right edge, level with the vertical middle.
    case GripRotation: return { r + OdsuniecieObrotu, cy };
    case GripTopLeft: return { l, t };
    case GripTop: return { cx, t };
    case GripTopRight: return { r, t };
    case GripRight: return { r, cy };
    case GripBottomRight: return { r, b };
    case GripBottom: return { cx, b };
    case GripBottomLeft: return { l, b };
    case GripLeft:
    case GripCount: break;
    }
    return { l, cy };
}

const TGPImage& obrazekUchwytu(TSelectionGrip which, bool hot)
{
    if (which == GripRotation)
        return hot ? TFunGDIUchwyty::imgCircleRed() : TFunGDIUchwyty::imgCircleGreen();
    return hot ? TFunGDIUchwyty::imgRectRed() : TFunGDIUchwyty::imgRectBlue();
}

TGPRect ramkiZaznaczenia(TGPGraphics& g, const std::vector<TGPRect>& rects)
{
    TGPRect u;
    for (const TGPRect& rect : rects) {
        PodwojnaLinia(g, Prostokat(rect), BialyPolprzejrzysty, Niebieski, { 4.0f, 4.0f });
        // While u has no size, the next rectangle replaces it instead of being merged, so the
        // union is not stretched out to u's corner.
        u = bezRozmiaru(u) ? rect : suma(u, rect);
    }
    return u;
}

void uchwytyZaznaczenia(TGPGraphics& g, const TGPRect& u, TSelectionGrips& grips)
{
    // Every handle is cleared before the early return, so a selection without size leaves no stale
    // hit rectangle; the Hot flags stay as they were.
    for (TGrip& grip : grips)
        grip.Clear();
    if (bezRozmiaru(u))
        return;
    for (TSelectionGrip which : KolejnoscUchwytow) {
        TGrip& grip = grips[which];
        const TGPPoint c = srodekUchwytu(which, u);
        rysujObrazek(g, obrazekUchwytu(which, grip.Hot), c.X, c.Y);
        grip.Place(c.X, c.Y);
    }
}

void obwodkaWezla(TGPGraphics& g, const TGrip& grip)
{
    // A 12 x 12 square around the node, drawn solid yellow and then red dots over it, so it reads
    // as a two-colour dashed ring.
    const TGPPath kwadrat = Prostokat({ grip.X - 6, grip.Y - 6, 12, 12 });
    g.DrawPath(Pioro(Zolty, 2.0f), kwadrat);
    g.DrawPath(PioroStylu(Czerwony, 2.0f, DashStyleDot), kwadrat);
}

} // namespace

void TFunGDIZaznaczenie::DrawSelectionGrips(TGPGraphics& g, const TGPRect& rect, TSelectionGrips& grips)
{
    uchwytyZaznaczenia(g, rect, grips);
}

void TFunGDIZaznaczenie::DrawSelection(TGPGraphics& g, const std::vector<TGPRect>& rects, TSelectionGrips& grips)
{
    // Any exception from painting is logged under one code without a box, so a failed overlay does
    // not end the repaint.
    try {
        uchwytyZaznaczenia(g, ramkiZaznaczenia(g, rects), grips);
    } catch (const std::exception& e) {
        TDM::ReportError(QStringLiteral("FGDI.RSL.328"), QString::fromLocal8Bit(e.what()), false);
    } catch (...) {
        TDM::ReportError(QStringLiteral("FGDI.RSL.328"), QStringLiteral("Nieznany wyjątek"), false);
    }
}

void TFunGDIZaznaczenie::DrawNodeGrips(TGPGraphics& g, const TVGrip& grips)
{
    for (const TGrip& grip : grips) {
        rysujObrazek(g, grip.Hot ? TFunGDIUchwyty::imgRectRed() : TFunGDIUchwyty::imgRectYellow(), grip.X, grip.Y);
        if (grip.Selected)
            obwodkaWezla(g, grip);
    }
}

void TFunGDIZaznaczenie::DrawRubberBand(TGPGraphics& g, const TGPRect& rect, bool fine)
{
    const std::vector<float> wzor = fine ? std::vector<float> { 1.0f, 2.0f } : std::vector<float> { 2.0f, 4.0f };
    PodwojnaLinia(g, Prostokat(rect), BialyPolprzejrzysty, Niebieski, wzor);
}

void TFunGDIZaznaczenie::DrawTurnedSegment(TGPGraphics& g, TGPPoint a, TGPPoint b, float angle)
{
    // b is turned about a and rounded to whole pixels; a green circle marks the pivot and a red
    // one marks the turned end.
    const TGPPoint turned = TFunMATH::RotatePointInt(b, a, angle);
    const TGPPointF from { float(a.X), float(a.Y) };
    const TGPPointF to { float(turned.X), float(turned.Y) };
    PodwojnaLinia(g, Odcinek(from, to), BialyPolprzejrzysty, Niebieski, { 4.0f, 4.0f });
    rysujObrazek(g, TFunGDIUchwyty::imgCircleGreen(), a.X, a.Y);
    rysujObrazek(g, TFunGDIUchwyty::imgCircleRed(), turned.X, turned.Y);
}
