// Document operations on generated drawings of 1 000 and 10 000 objects:
// layers holding groups nested three deep, with every kind of shape.
#include "GlownaBenchmarku.h"
#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "shared/TDM.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

// Clusters are spread round-robin over these layers.
constexpr int Warstwy = 5;

// Ids come from NewId per element name. Positions are seed mod 997 and seed mod 389, e.g. seed
// 1000 gives (3, 222).
QDomElement ksztalt(QDomDocument& document, const QDomElement& root, const QString& name, int seed)
{
    QDomElement shape = document.createElement(name);
    shape.setAttribute(Schemat::Id, TFunXML::NewId(root, name));
    shape.setAttribute(Schemat::Fill, "FFFFFFFF");
    shape.setAttribute(Schemat::Pen, "Color=000000FF;Width=1.00");
    const float x = float(seed % 997);
    const float y = float(seed % 389);
    if (name == Schemat::Text) {
        TFunXML::WritePoint(shape, Schemat::Pos, { x, y });
        shape.setAttribute(Schemat::Text, "Tekst");
    } else {
        shape.setAttribute(Schemat::Points, TDM::PointListToStr({ { x, y }, { x + 10, y }, { x + 10, y + 5 }, { x, y + 5 } }));
        // Odd seeds give closed shapes.
        shape.setAttribute(Schemat::Closed, seed % 2);
    }
    return shape;
}

QDomElement grupa(QDomDocument& document, const QDomElement& root)
{
    QDomElement group = document.createElement(Schemat::Group);
    group.setAttribute(Schemat::Id, TFunXML::NewId(root, Schemat::Group));
    return group;
}

// One cluster is nine objects: a group holding two shapes and a group, which
// holds two shapes and a group of two shapes.
void dodajGrono(QDomDocument& document, const QDomElement& root, QDomElement layer, int seed)
{
    // Each group's Id is requested before any shape, so the Ids of one cluster's groups come
    // first.
    QDomElement outer = grupa(document, root);
    QDomElement middle = grupa(document, root);
    QDomElement inner = grupa(document, root);
    outer.appendChild(ksztalt(document, root, Schemat::Lines, seed));
    outer.appendChild(ksztalt(document, root, Schemat::Curve, seed + 1));
    outer.appendChild(middle);
    middle.appendChild(ksztalt(document, root, Schemat::Arc, seed + 2));
    middle.appendChild(ksztalt(document, root, Schemat::Text, seed + 3));
    middle.appendChild(inner);
    inner.appendChild(ksztalt(document, root, Schemat::Lines, seed + 4));
    inner.appendChild(ksztalt(document, root, Schemat::Lines, seed + 5));
    layer.appendChild(outer);
}

QDomDocument rysunek(int objects)
{
    QDomDocument document = Rysunek::Nowy();
    QDomElement root = document.documentElement();
    QList<QDomElement> layers;
    for (int i = 0; i < Warstwy; ++i) {
        QDomElement layer = document.createElement(Schemat::Layer);
        layer.setAttribute(Schemat::Id, TFunXML::NewId(root, Schemat::Layer));
        root.appendChild(layer);
        layers << layer;
    }
    // objects / 9 whole clusters, e.g. 1000 gives 111 clusters, 999 objects. Cluster i goes to
    // layer i mod 5 with seed 7·i.
    for (int i = 0; i < objects / 9; ++i)
        dodajGrono(document, root, layers.at(i % Warstwy), i * 7);
    // Renumbering runs once, after the whole tree exists.
    TFunXML::RenumberXIndex(root);
    return document;
}

// The outermost groups of the first clusters: together `objects` objects.
TListaWezlow grona(const QDomDocument& document, int objects)
{
    TListaWezlow list;
    TFunXML::CollectVisibleShapes(document.documentElement(), list);
    // mid returns fewer items when the list is shorter, e.g. 111 requested for 1000 objects.
    return list.mid(0, objects / 9);
}

void BM_RenumberXIndex(benchmark::State& state)
{
    const QDomDocument document = rysunek(int(state.range(0)));
    for (auto _ : state)
        TFunXML::RenumberXIndex(document.documentElement());
    // Counts every object of the drawing once per renumbering.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenumberXIndex)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NewId(benchmark::State& state)
{
    const QDomDocument document = rysunek(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TFunXML::NewId(document.documentElement(), Schemat::Lines));
}
BENCHMARK(BM_NewId)->Arg(1000)->Arg(10000);

void BM_FindById(benchmark::State& state)
{
    const QDomDocument document = rysunek(int(state.range(0)));
    // The last object made: the walk crosses the whole document.
    const QString last = Schemat::Lines + QString::number(TFunXML::ReadInt(document.documentElement(), Schemat::LastId, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TFunXML::FindById(document.documentElement(), last));
}
BENCHMARK(BM_FindById)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CollectSnapPoints(benchmark::State& state)
{
    const QDomDocument document = rysunek(int(state.range(0)));
    for (auto _ : state) {
        TListaPunktow points;
        TFunXML::CollectSnapPoints(document.documentElement(), {}, points);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_CollectSnapPoints)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CopyToClipboard(benchmark::State& state)
{
    const QDomDocument document = rysunek(int(state.range(0)));
    // The selection is always 111 clusters, so the 10 000 case times the same copy inside a larger
    // document.
    const TListaWezlow selection = grona(document, 1000);
    for (auto _ : state)
        TFunXML::CopyNodesToClipboard(selection);
}
BENCHMARK(BM_CopyToClipboard)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PasteFromClipboard(benchmark::State& state)
{
    QDomDocument document = rysunek(int(state.range(0)));
    TFunXML::CopyNodesToClipboard(grona(document, 1000));
    // Pastes go into the last layer.
    const QDomNode layer = document.documentElement().lastChild();
    for (auto _ : state) {
        TListaWezlow pasted;
        TFunXML::PasteNodesFromClipboard(document, layer, pasted);
        // Deleting the pasted nodes is untimed. It returns the document to its starting size, so
        // every iteration pastes into the same tree.
        state.PauseTiming();
        for (const QDomNode& node : pasted)
            TFunXML::DeleteNode(node);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteFromClipboard)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
