// The command-line export as a whole process (start, read the drawing file,
// draw, encode, write) of the 10 000-object drawing to a 2000-pixel-wide
// PNG, beside rsvg-convert turning the same geometry as SVG into a PNG of
// the same size; and of the largest line a drawing may hold (100 000
// points criss-crossing the whole drawing, a solid pen) to a PNG of the
// default width and to a PDF at 300 and 600 dpi. Both run as child processes; cpuMs is their processor time
// per iteration (the program draws in strips on every processor, so its
// processor time may exceed its wall time on an idle machine).
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "document/RozmiaryObiektow.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kObiekty = 10000;
constexpr int kSzerokosc = 2000;
constexpr int kWysokosc = 1500;

QTemporaryDir& katalog()
{
    static QTemporaryDir dir;
    return dir;
}

QString plik(const QString& nazwa)
{
    return katalog().filePath(nazwa);
}

// The drawing and its SVG, written once.
void przygotuj()
{
    static bool gotowe = false;
    if (gotowe)
        return;
    const QDomDocument d = GeneratorRysunku::Generuj({ kObiekty, kSzerokosc, kWysokosc, 7 });
    const auto zapisz = [](const QString& nazwa, const QByteArray& tresc) {
        QFile f(plik(nazwa));
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
    };
    zapisz(QStringLiteral("rysunek.xqx"), Rysunek::DoTekstu(d));
    QByteArray punkty;
    for (int i = 0; i < RozmiaryObiektow::MaksymalnePunkty; ++i)
        punkty += QByteArray::number((i * 37) % kSzerokosc) + ';' + QByteArray::number((i * 91) % kWysokosc) + ',';
    punkty.chop(1);
    zapisz(QStringLiteral("linia.xqx"), "<Taktikon LastId=\"1\"><Layer Id=\"Layer0\"><Lines Id=\"Lines1\" Points=\""
                                            + punkty + "\" Pen=\"Color=000000FF;Width=1\"/></Layer></Taktikon>");
    zapisz(QStringLiteral("rysunek.svg"), GeneratorRysunku::DoSvg(d, kSzerokosc, kWysokosc));
    gotowe = true;
}

double czasCpuDzieciMs()
{
    rusage uzycie {};
    getrusage(RUSAGE_CHILDREN, &uzycie);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(uzycie.ru_utime) + ms(uzycie.ru_stime);
}

void uruchom(benchmark::State& state, const QString& program, const QStringList& argumenty, const QString& wynik)
{
    przygotuj();
    const double start = czasCpuDzieciMs();
    for (auto _ : state) {
        QProcess p;
        p.start(program, argumenty);
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            state.SkipWithError(qPrintable(program + QStringLiteral(" failed: ") + p.readAllStandardError()));
            return;
        }
    }
    state.counters["cpuMs"] = (czasCpuDzieciMs() - start) / double(state.iterations());
    const QImage obraz(wynik);
    state.counters["szer"] = obraz.width();
    state.counters["wys"] = obraz.height();
}

void BM_EksportWierszaPolecen(benchmark::State& state)
{
    uruchom(state, QStringLiteral(TAKTIKON_PROGRAM),
            { QStringLiteral("--export"), plik(QStringLiteral("rysunek.xqx")), plik(QStringLiteral("taktikon.png")),
              QStringLiteral("--width"), QString::number(kSzerokosc), QStringLiteral("--scale"), QStringLiteral("100") },
            plik(QStringLiteral("taktikon.png")));
}

void BM_RsvgConvert(benchmark::State& state)
{
    uruchom(state, QStringLiteral("rsvg-convert"),
            { QStringLiteral("-w"), QString::number(kSzerokosc), QStringLiteral("-h"), QString::number(kWysokosc),
              QStringLiteral("-o"), plik(QStringLiteral("rsvg.png")), plik(QStringLiteral("rysunek.svg")) },
            plik(QStringLiteral("rsvg.png")));
}

void BM_EksportNajdluzszejLinii(benchmark::State& state)
{
    const bool pdf = state.range(0) > 0;
    const QString wynik = plik(pdf ? QStringLiteral("linia.pdf") : QStringLiteral("linia.png"));
    QStringList argumenty { QStringLiteral("--export"), plik(QStringLiteral("linia.xqx")), wynik };
    if (pdf)
        argumenty << QStringLiteral("--dpi") << QString::number(state.range(0));
    uruchom(state, QStringLiteral(TAKTIKON_PROGRAM), argumenty, wynik);
}

BENCHMARK(BM_EksportWierszaPolecen)->Unit(benchmark::kMillisecond)->UseRealTime();
// 0: PNG 1000 pixels wide; 300, 600: PDF at that resolution.
BENCHMARK(BM_EksportNajdluzszejLinii)->Arg(0)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RsvgConvert)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
