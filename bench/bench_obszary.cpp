// Hit areas of whole generated drawings: building the areas with their
// regions, picking a point among them, node bounds and collecting in a
// rectangle, for 1 000, 10 000 and 50 000 objects.
#include "GlownaBenchmarku.h"
#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "render/FunGDI.h"
#include "shared/TDM.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <map>
#include <random>

namespace {

// Objects are spread over this many drawing units in each direction.
constexpr float Szerokosc = 20000.0f;
constexpr float Wysokosc = 15000.0f;

// A realistic mix on two layers: rectangles, polylines, curves, arcs,
// hatched fills, texts, and groups nested two deep.
class TGenerator {
public:
    TGenerator(QDomDocument& document, int seed)
        : document_(document)
        , root_(document.documentElement())
        , random_(seed)
    {
    }

    QDomElement Obiekt(int kind)
    {
        const float x = los(0, Szerokosc);
        const float y = los(0, Wysokosc);
        const float w = los(5, 120);
        const float h = los(5, 80);
        switch (kind % 8) {
        case 0: return ksztalt(Schemat::Lines, { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } }, true);
        case 1: return ksztalt(Schemat::Lines, { { x, y }, { x + w, y + h / 2 }, { x + w / 3, y + h } }, false);
        case 2: return ksztalt(Schemat::Curve, { { x, y }, { x + w / 2, y - h }, { x + w, y }, { x + w, y + h } }, kind % 3 == 0);
        case 3: {
            QDomElement arc = ksztalt(Schemat::Arc, { { x, y }, { x + w, y } }, kind % 2 == 0);
            arc.setAttribute(Schemat::HeightRatio, "30");
            return arc;
        }
        case 4: {
            QDomElement hatched = ksztalt(Schemat::Lines, { { x, y }, { x + w, y }, { x + w / 2, y + h } }, true);
            hatched.setAttribute(Schemat::Fill, "FFFFFF00");
            hatched.setAttribute(Schemat::HatchStyle, QString::number(kind % 53));
            return hatched;
        }
        case 5: return tekst(x, y);
        case 6: {
            QDomElement bare = ksztalt(Schemat::Lines, { { x, y }, { x + w, y + h } }, false);
            bare.setAttribute(Schemat::Pen, "Color=00000000;Width=0");
            return bare;
        }
        default: return grupa(x, y);
        }
    }

private:
    float los(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    QDomElement element(const QString& name)
    {
        QDomElement e = document_.createElement(name);
        e.setAttribute(Schemat::Id, TFunXML::NewId(root_, name));
        return e;
    }

    QDomElement ksztalt(const QString& name, const TVGPointF& points, bool closed)
    {
        QDomElement shape = element(name);
        shape.setAttribute(Schemat::Points, TDM::PointListToStr(points));
        shape.setAttribute(Schemat::Closed, closed ? "1" : "0");
        shape.setAttribute(Schemat::Fill, closed ? "FFC080FF" : "FFFFFF00");
        shape.setAttribute(Schemat::Pen, "Color=000000FF;Width=1.50");
        return shape;
    }

    QDomElement tekst(float x, float y)
    {
        QDomElement text = element(Schemat::Text);
        TFunXML::WritePoint(text, Schemat::Pos, { x, y });
        text.setAttribute(Schemat::Text, "Hydrant¦H-12");
        text.setAttribute(Schemat::Font, "Name=Verdana;Size=12.0;Style=0");
        text.setAttribute(Schemat::Color, "000000FF");
        return text;
    }

    // A group of a rectangle and an inner group of a curve and an arc.
    QDomElement grupa(float x, float y)
    {
        QDomElement outer = element(Schemat::Group);
        QDomElement inner = element(Schemat::Group);
        outer.appendChild(ksztalt(Schemat::Lines, { { x, y }, { x + 30, y }, { x + 30, y + 20 }, { x, y + 20 } }, true));
        inner.appendChild(ksztalt(Schemat::Curve, { { x, y + 25 }, { x + 15, y + 35 }, { x + 30, y + 25 } }, false));
        QDomElement arc = ksztalt(Schemat::Arc, { { x, y + 40 }, { x + 30, y + 40 } }, true);
        arc.setAttribute(Schemat::HeightRatio, "-40");
        inner.appendChild(arc);
        outer.appendChild(inner);
        return outer;
    }

    QDomDocument& document_;
    QDomElement root_;
    std::mt19937 random_;
};

QDomDocument wygenerujRysunek(int objects)
{
    QDomDocument document = Rysunek::Nowy();
    QDomElement root = document.documentElement();
    QDomElement layers[2];
    for (QDomElement& layer : layers) {
        layer = document.createElement(Schemat::Layer);
        layer.setAttribute(Schemat::Id, TFunXML::NewId(root, Schemat::Layer));
        root.appendChild(layer);
    }
    TGenerator generator(document, objects);
    for (int i = 0; i < objects; ++i)
        layers[i % 2].appendChild(generator.Obiekt(i));
    TFunXML::RenumberXIndex(root);
    return document;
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
    std::uniform_real_distribution<float> x(0, Szerokosc), y(0, Wysokosc);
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

// One area of each kind the generator makes, to see which kind costs most.
void BM_MakeAreaOfKind(benchmark::State& state)
{
    QDomDocument document = Rysunek::Nowy();
    TGenerator generator(document, 1);
    const QDomElement node = generator.Obiekt(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TFunGDI::MakeArea(node).Bounds);
    state.SetLabel(node.nodeName().toStdString());
}
BENCHMARK(BM_MakeAreaOfKind)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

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
