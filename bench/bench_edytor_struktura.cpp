// Structure edits on a drawing of 10 000 objects at 1920 x 1080, each with
// what the main window does after it: the undo snapshot and the recovery
// description. Grouping 1 000 objects, ungrouping them, and pasting 1 000
// objects from the clipboard; then the snapshot with its description alone,
// and the description alone.
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "document/HistoriaZmian.h"
#include "document/OpisSesji.h"
#include "editor/FrmEdytor.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int kObiekty = 1000;

struct Stanowisko {
    QDomDocument dokument = GeneratorRysunku::Generuj({ 10000, 20000, 15000, 7 });
    TFrmEdytor ramka;
    QTemporaryDir folder;
    THistoriaZmian historia { folder.path() + "/" };

    Stanowisko()
    {
        ramka.resize(1920, 1080);
        ramka.PodlaczDokument(&dokument, nullptr, true);
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
    }
    // The first objects of the current layer.
    void ZaznaczPierwsze()
    {
        TListaWezlow wezly;
        for (QDomElement e = ramka.AktualnaWarstwa().firstChildElement(); !e.isNull() && wezly.size() < kObiekty;
             e = e.nextSiblingElement())
            wezly << e;
        ramka.UstawZaznaczenie(wezly, wezly.first());
    }
    // As the main window after every change: the snapshot, then the
    // description naming it as the current, unsaved state.
    void Migawka()
    {
        if (!historia.TakeSnapshot(dokument))
            std::abort();
        Opisz();
    }
    void Opisz()
    {
        TOpisSesji opis;
        opis.OstatniaZmiana = QDateTime::currentDateTimeUtc();
        opis.Zapisany = false;
        opis.Migawka = historia.Pozycja();
        if (!OpisSesji::Zapisz(historia.Folder(), opis))
            std::abort();
    }
};

// Each benchmark has a drawing of its own, so what it measures does not
// depend on how many rounds the ones before it ran (grouping and ungrouping
// move objects to the end of the layer).
enum TRysunek { RysunekGrupowania, RysunekRozgrupowania, RysunekWklejania, RysunekMigawki, LiczbaRysunkow };

std::unique_ptr<Stanowisko> stanowiska[LiczbaRysunkow];

Stanowisko& Wlasne(TRysunek ktory)
{
    if (!stanowiska[ktory])
        stanowiska[ktory] = std::make_unique<Stanowisko>();
    return *stanowiska[ktory];
}

void BM_Grupuj1000(benchmark::State& state)
{
    Stanowisko& s = Wlasne(RysunekGrupowania);
    for (auto _ : state) {
        state.PauseTiming();
        s.ZaznaczPierwsze();
        state.ResumeTiming();
        s.ramka.Grupuj();
        s.Migawka();
        state.PauseTiming();
        s.ramka.Rozgrupuj();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Grupuj1000)->Unit(benchmark::kMillisecond);

void BM_Rozgrupuj1000(benchmark::State& state)
{
    Stanowisko& s = Wlasne(RysunekRozgrupowania);
    for (auto _ : state) {
        state.PauseTiming();
        s.ZaznaczPierwsze();
        s.ramka.Grupuj();
        state.ResumeTiming();
        s.ramka.Rozgrupuj();
        s.Migawka();
    }
}
BENCHMARK(BM_Rozgrupuj1000)->Unit(benchmark::kMillisecond);

void BM_Wklej1000(benchmark::State& state)
{
    Stanowisko& s = Wlasne(RysunekWklejania);
    s.ZaznaczPierwsze();
    s.ramka.Kopiuj();
    for (auto _ : state) {
        s.ramka.Wklej();
        s.Migawka();
        state.PauseTiming();
        s.ramka.Usun();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Wklej1000)->Unit(benchmark::kMillisecond);

void BM_MigawkaIOpis(benchmark::State& state)
{
    Stanowisko& s = Wlasne(RysunekMigawki);
    for (auto _ : state)
        s.Migawka();
}
BENCHMARK(BM_MigawkaIOpis)->Unit(benchmark::kMillisecond);

void BM_OpisSesji(benchmark::State& state)
{
    Stanowisko& s = Wlasne(RysunekMigawki);
    for (auto _ : state)
        s.Opisz();
}
BENCHMARK(BM_OpisSesji)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QApplication>(argc, argv, [] {
        for (std::unique_ptr<Stanowisko>& s : stanowiska)
            s.reset();
    });
}
