// The selection tool on the drawing of 10 000 objects at 1920 x 1080: one
// frame of a move drag and of a rotation drag (the mouse event and the
// paint) with 1 and with 1 000 objects selected, and the release of a move
// of 1 000 objects including the undo snapshot the host then writes.
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "document/HistoriaZmian.h"
#include "editor/FrmEdytor.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

struct Stanowisko {
    QDomDocument dokument = GeneratorRysunku::Generuj({ 10000, 20000, 15000, 7 });
    QTemporaryDir folder;
    THistoriaZmian historia { folder.path() + "/" };
    TFrmEdytor ramka;
    QImage ekran { 1920, 1080, QImage::Format_ARGB32_Premultiplied };
    int migawki = 0;

    Stanowisko()
    {
        ramka.resize(1920, 1080);
        ramka.PodlaczDokument(
            &dokument,
            [this](const QString& n, const QString&, const QDomNode&) {
                if (n == "ZmianyNaTRUE") {
                    historia.TakeSnapshot(dokument);
                    ++migawki;
                }
            },
            true);
        Maluj();
    }
    void Maluj() { ramka.render(&ekran); }
    void Mysz(QEvent::Type typ, QPoint poz, Qt::MouseButton b, Qt::MouseButtons bb)
    {
        QMouseEvent e(typ, poz, ramka.mapToGlobal(poz), b, bb, Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    }
    // n objects in a row of the stacking order from the middle up (a
    // selection made with the rubber band over one region is much the same).
    void Zaznacz(int n)
    {
        TListaWezlow wszystkie;
        TFunXML::CollectVisibleShapes(dokument.documentElement(), wszystkie);
        const int od = int(wszystkie.size()) / 2 - n / 2;
        ramka.UstawZaznaczenie(wszystkie.mid(od, n), wszystkie[od]);
        Maluj();
    }
    // A canvas point where a selected object is the one picked.
    QPoint PunktZaznaczonego()
    {
        TSesjaEdycji& s = ramka.Sesja();
        for (const QDomNode& w : s.Zaznaczenie.Lista()) {
            const QRect r = s.Widok.RysunekNaEkran(s.Obszary.GraniceElementu(w));
            for (int dy = 0; dy < r.height(); ++dy)
                for (int dx = 0; dx < r.width(); ++dx) {
                    const QPoint p = r.topLeft() + QPoint(dx, dy);
                    if (ramka.rect().contains(p) && s.Zaznaczenie.Zawiera(s.Obszary.ZnajdzObiekt(p)))
                        return p;
                }
        }
        return {};
    }
    void PoczatekPrzesuniecia(QPoint p)
    {
        Mysz(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mysz(QEvent::MouseMove, p + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    }
    void PoczatekObrotu()
    {
        const TGrip g = ramka.Sesja().Uchwyty[GripRotation];
        Mysz(QEvent::MouseMove, { g.X, g.Y }, Qt::NoButton, Qt::NoButton);
        Mysz(QEvent::MouseButtonPress, { g.X, g.Y }, Qt::LeftButton, Qt::LeftButton);
        Mysz(QEvent::MouseMove, { g.X, g.Y + 20 }, Qt::NoButton, Qt::LeftButton);
    }
};

// One frame: a mouse move of the drag and the paint it asks for.
void Klatki(benchmark::State& state, Stanowisko& s, QPoint od)
{
    int i = 0;
    for (auto _ : state) {
        ++i;
        s.Mysz(QEvent::MouseMove, od + QPoint(40 + i % 30, 30 + i % 20), Qt::NoButton, Qt::LeftButton);
        s.Maluj();
    }
}

void BM_KlatkaPrzesuniecia(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.Zaznacz(int(state.range(0)));
    const QPoint p = s.PunktZaznaczonego();
    s.PoczatekPrzesuniecia(p);
    Klatki(state, s, p);
    s.Mysz(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); // back: the release changes nothing
    s.Mysz(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    state.counters["zaznaczone"] = s.ramka.LiczbaZaznaczonych();
}
BENCHMARK(BM_KlatkaPrzesuniecia)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_KlatkaObrotu(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.Zaznacz(int(state.range(0)));
    s.PoczatekObrotu();
    const QRect e = s.ramka.Sesja().EkranZaznaczenia;
    Klatki(state, s, e.center());
    s.Mysz(QEvent::MouseMove, e.center() + QPoint(100, 0), Qt::NoButton, Qt::LeftButton); // 0 degrees: no change
    s.Mysz(QEvent::MouseButtonRelease, e.center() + QPoint(100, 0), Qt::LeftButton, Qt::NoButton);
    state.counters["zaznaczone"] = s.ramka.LiczbaZaznaczonych();
}
BENCHMARK(BM_KlatkaObrotu)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// The release alone: the document written, areas and bounds refreshed, the
// undo snapshot of the whole drawing taken.
void BM_ZwolnieniePrzesuniecia1000(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.Zaznacz(1000);
    // There and back: each press lands on the object where it was left.
    QPoint start = s.PunktZaznaczonego();
    QPoint cel = start + QPoint(30, 10);
    for (auto _ : state) {
        state.PauseTiming();
        s.PoczatekPrzesuniecia(start);
        s.Mysz(QEvent::MouseMove, cel, Qt::NoButton, Qt::LeftButton);
        state.ResumeTiming();
        s.Mysz(QEvent::MouseButtonRelease, cel, Qt::LeftButton, Qt::NoButton);
        std::swap(start, cel);
    }
    state.counters["migawki"] = s.migawki;
}
BENCHMARK(BM_ZwolnieniePrzesuniecia1000)->Unit(benchmark::kMillisecond);

// For comparison: the snapshot alone, as the host takes it.
void BM_MigawkaCofania(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    for (auto _ : state)
        s.historia.TakeSnapshot(s.dokument);
}
BENCHMARK(BM_MigawkaCofania)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QApplication>(argc, argv, ZwolnijWspolne<Stanowisko>);
}
