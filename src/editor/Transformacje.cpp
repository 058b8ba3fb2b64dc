/*
 * Computes the numbers behind the selection tool's move, rotate and scale drags, with no widget or
 * document involved. PrzesuniecieRuchu and KatObrotu turn two mouse positions into a drawing-unit
 * offset or a whole-degree angle. ProstokatSkalowania picks one of four local strategies from the
 * two modifiers; each one builds the target rectangle from either the grip's anchor or the centre
 * of the bounds. It then restores any side that the bounds lack or that came out non-finite. Skala
 * turns the bounds and that target into per-axis factors plus a corner shift. The grip-role tests
 * and Kotwica are shared by all four strategies.
 */
#include "editor/Transformacje.h"

#include "geometry/FunMATH.h"

#include <cmath>

namespace Transformacje {

namespace {

bool Skonczona(float v) { return std::isfinite(v); }

TGPPointF Srodek(const TGPRectF& o) { return { o.X + o.Width / 2.0f, o.Y + o.Height / 2.0f }; }

// Corner grips with proportions kept: the diagonal of length d follows the
// mouse, the ratio q = height / width stays.
void PrzekatnaProporcjonalna(float d, float q, float& w, float& h)
{
    // The new diagonal d is split so that h / w stays q. For example, d = 5 and q = 0.75 give w =
    // 5 / 1.25 = 4 and h = sqrt(25 - 16) = 3. The max keeps float rounding from putting a tiny
    // negative under the root.
    w = d / std::sqrt(q * q + 1.0f);
    h = std::sqrt(std::max(0.0f, d * d - w * w));
}

TGPRectF Swobodnie(int g, TGPPointF m, const TGPRectF& o)
{
    const TGPPointF a = Kotwica(g, o);
    TGPRectF t = o;
    // Sizes are measured from the anchor to the mouse, and left or top grips subtract the other
    // way so that dragging outward grows the shape. Take X = 10, W = 20 and GripLeft, which puts
    // the anchor at x = 30. A mouse at 5 gives width 25. A mouse at 40 gives width -10, which is a
    // mirror.
    if (UchwytNarozny(g) || g == GripRight || g == GripLeft)
        t.Width = UchwytLewy(g) ? a.X - m.X : m.X - a.X;
    if (UchwytNarozny(g) || g == GripTop || g == GripBottom)
        t.Height = UchwytGorny(g) ? a.Y - m.Y : m.Y - a.Y;
    // Only left or top grips move the origin onto the mouse; every other grip leaves it at the old
    // corner.
    t.X = UchwytLewy(g) ? m.X : o.X;
    t.Y = UchwytGorny(g) ? m.Y : o.Y;
    return t;
}

TGPRectF WzgledemSrodka(int g, TGPPointF m, const TGPRectF& o)
{
    const TGPPointF z = Srodek(o);
    TGPRectF t = o;
    if (UchwytNarozny(g) || g == GripRight || g == GripLeft)
        t.Width = UchwytLewy(g) ? 2.0f * (z.X - m.X) : 2.0f * (m.X - z.X);
    if (UchwytNarozny(g) || g == GripTop || g == GripBottom)
        t.Height = UchwytGorny(g) ? 2.0f * (z.Y - m.Y) : 2.0f * (m.Y - z.Y);
    t.X = z.X - t.Width / 2.0f;
    t.Y = z.Y - t.Height / 2.0f;
    return t;
}

TGPRectF Proporcjonalnie(int g, TGPPointF m, const TGPRectF& o)
{
    const TGPPointF a = Kotwica(g, o);
    const TGPPointF z = Srodek(o);
    // ProstokatSkalowania calls this only when both sides are nonzero, so q is finite.
    const float q = o.Height / o.Width;
    TGPRectF t = o;
    if (UchwytNarozny(g)) {
        // The diagonal is a distance and is never negative, so a proportional corner drag never
        // mirrors.
        PrzekatnaProporcjonalna(TFunMATH::Distance(m, a), q, t.Width, t.Height);
    } else if (g == GripTop || g == GripBottom) {
        t.Height = UchwytGorny(g) ? a.Y - m.Y : m.Y - a.Y;
        // The other side follows through q and is recentred on the old centre along its own axis.
        t.Width = t.Height / q;
        t.X = z.X - t.Width / 2.0f;
    } else {
        t.Width = UchwytLewy(g) ? a.X - m.X : m.X - a.X;
        t.Height = t.Width * q;
        t.Y = z.Y - t.Height / 2.0f;
    }
    // The anchor stays where it was; the other corner follows.
    if (UchwytLewy(g))
        t.X = a.X - t.Width;
    if (UchwytGorny(g))
        t.Y = a.Y - t.Height;
    return t;
}

TGPRectF ProporcjonalnieWzgledemSrodka(int g, TGPPointF m, const TGPRectF& o)
{
    const TGPPointF z = Srodek(o);
    const float q = o.Height / o.Width;
    // The full distance, including the component across the dragged axis, is used. With the centre
    // at (0,0), GripRight and the mouse at (3,4), d = 10, so the width becomes 10.
    const float d = 2.0f * TFunMATH::Distance(m, z);
    TGPRectF t = o;
    if (UchwytNarozny(g)) {
        PrzekatnaProporcjonalna(d, q, t.Width, t.Height);
    } else if (g == GripTop || g == GripBottom) {
        t.Height = d;
        t.Width = d / q;
    } else {
        t.Width = d;
        t.Height = d * q;
    }
    t.X = z.X - t.Width / 2.0f;
    t.Y = z.Y - t.Height / 2.0f;
    return t;
}

} // namespace

TPrzesuniecieRuchu PrzesuniecieRuchu(QPoint wcisniecie, QPoint mysz, float skala, bool ctrl)
{
    TPrzesuniecieRuchu p;
    // Dividing by the zoom converts screen pixels to drawing units; for example, 50 px at skala
    // 0.5 gives 100.
    p.Dx = float(mysz.x() - wcisniecie.x()) / skala;
    p.Dy = float(mysz.y() - wcisniecie.y()) / skala;
    if (ctrl) {
        // When |Dx| equals |Dy|, neither branch runs and both offsets stay.
        if (std::fabs(p.Dy) > std::fabs(p.Dx)) {
            p.Dx = 0.0f;
            p.BlokadaX = true;
        } else if (std::fabs(p.Dy) < std::fabs(p.Dx)) {
            p.Dy = 0.0f;
            p.BlokadaY = true;
        }
    }
    return p;
}

int KatObrotu(QPoint srodek, QPoint mysz, bool ctrl)
{
    // Coinciding points have no direction, so the angle is 0.
    if (srodek == mysz)
        return 0;
    const float kierunek = TFunMATH::DirectionAngle({ float(srodek.x()), float(srodek.y()) },
                                                    { float(mysz.x()), float(mysz.y()) });
    // Without Ctrl the direction is rounded to the nearest whole degree.
    return ctrl ? TFunMATH::NajblizszyKrok15(kierunek) : int(std::lround(kierunek));
}

bool UchwytLewy(int g) { return g == GripTopLeft || g == GripBottomLeft || g == GripLeft; }

bool UchwytGorny(int g) { return g == GripTopLeft || g == GripTop || g == GripTopRight; }

bool UchwytNarozny(int g) { return g == GripTopLeft || g == GripTopRight || g == GripBottomRight || g == GripBottomLeft; }

TGPPointF Kotwica(int g, const TGPRectF& o)
{
    const float l = o.X, t = o.Y, r = o.X + o.Width, b = o.Y + o.Height;
    const float cx = o.X + o.Width / 2.0f, cy = o.Y + o.Height / 2.0f;
    switch (g) {
    case GripTopLeft: return { r, b };
    case GripTop: return { cx, b };
    case GripTopRight: return { l, b };
    case GripRight: return { l, cy };
    case GripBottomRight: return { l, t };
    case GripBottom: return { cx, t };
    case GripBottomLeft: return { r, t };
    case GripLeft: return { r, cy };
    // Any value that is not a grip anchors on the centre.
    default: return { cx, cy };
    }
}

TGPRectF ProstokatSkalowania(int g, TGPPointF m, const TGPRectF& o, TModyfikatorySkali mod)
{
    // Values outside GripTopLeft..GripLeft leave the bounds unchanged.
    if (g < GripTopLeft || g > GripLeft)
        return o;
    // Proportions need both sizes.
    const bool proporcje = mod.Proporcjonalnie && o.Width != 0.0f && o.Height != 0.0f;
    TGPRectF t = proporcje ? (mod.WzgledemSrodka ? ProporcjonalnieWzgledemSrodka(g, m, o) : Proporcjonalnie(g, m, o))
                           : (mod.WzgledemSrodka ? WzgledemSrodka(g, m, o) : Swobodnie(g, m, o));
    // A size the bounds lack cannot be scaled: it stays, and so does its place.
    if (o.Width == 0.0f || !Skonczona(t.Width) || !Skonczona(t.X)) {
        t.Width = o.Width;
        t.X = o.X;
    }
    if (o.Height == 0.0f || !Skonczona(t.Height) || !Skonczona(t.Y)) {
        t.Height = o.Height;
        t.Y = o.Y;
    }
    return t;
}

TSkala Skala(const TGPRectF& o, const TGPRectF& t)
{
    TSkala s;
    // A factor is set only when the quotient is finite; otherwise it stays at its default of 1.
    if (o.Width != 0.0f && Skonczona(t.Width / o.Width))
        s.Sx = t.Width / o.Width;
    if (o.Height != 0.0f && Skonczona(t.Height / o.Height))
        s.Sy = t.Height / o.Height;
    // A line scales by its one size alone.
    if (o.Width == 0.0f)
        s.Sx = o.Height != 0.0f ? s.Sy : 1.0f;
    if (o.Height == 0.0f)
        s.Sy = o.Width != 0.0f ? s.Sx : 1.0f;
    // A mirror can make S negative, so callers take its magnitude.
    s.S = (s.Sx + s.Sy) / 2.0f;
    // The shift of the corner, which is applied after scaling about o's corner.
    s.Dx = Skonczona(t.X) ? t.X - o.X : 0.0f;
    s.Dy = Skonczona(t.Y) ? t.Y - o.Y : 0.0f;
    return s;
}

TGPRectF Znormalizowany(const TGPRectF& r)
{
    TGPRectF n = r;
    // For example, X = 10 and W = -4 become X = 6 and W = 4.
    if (n.Width < 0.0f) {
        n.X += n.Width;
        n.Width = -n.Width;
    }
    if (n.Height < 0.0f) {
        n.Y += n.Height;
        n.Height = -n.Height;
    }
    return n;
}

QRect Znormalizowany(const QRect& r)
{
    int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return QRect(x, y, w, h);
}

} // namespace Transformacje
