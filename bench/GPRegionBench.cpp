// Hit areas: building a region from many widened outlines and testing points
// against it, the work picking does on every mouse move.
#include "GlownaBenchmarku.h"
#include <benchmark/benchmark.h>

#include "shared/GPRegion.h"

#include <QGuiApplication>

namespace {

// The curve's x positions shift by 10 per index, so for i = 3 they are 30, 35, 30 over y 0 to 50.
// The strokes therefore stand 10 units apart before the 2-unit pen widens them.
TGPPath widenedStroke(int i)
{
    TGPPath stroke;
    stroke.AddCurve({ { float(i * 10), 0 }, { float(i * 10 + 5), 25 }, { float(i * 10), 50 } });
    stroke.Widen(TGPPen(0xFF000000, 2));
    return stroke;
}

void BM_RegionFromStrokes(benchmark::State& state)
{
    // The strokes are widened before the timing loop, so only the unions and the bounds are
    // measured.
    std::vector<TGPPath> strokes;
    for (int i = 0; i < state.range(0); ++i)
        strokes.push_back(widenedStroke(i));
    for (auto _ : state) {
        TGPRegion region;
        for (const TGPPath& stroke : strokes)
            region.Union(stroke);
        benchmark::DoNotOptimize(region.GetBounds());
    }
}
BENCHMARK(BM_RegionFromStrokes)->Arg(10)->Arg(200);

void BM_RegionPointTest(benchmark::State& state)
{
    TGPRegion region;
    for (int i = 0; i < state.range(0); ++i)
        region.Union(widenedStroke(i));
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(region.IsVisible({ x, 25 }));
        // x steps by 3.7 and wraps to 0 past range × 10 (past 100 for range 10), so the points
        // tested at y 25 sweep across the strokes and the gaps between them.
        x = x > state.range(0) * 10 ? 0 : x + 3.7f;
    }
}
BENCHMARK(BM_RegionPointTest)->Arg(10)->Arg(200);

void BM_RegionInsideRect(benchmark::State& state)
{
    TGPRegion region;
    for (int i = 0; i < state.range(0); ++i)
        region.Union(widenedStroke(i));
    for (auto _ : state) {
        // The region is copied each iteration because Intersect changes it. The rectangle spans x
        // −100 to 99 900 and y −100 to 9 900, enclosing every stroke, so both regions compared
        // cover the same strokes.
        TGPRegion common = region;
        common.Intersect(TGPRectF { -100, -100, 1e5f, 1e4f });
        benchmark::DoNotOptimize(common.Equals(region));
    }
}
BENCHMARK(BM_RegionInsideRect)->Arg(10)->Arg(200);

void BM_WidenCurve(benchmark::State& state)
{
    // Times widening a single stroke on its own.
    for (auto _ : state)
        benchmark::DoNotOptimize(widenedStroke(1).PointCount());
}
BENCHMARK(BM_WidenCurve);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
