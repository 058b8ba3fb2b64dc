// Saving and loading drawings of the same 2 000 objects nested 10, 100 and
// 256 (the limit) levels deep: size and time should not grow with depth.
// Also the refusal of text nested far past the limit.
#include "GlownaBenchmarku.h"
#include "document/Rysunek.h"
#include "document/ZagniezdzenieXml.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int Obiekty = 2000;

// Taktikon, Layer, then a chain of groups down to the given level, the
// objects spread evenly over the groups of the chain.
QByteArray tekst(int levels)
{
    const int groups = levels - 3;
    QByteArray text = "<Taktikon LastId=\"1\"><Layer Id=\"Layer0\">";
    int placed = 0;
    for (int g = 0; g < groups; ++g) {
        text += "<Group Id=\"Group" + QByteArray::number(g) + "\">";
        const int here = Obiekty * (g + 1) / groups - placed;
        for (int i = 0; i < here; ++i, ++placed)
            text += "<Lines Id=\"Lines" + QByteArray::number(placed)
                + "\" Points=\"0;0,10;0,10;5\" Pen=\"Color=000000FF;Width=1.00\"/>";
    }
    for (int g = 0; g < groups; ++g)
        text += "</Group>";
    return text + "</Layer></Taktikon>";
}

QDomDocument rysunek(int levels)
{
    QDomDocument document;
    Rysunek::ZTekstu(tekst(levels), document);
    return document;
}

void BM_ZapisGlebokosci(benchmark::State& state)
{
    const QDomDocument document = rysunek(int(state.range(0)));
    QByteArray text;
    for (auto _ : state) {
        Rysunek::DoTekstu(document, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bajty"] = double(text.size());
}
BENCHMARK(BM_ZapisGlebokosci)->Arg(10)->Arg(100)->Arg(ZagniezdzenieXml::Limit)->Unit(benchmark::kMillisecond);

void BM_OdczytGlebokosci(benchmark::State& state)
{
    QByteArray text;
    Rysunek::DoTekstu(rysunek(int(state.range(0))), text);
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(Rysunek::ZTekstu(text, document));
    }
    state.counters["bajty"] = double(text.size());
}
BENCHMARK(BM_OdczytGlebokosci)->Arg(10)->Arg(100)->Arg(ZagniezdzenieXml::Limit)->Unit(benchmark::kMillisecond);

// A hostile file: 50 000 nested groups, about 1 MB.
void BM_OdrzucenieZbytGlebokiego(benchmark::State& state)
{
    const int levels = int(state.range(0));
    QByteArray text = "<Taktikon>";
    for (int i = 0; i < levels; ++i)
        text += "<Group Id=\"Group1\">";
    for (int i = 0; i < levels; ++i)
        text += "</Group>";
    text += "</Taktikon>";
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(Rysunek::ZTekstu(text, document));
    }
    state.counters["bajty"] = double(text.size());
}
BENCHMARK(BM_OdrzucenieZbytGlebokiego)->Arg(300)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QCoreApplication>(argc, argv);
}
