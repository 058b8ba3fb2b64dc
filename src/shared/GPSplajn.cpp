#include "shared/GPSplajn.h"

#include <algorithm>

namespace {

TGPPointF plus(TGPPointF a, TGPPointF b) { return { a.X + b.X, a.Y + b.Y }; }
TGPPointF minus(TGPPointF a, TGPPointF b) { return { a.X - b.X, a.Y - b.Y }; }
TGPPointF times(TGPPointF a, float k) { return { a.X * k, a.Y * k }; }

// Tangent at point i: k * (next - previous), the neighbours wrapped for closed
// curves and clamped to the point itself at the ends of open ones.
TGPPointF styczna(const TVGPointF& points, int i, bool closed, float k)
{
    const int n = int(points.size());
    const int prev = closed ? (i + n - 1) % n : std::max(i - 1, 0);
    const int next = closed ? (i + 1) % n : std::min(i + 1, n - 1);
    return times(minus(points[next], points[prev]), k);
}

} // namespace

TVGPointF CardinalBeziers(const TVGPointF& points, bool closed, float tension)
{
    const int n = int(points.size());
    if (n < (closed ? 3 : 2))
        return {};
    const float k = tension / 3.0f;
    const int pieces = closed ? n : n - 1;
    TVGPointF result;
    result.reserve(size_t(3 * pieces + 1));
    result.push_back(points[0]);
    for (int i = 0; i < pieces; ++i) {
        const int j = (i + 1) % n;
        result.push_back(plus(points[i], styczna(points, i, closed, k)));
        result.push_back(minus(points[j], styczna(points, j, closed, k)));
        result.push_back(points[j]);
    }
    return result;
}
