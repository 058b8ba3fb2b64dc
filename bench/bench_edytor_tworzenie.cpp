// Drawing a polyline on a drawing of 10 000 objects at 1920 x 1080 with
// snapping to points, grid and guides on: one live-update frame is one
// mouse move through the frame's handler (snap, rubber point written into
// the line) and the paint that follows it. The view is the whole drawing
// fitted, and zoom 1 about its middle.
#include "GlownaBenchmarku.h"
#include "GeneratorRysunku.h"
#include "editor/FrmEdytor.h"
#include "editor/Kanal.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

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
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
        for (const QString& opcja : { Kanal::SnapDoPunktow, Kanal::SnapDoSiatki, Kanal::SnapDoLPomoc })
            ramka.UstawOpcje(opcja, true);
    }
    void Mysz(QEvent::Type typ, QPoint p)
    {
        QMouseEvent e(typ, p, p, typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      typ == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    }
    void Klik(QPoint p)
    {
        Mysz(QEvent::MouseMove, p);
        Mysz(QEvent::MouseButtonPress, p);
        Mysz(QEvent::MouseButtonRelease, p);
    }
    // A fresh polyline of three clicked points, waiting for the fourth.
    void Rozpocznij(int widok)
    {
        if (widok == 0) {
            ramka.Dopasuj(false, TFrmEdytor::MarginesDopasowania);
        } else {
            ramka.ZresetujWidok();
            ramka.Powieksz(QPoint(0, 0), 1, true);
            ramka.Powieksz(QPoint(0, 0), 1, true);
            ramka.Powieksz(QPoint(0, 0), 1, false); // zoom 1
        }
        ramka.UstawNarzedzie(Kanal::aLiniaLam);
        Klik({ 700, 400 });
        Klik({ 900, 420 });
        Klik({ 950, 600 });
        ramka.render(&ekran);
    }
};

void BM_KlatkaRysowaniaLinii(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.Rozpocznij(int(state.range(0)));
    const int przebudowy = s.ramka.Pasma().LiczbaPrzebudowan();
    int i = 0;
    for (auto _ : state) {
        ++i;
        s.Mysz(QEvent::MouseMove, QPoint(1000 + (i % 200), 500 + (i % 150)));
        s.ramka.render(&s.ekran);
    }
    if (s.ramka.Pasma().LiczbaPrzebudowan() != przebudowy)
        state.SkipWithError("the cached bands were rebuilt while drawing");
    s.ramka.UstawNarzedzie(Kanal::aWybor);
    state.SetLabel(state.range(0) == 0 ? "dopasowany" : "skala 1");
}
BENCHMARK(BM_KlatkaRysowaniaLinii)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The two halves of a frame: the move alone, and the paint alone.
void BM_RuchBezMalowania(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.Rozpocznij(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        ++i;
        s.Mysz(QEvent::MouseMove, QPoint(1000 + (i % 200), 500 + (i % 150)));
    }
    s.ramka.UstawNarzedzie(Kanal::aWybor);
}
BENCHMARK(BM_RuchBezMalowania)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_MalowanieBezRuchu(benchmark::State& state)
{
    Stanowisko& s = Wspolne<Stanowisko>();
    s.Rozpocznij(int(state.range(0)));
    for (auto _ : state)
        s.ramka.render(&s.ekran);
    s.ramka.UstawNarzedzie(Kanal::aWybor);
}
BENCHMARK(BM_MalowanieBezRuchu)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QApplication>(argc, argv, ZwolnijWspolne<Stanowisko>);
}
