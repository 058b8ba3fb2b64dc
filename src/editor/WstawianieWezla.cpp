#include "editor/WstawianieWezla.h"

#include "shared/GPSplajn.h"

#include <cmath>

namespace WstawianieWezla {

namespace {

// Where along a-b the perpendicular from p falls: 0 at a, 1 at b.
float Parametr(TGPPointF a, TGPPointF b, TGPPointF p)
{
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    const float d2 = dx * dx + dy * dy;
    return d2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / d2 : 0.0f;
}

TGPPointF NaOdcinku(TGPPointF a, TGPPointF b, float t)
{
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return { a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y) };
}

// The nearest point of segment a-b to p.
TGPPointF Rzut(TGPPointF a, TGPPointF b, TGPPointF p) { return NaOdcinku(a, b, Parametr(a, b, p)); }

// The stroke of a-b widened by tolerancja. A flat end stops at the end point,
// as a lone segment's stroke does, so a click just past a corner belongs to
// neither segment there (and a zero-length segment is never hit); a round end
// joins the steps of a flattened curve without gaps.
bool Trafia(TGPPointF a, TGPPointF b, TGPPointF p, float tolerancja, bool plaskiPoczatek, bool plaskiKoniec)
{
    const float t = Parametr(a, b, p);
    if ((plaskiPoczatek && t < 0.0f) || (plaskiKoniec && t > 1.0f) || (a == b && (plaskiPoczatek || plaskiKoniec)))
        return false;
    const TGPPointF r = NaOdcinku(a, b, t);
    return std::hypot(p.X - r.X, p.Y - r.Y) <= tolerancja;
}

bool TrafiaOdcinek(TGPPointF a, TGPPointF b, TGPPointF p, float tolerancja)
{
    return Trafia(a, b, p, tolerancja, true, true);
}

// Straight pieces per cubic, far finer than the widened pen of the hit
// test can tell apart.
constexpr int KrokiKrzywej = 64;

TGPPointF NaBezierze(const TGPPointF* b, float t)
{
    const float u = 1 - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return { w0 * b[0].X + w1 * b[1].X + w2 * b[2].X + w3 * b[3].X,
             w0 * b[0].Y + w1 * b[1].Y + w2 * b[2].Y + w3 * b[3].Y };
}

bool TrafiaBezier(const TGPPointF* b, TGPPointF p, float tolerancja)
{
    TGPPointF poprzedni = b[0];
    for (int i = 1; i <= KrokiKrzywej; ++i) {
        const TGPPointF nastepny = NaBezierze(b, float(i) / KrokiKrzywej);
        if (Trafia(poprzedni, nastepny, p, tolerancja, i == 1, i == KrokiKrzywej))
            return true;
        poprzedni = nastepny;
    }
    return false;
}

} // namespace

std::optional<TWstawienie> NaKrzywej(const std::vector<TGPPointF>& punkty, bool zamkniety, TGPPointF p,
                                     float tolerancja)
{
    const TVGPointF lancuch = CardinalBeziers(punkty, zamkniety);
    for (size_t a = 0; a + 3 < lancuch.size(); a += 3)
        if (TrafiaBezier(&lancuch[a], p, tolerancja))
            return TWstawienie { int(a / 3) + 1, p };
    return std::nullopt;
}

std::optional<TWstawienie> NaOdcinkach(const std::vector<TGPPointF>& punkty, bool zamkniety, TGPPointF p,
                                       float tolerancja)
{
    const int n = int(punkty.size());
    for (int i = 0; i + 1 < n; ++i)
        if (TrafiaOdcinek(punkty[size_t(i)], punkty[size_t(i + 1)], p, tolerancja))
            return TWstawienie { i + 1, Rzut(punkty[size_t(i)], punkty[size_t(i + 1)], p) };
    if (zamkniety && n > 2 && TrafiaOdcinek(punkty.back(), punkty.front(), p, tolerancja))
        return TWstawienie { n, Rzut(punkty.back(), punkty.front(), p) };
    return std::nullopt;
}

} // namespace WstawianieWezla
