// The editor frame with a drawing of 10 000 objects at 1920 x 1080: a full
// rebuild of the band rasters, one paint during a drag with one object
// selected (only the active band is drawn), a zoom step and a fit.
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "editor/FrmEdytor.h"

#include <QApplication>
#include <QImage>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

struct Stanowisko {
    QDomDocument dokument = GeneratorRysunku::Generuj({ 10000, 20000, 15000, 7 });
    TFrmEdytor ramka;
    QImage ekran { 1920, 1080, QImage::Format_ARGB32_Premultiplied };

    Stanowisko()
    {
        ramka.resize(1920, 1080);
        ramka.PodlaczDokument(&dokument, nullptr, true);
        Maluj();
    }
    void Maluj() { ramka.render(&ekran); }
    // One object in the middle of the stacking order.
    void ZaznaczJeden()
    {
        TListaWezlow wszystkie;
        TFunXML::CollectVisibleShapes(dokument.documentElement(), wszystkie);
        const QDomNode srodkowy = wszystkie[wszystkie.size() / 2];
        ramka.UstawZaznaczenie({ srodkowy }, srodkowy);
        Maluj();
    }
};

void BM_OdswiezWarstwy(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    for (auto _ : state) {
        s.ramka.OdswiezWarstwy(false);
        s.Maluj();
    }
    state.counters["obiekty"] = s.ramka.LiczbaWszystkich();
}
BENCHMARK(BM_OdswiezWarstwy)->Unit(benchmark::kMillisecond);

void BM_MalowanieWTrakciePrzeciagania(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.ZaznaczJeden();
    const int przebudowy = s.ramka.Pasma().LiczbaPrzebudowan();
    for (auto _ : state)
        s.Maluj();
    if (s.ramka.Pasma().LiczbaPrzebudowan() != przebudowy)
        state.SkipWithError("the cached bands were rebuilt during the drag");
}
BENCHMARK(BM_MalowanieWTrakciePrzeciagania)->Unit(benchmark::kMillisecond);

void BM_KrokPowiekszenia(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    int kierunek = 1;
    for (auto _ : state) {
        s.ramka.Powieksz(QPoint(960, 540), kierunek, false);
        s.Maluj();
        kierunek = -kierunek;
    }
}
BENCHMARK(BM_KrokPowiekszenia)->Unit(benchmark::kMillisecond);

void BM_Dopasuj(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    for (auto _ : state) {
        s.ramka.Dopasuj(false, TFrmEdytor::MarginesDopasowania);
        s.Maluj();
    }
}
BENCHMARK(BM_Dopasuj)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QApplication>(argc, argv, ZwolnijWspolne<Stanowisko>);
}
