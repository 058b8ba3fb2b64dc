// The largest objects a drawing may hold (longer texts and lines are refused
// when read): a text of 20 000 characters and a line of 100 000 points,
// drawn into a 640 x 480 image, beside ordinary sizes. A text is laid out
// once per change (each iteration of the layout benchmark moves it), then
// drawn from the kept layout.
#include "GlownaBenchmarku.h"
#include "document/Rysunek.h"
#include "render/FunGDI.h"
#include "render/GDIObrys.h"
#include "render/GDITekst.h"
#include "shared/GPGraphics.h"
#include "shared/GPImage.h"
#include "shared/KawalkiObrysu.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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

// The longest line at the scale of a PDF export's 300-dpi raster (3000
// pixels wide, the 1-unit pen 5 pixels): Qt stroking the whole outline in
// one call, then the renderer, which strokes a long line in pieces.
constexpr int kSzerokoscStrony = 3000;
constexpr int kWysokoscStrony = 2250;
constexpr float kSkalaStrony = 5.0f;

// Qt strokes each of the outlines with the renderer's pen, nothing else.
void obrysujQt(benchmark::State& state, const QList<QPainterPath>& outlines)
{
    for (auto _ : state) {
        QImage image(kSzerokoscStrony, kWysokoscStrony, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kSkalaStrony, kSkalaStrony);
        QPen pen(Qt::black, 1.0);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        for (const QPainterPath& outline : outlines)
            painter.strokePath(outline, pen);
    }
}

TGPPath obrysLinii(const QDomDocument& document)
{
    return TFunGDIObrys::BuildShapePath(document.documentElement().firstChild().firstChild());
}

void BM_LiniaNaStronieCalaQt(benchmark::State& state)
{
    obrysujQt(state, { obrysLinii(dlugaLinia(int(state.range(0)))).qt() });
}
BENCHMARK(BM_LiniaNaStronieCalaQt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same outline in pieces of range(1) segments each.
void BM_LiniaNaStronieKawalki(benchmark::State& state)
{
    obrysujQt(state, KawalkiObrysu::Podziel(obrysLinii(dlugaLinia(int(state.range(0)))).qt(), int(state.range(1))));
}
BENCHMARK(BM_LiniaNaStronieKawalki)->Args({ 10000, 2 })->Args({ 10000, 8 })->Args({ 10000, 32 })->Args({ 10000, 128 })->Unit(benchmark::kMillisecond);

void BM_LiniaNaStronie(benchmark::State& state)
{
    const QDomDocument document = dlugaLinia(int(state.range(0)));
    for (auto _ : state) {
        TGPImage image(kSzerokoscStrony, kWysokoscStrony);
        image.qt().fill(Qt::white);
        TGPGraphics g(image);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.ScaleTransform(kSkalaStrony, kSkalaStrony);
        TFunGDI::DrawTree(g, document.documentElement());
    }
}
BENCHMARK(BM_LiniaNaStronie)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return UruchomBenchmarki<QGuiApplication>(argc, argv);
}
