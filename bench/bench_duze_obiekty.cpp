// The largest objects a drawing may hold (longer texts and lines are refused
// when read): a text of 20 000 characters and a line of 100 000 points,
// drawn into a 640 x 480 image, beside ordinary sizes. A text is laid out
// once per change (each iteration of the layout benchmark moves it), then
// drawn from the kept layout.
#include "GlownaBenchmarku.h"
#include "document/Rysunek.h"
#include "render/FunGDI.h"
#include "render/GDITekst.h"
#include "shared/GPGraphics.h"
#include "shared/GPImage.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

QDomDocument dokument(const QByteArray& body)
{
    QDomDocument document;
    Rysunek::ZTekstu("<Taktikon><Layer Id=\"Layer0\">" + body + "</Layer></Taktikon>", document);
    return document;
}

QDomDocument dlugiTekst(int characters)
{
    QByteArray text;
    for (int i = 0; text.size() < characters; ++i)
        text += "Słowo" + QByteArray::number(i % 10) + ' ';
    return dokument("<Text Id=\"Text1\" Pos=\"10;10\" Font=\"Name=DejaVu Sans;Size=10\" Text=\"" + text.left(characters)
                    + "\"/>");
}

QDomDocument dlugaLinia(int points)
{
    QByteArray list;
    list.reserve(points * 12);
    for (int i = 0; i < points; ++i)
        list += QByteArray::number(i % 600) + ';' + QByteArray::number((i * 7) % 450) + ',';
    list.chop(1);
    return dokument("<Lines Id=\"Lines1\" Points=\"" + list + "\" Pen=\"Color=000000FF;Width=1\"/>");
}

void rysuj(const QDomDocument& document)
{
    TGPImage image(640, 480);
    TGPGraphics g(image);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    TFunGDI::DrawTree(g, document.documentElement());
}

void BM_UlozenieDlugiegoTekstu(benchmark::State& state)
{
    const QDomDocument document = dlugiTekst(int(state.range(0)));
    QDomElement text = document.documentElement().firstChild().firstChild().toElement();
    int x = 0;
    for (auto _ : state) {
        text.setAttribute("Pos", QString::number(++x) + ";10");
        benchmark::DoNotOptimize(TFunGDITekst::UlozNapis(text).Glyphs.PointCount());
    }
}
BENCHMARK(BM_UlozenieDlugiegoTekstu)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RysowanieDlugiegoTekstu(benchmark::State& state)
{
    const QDomDocument document = dlugiTekst(int(state.range(0)));
    for (auto _ : state)
        rysuj(document);
}
BENCHMARK(BM_RysowanieDlugiegoTekstu)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RysowanieDlugiejLinii(benchmark::State& state)
{
    const QDomDocument document = dlugaLinia(int(state.range(0)));
    for (auto _ : state)
        rysuj(document);
}
BENCHMARK(BM_RysowanieDlugiejLinii)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
