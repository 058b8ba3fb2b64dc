#include "editor/WstawianieWezla.h"

#include <cmath>

namespace WstawianieWezla {

namespace {

// The nearest point of segment a-b to p.
TGPPointF Rzut(TGPPointF a, TGPPointF b, TGPPointF p)
{
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    const float d2 = dx * dx + dy * dy;
    float t = d2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / d2 : 0.0f;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return { a.X + t * dx, a.Y + t * dy };
}

bool Trafia(TGPPointF a, TGPPointF b, TGPPointF p, float tolerancja)
{
    const TGPPointF r = Rzut(a, b, p);
    return std::hypot(p.X - r.X, p.Y - r.Y) <= tolerancja;
}

} // namespace

std::optional<TWstawienie> NaOdcinkach(const std::vector<TGPPointF>& punkty, bool zamkniety, TGPPointF p,
                                       float tolerancja)
{
    const int n = int(punkty.size());
    for (int i = 0; i + 1 < n; ++i)
        if (Trafia(punkty[size_t(i)], punkty[size_t(i + 1)], p, tolerancja))
            return TWstawienie { i + 1, Rzut(punkty[size_t(i)], punkty[size_t(i + 1)], p) };
    if (zamkniety && n > 2 && Trafia(punkty.back(), punkty.front(), p, tolerancja))
        return TWstawienie { n, Rzut(punkty.back(), punkty.front(), p) };
    return std::nullopt;
}

} // namespace WstawianieWezla
