// Hit areas of whole generated drawings: building the areas with their
// regions, picking a point among them, node bounds and collecting in a
// rectangle, for 1 000, 10 000 and 50 000 objects.
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "document/DrzewoXml.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/FunGDI.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <map>
#include <random>

namespace {

// Objects are spread over this many drawing units in each direction.
constexpr int Szerokosc = 20000;
constexpr int Wysokosc = 15000;

QDomDocument wygenerujRysunek(int objects)
{
    return GeneratorRysunku::Generuj({ objects, Szerokosc, Wysokosc, quint32(objects) });
}

// One drawing and its areas per size, made once for all benchmarks.
struct TPrzygotowany {
    QDomDocument Document;
    TVArea Areas;
};

const TPrzygotowany& przygotowany(int objects)
{
    static std::map<int, TPrzygotowany> made;
    auto it = made.find(objects);
    if (it == made.end()) {
        TPrzygotowany p { wygenerujRysunek(objects), {} };
        TFunGDI::CollectAreas(p.Document.documentElement(), p.Areas, false);
        it = made.emplace(objects, std::move(p)).first;
    }
    return it->second;
}

void BM_CollectAreas(benchmark::State& state)
{
    const QDomDocument& document = przygotowany(int(state.range(0))).Document;
    for (auto _ : state) {
        TVArea areas;
        TFunGDI::CollectAreas(document.documentElement(), areas, false);
        benchmark::DoNotOptimize(areas.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectAreas)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A pick at a random point: most fall between objects, so the whole list
// is crossed, the worst case of a mouse move.
void BM_AreaAt(benchmark::State& state)
{
    const TVArea& areas = przygotowany(int(state.range(0))).Areas;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, float(Szerokosc)), y(0, float(Wysokosc));
    qint64 hits = 0;
    for (auto _ : state)
        hits += TFunGDI::AreaAt(areas, { x(random), y(random) }) >= 0;
    state.counters["trafienia"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AreaAt)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// A pick on objects: every point lies inside some object's bounds.
void BM_AreaAtOnObjects(benchmark::State& state)
{
    const TVArea& areas = przygotowany(int(state.range(0))).Areas;
    size_t i = 0;
    for (auto _ : state) {
        const TGPRectF& b = areas[i++ % areas.size()].Bounds;
        benchmark::DoNotOptimize(TFunGDI::AreaAt(areas, { b.X + b.Width / 2, b.Y + b.Height / 2 }));
    }
}
BENCHMARK(BM_AreaAtOnObjects)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// One area of each element kind, to see which kind costs most.
void BM_MakeAreaOfKind(benchmark::State& state)
{
    static const QString kinds[] = { Schemat::Lines, Schemat::Curve, Schemat::Arc, Schemat::Text, Schemat::Group };
    const QString& kind = kinds[state.range(0)];
    QDomElement node;
    PrzejdzDrzewo(przygotowany(1000).Document.documentElement(), [&](const QDomNode& n) {
        if (n.nodeName() != kind)
            return TKrok::Wejdz;
        node = n.toElement();
        return TKrok::Stop;
    });
    for (auto _ : state)
        benchmark::DoNotOptimize(TFunGDI::MakeArea(node).Bounds);
    state.SetLabel(kind.toStdString());
}
BENCHMARK(BM_MakeAreaOfKind)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_NodeBounds(benchmark::State& state)
{
    const QDomDocument& document = przygotowany(int(state.range(0))).Document;
    for (auto _ : state)
        benchmark::DoNotOptimize(TFunGDI::NodeBounds(document.documentElement()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeBounds)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A rubber band over a tenth of the drawing, touching and wholly inside.
void BM_CollectInRect(benchmark::State& state)
{
    const QDomDocument& document = przygotowany(int(state.range(0))).Document;
    const TGPRegion band(TGPRectF { Szerokosc * 0.3f, Wysokosc * 0.3f, Szerokosc * 0.3f, Wysokosc * 0.3f });
    for (auto _ : state) {
        TListaWezlow list;
        TFunGDI::CollectInRect(document.documentElement(), list, band, state.range(1) != 0);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_CollectInRect)->Args({ 1000, 0 })->Args({ 1000, 1 })->Args({ 10000, 0 })->Args({ 10000, 1 })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
