// Rendering speed: a whole drawing drawn with DrawTree into a 2000 x 1500
// image, against rsvg-convert rendering the same drawing as SVG. The machine
// may be shared, so beside the wall time each benchmark reports cpuMs, the
// processor time of all threads (or of the rsvg-convert child) per
// iteration, and peakMB, the peak resident memory of this process (or of
// one rsvg-convert run).
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <map>

namespace {

constexpr int kSzerokosc = 2000;
constexpr int kWysokosc = 1500;

QTemporaryDir& katalog()
{
    static QTemporaryDir dir;
    return dir;
}

// One drawing per size, generated once for all benchmarks.
const QDomDocument& rysunek(int obiekty)
{
    static std::map<int, QDomDocument> gotowe;
    auto it = gotowe.find(obiekty);
    if (it == gotowe.end())
        it = gotowe.emplace(obiekty, GeneratorRysunku::Generuj({ obiekty, kSzerokosc, kWysokosc, 7 })).first;
    return it->second;
}

QDomDocument bezTekstow(int obiekty)
{
    QDomDocument kopia = rysunek(obiekty).cloneNode(true).toDocument();
    const QDomNodeList teksty = kopia.elementsByTagName("Text");
    for (int i = teksty.size() - 1; i >= 0; --i)
        teksty.at(i).parentNode().removeChild(teksty.at(i));
    return kopia;
}

QString plik(int obiekty, const QString& rozszerzenie)
{
    return katalog().filePath(QStringLiteral("rysunek%1.%2").arg(obiekty).arg(rozszerzenie));
}

void zapisz(const QString& nazwa, const QByteArray& tresc)
{
    QFile f(nazwa);
    f.open(QIODevice::WriteOnly);
    f.write(tresc);
}

double szczytowaPamiecMB()
{
    rusage uzycie {};
    getrusage(RUSAGE_SELF, &uzycie);
    return uzycie.ru_maxrss / 1024.0;
}

double czasCpuMs(int kto)
{
    rusage uzycie {};
    getrusage(kto, &uzycie);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(uzycie.ru_utime) + ms(uzycie.ru_stime);
}

// Processor time per iteration of the loop that ran since start.
void licznikCpu(benchmark::State& state, int kto, double start)
{
    state.counters["cpuMs"] = (czasCpuMs(kto) - start) / double(state.iterations());
}

void rysujDrzewo(const QDomDocument& d, TGPImage& image)
{
    image.qt().fill(Qt::white);
    TGPGraphics g(image);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    TFunGDI::DrawTree(g, d.documentElement());
}

void BM_DrawTree(benchmark::State& state)
{
    const QDomDocument& d = rysunek(int(state.range(0)));
    TGPImage image(kSzerokosc, kWysokosc);
    const double start = czasCpuMs(RUSAGE_SELF);
    for (auto _ : state)
        rysujDrzewo(d, image);
    licznikCpu(state, RUSAGE_SELF, start);
    state.counters["peakMB"] = szczytowaPamiecMB();
}

// The same drawing without its texts: how much of the time glyph outlines
// take.
void BM_DrawTreeBezTekstow(benchmark::State& state)
{
    const QDomDocument d = bezTekstow(int(state.range(0)));
    TGPImage image(kSzerokosc, kWysokosc);
    const double start = czasCpuMs(RUSAGE_SELF);
    for (auto _ : state)
        rysujDrzewo(d, image);
    licznikCpu(state, RUSAGE_SELF, start);
}

// What rsvg-convert does as a whole: parse the file, draw, write a PNG.
void BM_PlikDoPng(benchmark::State& state)
{
    const QString xml = plik(int(state.range(0)), "xqx");
    zapisz(xml, Rysunek::DoTekstu(rysunek(int(state.range(0)))));
    TGPImage image(kSzerokosc, kWysokosc);
    const double start = czasCpuMs(RUSAGE_SELF);
    for (auto _ : state) {
        QDomDocument d;
        Rysunek::ZPliku(xml, d);
        rysujDrzewo(d, image);
        image.Save(plik(int(state.range(0)), "png"), TDM::PngEncoder());
    }
    licznikCpu(state, RUSAGE_SELF, start);
}

void BM_RsvgConvert(benchmark::State& state)
{
    const int obiekty = int(state.range(0));
    const QString svg = plik(obiekty, "svg");
    zapisz(svg, GeneratorRysunku::DoSvg(rysunek(obiekty), kSzerokosc, kWysokosc));
    // Run under /usr/bin/time, whose own child is only rsvg-convert, for
    // that child's peak memory ("%M", KiB, written last to stderr).
    double szczyt = 0;
    const double start = czasCpuMs(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess rsvg;
        rsvg.start("/usr/bin/time", { "-f", "%M", "rsvg-convert", "-w", QString::number(kSzerokosc), "-h",
                                      QString::number(kWysokosc), "-o", plik(obiekty, "rsvg.png"), svg });
        if (!rsvg.waitForFinished(-1) || rsvg.exitCode() != 0) {
            state.SkipWithError("rsvg-convert failed");
            return;
        }
        const QList<QByteArray> linie = rsvg.readAllStandardError().trimmed().split('\n');
        szczyt = std::max(szczyt, linie.last().toDouble() / 1024.0);
    }
    licznikCpu(state, RUSAGE_CHILDREN, start);
    state.counters["peakMB"] = szczyt;
}

void rozmiary(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_DrawTree)->Apply(rozmiary);
BENCHMARK(BM_DrawTreeBezTekstow)->Apply(rozmiary);
BENCHMARK(BM_PlikDoPng)->Apply(rozmiary);
BENCHMARK(BM_RsvgConvert)->Apply(rozmiary);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
