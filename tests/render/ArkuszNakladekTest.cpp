// Contact sheet of the editor's overlays and previews over a small drawing,
// for a person to look at:
//   TAKTIKON_ARKUSZ=/tmp/nakladki.png test_render --gtest_filter=ArkuszNakladek.*
// The drawing's hit regions are tinted on the right-hand copy.
#include <gtest/gtest.h>

#include "PomocRenderu.h"
#include "Piksele.h"
#include "shared/TDM.h"

#include <QPainter>

using namespace taktikon::test;

namespace {

// Sheet size in pixels, then the scale and offsets that map drawing units to sheet pixels for the
// left-hand copy.
constexpr int Szerokosc = 900;
constexpr int Wysokosc = 560;
constexpr float Skala = 1.5f;
constexpr int PrzesuniecieX = 20;
constexpr int PrzesuniecieY = 20;

// Two guides and one layer holding a filled, outlined rectangle, an outline-only rectangle, a
// curve, a hatched arc and a text, so each overlay has something to sit on.
const char* const Rysunek = R"(<Taktikon>
  <Guides>
    <Guide Id="p1" Pos="40;150" Angle="0"/>
    <Guide Id="p2" Pos="200;40" Angle="60"/>
  </Guides>
  <Layer Id="L">
    <Lines Id="r" Points="20;20,120;20,120;80,20;80" Closed="1" Fill="FFD080FF" Pen="Color=000000FF;Width=2"/>
    <Lines Id="o" Points="150;20,230;20,230;80,150;80" Closed="1" Fill="FFFFFF00" Pen="Color=0000C0FF;Width=4"/>
    <Curve Id="c" Points="30;110,70;170,110;110,150;170" Fill="FFFFFF00" Pen="Color=00000000;Width=0"/>
    <Arc Id="a" Points="170;120,250;120" HeightRatio="40" Closed="1" Fill="FFFFFF00" HatchStyle="5" HatchColor="008000FF"/>
    <Text Id="t" Pos="80;210" Text="Hydrant" Font="Name=Verdana;Size=20;Style=1" Color="C00000FF"/>
  </Layer>
</Taktikon>)";

TGPPoint naEkran(TGPPointF p)
{
    // Drawing units to sheet pixels: (230, 50) becomes (345 + 20, 75 + 20) = (365, 95).
    return { qRound(p.X * Skala) + PrzesuniecieX, qRound(p.Y * Skala) + PrzesuniecieY };
}

TGPRect ramkaNaEkranie(const TGPRect& b)
{
    // Both corners go through naEkran, so a frame's edges land on the same pixels as points mapped
    // on their own.
    const TGPPoint tl = naEkran({ float(b.X), float(b.Y) });
    const TGPPoint br = naEkran({ float(b.X + b.Width), float(b.Y + b.Height) });
    return { tl.X, tl.Y, br.X - tl.X, br.Y - tl.Y };
}

void rysunekWWidoku(TGPGraphics& g, const QDomDocument& document)
{
    g.TranslateTransform(PrzesuniecieX, PrzesuniecieY);
    g.ScaleTransform(Skala, Skala);
    TFunGDI::DrawTree(g, document.documentElement());
    // The transform is reset so that the overlays drawn afterwards are placed in sheet pixels.
    g.ResetTransform();
}

// The hit regions tinted, on a copy of the drawing beside the first.
void obszary(TGPGraphics& g, const QDomDocument& document)
{
    TVArea areas;
    TFunGDI::CollectAreas(document.documentElement(), areas, false);
    // This copy sits 430 pixels to the right of the first one.
    g.TranslateTransform(PrzesuniecieX + 430, PrzesuniecieY);
    g.ScaleTransform(Skala, Skala);
    TFunGDI::DrawTree(g, document.documentElement());
    // Each area's bounds are sampled every 0.5 drawing units, which is 0.75 sheet pixels, and
    // every sample inside the region is tinted translucent magenta.
    for (const TArea& area : areas)
        for (float y = area.Bounds.Y; y < area.Bounds.Y + area.Bounds.Height; y += 0.5f)
            for (float x = area.Bounds.X; x < area.Bounds.X + area.Bounds.Width; x += 0.5f)
                if (area.Region.IsVisible({ x, y }))
                    g.qt().fillRect(QRectF(x, y, 0.5, 0.5), QColor(255, 0, 255, 90));
    g.ResetTransform();
}

void nakladkiWidoku(TGPGraphics& g, const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    // The grid and guides get the same scale and offsets as the drawing, so they line up with it.
    TFunGDI::DrawGrid(g, 10, 10, 5, 0x220000FFu, 0x440000FFu, Skala, PrzesuniecieX, PrzesuniecieY, 420, 420);
    TFunGDI::DrawGuides(g, TFunXML::FindChild(root, Schemat::Guides), wezel(document, "p2"), Skala, PrzesuniecieX,
                        PrzesuniecieY, 600);
    // The selection is drawn with smoothing mode 0, and the test compares its grip pixels exactly
    // with the grip images.
    g.SetSmoothingMode(0);
    TSelectionGrips grips;
    // The bottom-right grip is marked hot, and the test looks for it at the corner (230, 80).
    grips[GripBottomRight].Hot = 1;
    TFunGDI::DrawSelection(g,
                           { ramkaNaEkranie(TFunGDI::NodeBounds(TListaWezlow { wezel(document, "r") })),
                             ramkaNaEkranie(TFunGDI::NodeBounds(TListaWezlow { wezel(document, "o") })) },
                           grips);
    TVGrip nodes;
    // The node grips sit on the points of curve "c", mapped onto the sheet.
    for (TGPPointF p : TDM::StrToPointList("30;110,70;170,110;110,150;170")) {
        const TGPPoint s = naEkran(p);
        TGrip grip;
        grip.Place(s.X, s.Y);
        nodes.push_back(grip);
    }
    // One grip is hot and another selected, so both states show.
    nodes[1].Hot = 1;
    nodes[2].Selected = 1;
    TFunGDI::DrawNodeGrips(g, nodes);
    // The same rubber-band call is made with false and then with true, side by side.
    TFunGDI::DrawRubberBand(g, { 280, 250, 110, 70 }, false);
    TFunGDI::DrawRubberBand(g, { 300, 270, 70, 30 }, true);
    TFunGDI::DrawTurnedSegment(g, { 60, 380 }, { 160, 380 }, 30);
    TFunGDI::DrawSnapMarker(g, { 120, 80 }, Skala, PrzesuniecieX, PrzesuniecieY, 0xFFFF00FFu);
    TFunGDI::DrawMeasure(g, { 220, 400 }, { 380, 360 }, QStringLiteral("12,35 m"));
}

void podglady(TGPGraphics& g)
{
    // The first colour is the opaque one, whose swatch the test checks.
    const Colour colours[] = { 0xFFC03030u, 0x80C03030u, 0x200000FFu, 0x00000000u };
    for (int i = 0; i < 4; ++i) {
        TFunGDI::DrawColourSwatch(g, { 20 + 60 * i, 460, 50, 24 }, colours[i], true, true);
        TFunGDI::DrawColourSwatch(g, { 20 + 60 * i, 494, 50, 24 }, colours[i], i % 2 == 0, false);
    }
    // Dash styles 0 to 4, each on its own 120 x 12 image, placed 20 pixels apart.
    for (int style = 0; style <= 4; ++style) {
        TGPImage sample(120, 12);
        TFunGDI::DrawDashSample(sample, style);
        g.DrawImage(sample, { 300.0f, float(450 + 20 * style) });
    }
}

QImage arkusz()
{
    const QDomDocument document = rysunek(Rysunek);
    TGPImage image(Szerokosc, Wysokosc);
    image.qt().fill(QColor(250, 250, 245));
    TGPGraphics g(image);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // Each pass paints over the one before it: the drawing, then the tinted copy, then the view
    // overlays, then the previews.
    rysunekWWidoku(g, document);
    obszary(g, document);
    nakladkiWidoku(g, document);
    podglady(g);
    return image.qt().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ArkuszNakladek, NakladkiNadRysunkiem)
{
    const QImage sheet = arkusz();
    // Without the variable the sheet is only checked, not saved.
    const QString saveAs = qEnvironmentVariable("TAKTIKON_ARKUSZ");
    if (!saveAs.isEmpty()) {
        EXPECT_TRUE(sheet.save(saveAs, "PNG"));
    }
    // The rotation handle sits 20 pixels right of the union of both frames,
    // at its middle height: frames of "r" and "o" span 20..230 x 20..80.
    const TGPPoint rotation = naEkran({ 230, 50 });
    EXPECT_EQ(sheet.pixel(rotation.X + 20, rotation.Y), TFunGDI::imgCircleGreen().qt().pixel(4, 4));
    // (230, 80) maps to (365, 140), where the hot bottom-right grip is drawn.
    const TGPPoint hot = naEkran({ 230, 80 });
    EXPECT_EQ(sheet.pixel(hot.X, hot.Y), TFunGDI::imgRectRed().qt().pixel(4, 4));
    // Opaque swatch on the left: solid in both halves.
    EXPECT_EQ(sheet.pixel(30, 470), sheet.pixel(60, 470));
}
