// Picking and snapping over a drawing of 10 000 objects seen in a canvas of
// 1920 x 1080: the object under a point (between objects, where the whole
// list is crossed, and on objects), and a rebuild of the snap candidates
// with objects, grid and guides switched on. Views: the whole drawing
// fitted, the starting zoom 0.2 (the densest grid, 10 pixels apart) and
// zoom 1.
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "editor/Obszary.h"
#include "editor/Przyciaganie.h"
#include "render/FunGDI.h"

#include <QGuiApplication>

#include <random>

#include <benchmark/benchmark.h>

namespace {

const QSize Ekran(1920, 1080);

struct Stanowisko {
    QDomDocument dokument = GeneratorRysunku::Generuj({ 10000, 20000, 15000, 7 });
    TWidok widok;
    TOpcjeEdytora opcje { .SnapDoPunktow = true, .SnapDoSiatki = true, .SnapDoLPomoc = true };
    TZaznaczenie zaznaczenie;
    TDMSiatka siatka;
    TObszary obszary { widok, zaznaczenie };
    TPrzyciaganie przyciaganie { widok, opcje, zaznaczenie, 4 };

    Stanowisko()
    {
        widok.UstawRozmiar(Ekran);
        siatka.GridStepX = siatka.GridStepY = 10;
        siatka.GridMajorEvery = 5;
        przyciaganie.UstawSiatke(&siatka);
        // A few guides across the drawing, two of them parallel.
        QDomElement prowadnice = TPrzyciaganie::WezelProwadnicDlaNowej(dokument.documentElement());
        for (int i = 0; i < 8; ++i) {
            QDomElement g = dokument.createElement("Guide");
            g.setAttribute("Pos", QStringLiteral("%1;%2").arg(2000 * i).arg(1500 * i));
            g.setAttribute("Angle", QString::number(i == 7 ? 0 : 22.5 * i));
            prowadnice.appendChild(g);
        }
        obszary.BudujListeObszarow(dokument.documentElement());
    }

    // 0: the whole drawing fitted; otherwise the zoom, showing the middle.
    void UstawWidok(int rodzaj)
    {
        if (rodzaj == 0) {
            const TGPRect b = TFunGDI::NodeBounds(dokument.documentElement());
            widok.Dopasuj(TGPRectF { float(b.X), float(b.Y), float(b.Width), float(b.Height) }, 1.2f);
            return;
        }
        const float skala = rodzaj == 1 ? 0.2f : 1.0f;
        widok.Ustaw(skala, QPoint(int(Ekran.width() / 2 - 10000 * skala), int(Ekran.height() / 2 - 7500 * skala)));
    }
};

const char* NazwaWidoku(int rodzaj)
{
    return rodzaj == 0 ? "dopasowany" : rodzaj == 1 ? "skala 0.2" : "skala 1";
}

// Random canvas points: most fall between objects.
void BM_ZnajdzObiekt(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.UstawWidok(int(state.range(0)));
    std::mt19937 los(7);
    std::uniform_int_distribution<int> x(0, Ekran.width() - 1), y(0, Ekran.height() - 1);
    qint64 trafienia = 0;
    for (auto _ : state)
        trafienia += !s.obszary.ZnajdzObiekt({ x(los), y(los) }).isNull();
    state.counters["trafienia"] = benchmark::Counter(double(trafienia), benchmark::Counter::kAvgIterations);
    state.SetLabel(NazwaWidoku(int(state.range(0))));
}
BENCHMARK(BM_ZnajdzObiekt)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The middle of an object's bounds, object after object.
void BM_ZnajdzObiektNaObiektach(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.UstawWidok(int(state.range(0)));
    const TVArea& obszary = s.obszary.Obszary();
    size_t i = 0;
    for (auto _ : state) {
        const TGPRectF& b = obszary[(i++ * 7919) % obszary.size()].Bounds;
        benchmark::DoNotOptimize(s.obszary.ZnajdzObiekt(s.widok.RysunekNaEkran(
            TGPPointF { b.X + b.Width / 2, b.Y + b.Height / 2 })));
    }
    state.SetLabel(NazwaWidoku(int(state.range(0))));
}
BENCHMARK(BM_ZnajdzObiektNaObiektach)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_BudujPunktyPrzyciagania(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.UstawWidok(int(state.range(0)));
    for (auto _ : state)
        s.przyciaganie.BudujPunktyPrzyciagania(s.dokument.documentElement());
    state.counters["punkty"] = double(s.przyciaganie.PunktyPrzyciagania().size());
    state.SetLabel(NazwaWidoku(int(state.range(0))));
}
BENCHMARK(BM_BudujPunktyPrzyciagania)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A rebuild after a pan step: the objects' points of the previous rebuild
// are reused, only grid and guides are redone.
void BM_PrzebudujDlaWidoku(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.UstawWidok(int(state.range(0)));
    s.przyciaganie.BudujPunktyPrzyciagania(s.dokument.documentElement());
    for (auto _ : state) {
        s.widok.Przesun(QPoint(1, 1));
        s.przyciaganie.PrzebudujDlaWidoku(s.dokument.documentElement());
    }
    state.counters["punkty"] = double(s.przyciaganie.PunktyPrzyciagania().size());
    state.SetLabel(NazwaWidoku(int(state.range(0))));
}
BENCHMARK(BM_PrzebudujDlaWidoku)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One snap of a mouse move against the candidates of the densest view.
void BM_PrzyciagnijMysz(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.UstawWidok(1);
    s.przyciaganie.BudujPunktyPrzyciagania(s.dokument.documentElement());
    std::mt19937 los(7);
    std::uniform_int_distribution<int> x(0, Ekran.width() - 1), y(0, Ekran.height() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.przyciaganie.PrzyciagnijMysz({ x(los), y(los) }, {}));
}
BENCHMARK(BM_PrzyciagnijMysz)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv, ZwolnijWspolne<Stanowisko>);
}
