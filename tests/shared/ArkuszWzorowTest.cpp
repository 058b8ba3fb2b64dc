// Contact sheet of the hatch and dash styles, for a person to look at:
//   TAKTIKON_ARKUSZ=/tmp/arkusz.png test_shared --gtest_filter=ArkuszWzorow.*
// Each hatch cell shows the code and name, the pattern at device size and
// one tile magnified four times.
#include <gtest/gtest.h>

#include "shared/GPGraphics.h"
#include "shared/GPKreskowanie.h"

#include <QFileInfo>

namespace {

// Six hatch cells per row, each 212 by 84, and dash rows 30 apart.
constexpr int kKolumny = 6;
constexpr int kSzerokosc = 212;
constexpr int kWysokosc = 84;
constexpr int kWierszKreski = 30;
constexpr Colour kCzarny = 0xFF000000u;
constexpr Colour kBialy = 0xFFFFFFFFu;

const char* const kNazwyKresek[] = { "Solid", "Dash", "Dot", "DashDot", "DashDotDot" };

// Style 7, for example, lands in column 1 of row 1, at (212, 84).
QPoint hatchCell(int style)
{
    return { (style % kKolumny) * kSzerokosc, (style / kKolumny) * kWysokosc };
}

// The device-size sample of a hatch cell.
QRect hatchSample(int style)
{
    const QPoint c = hatchCell(style);
    return { c.x() + 4, c.y() + 22, 96, 56 };
}

int hatchRows()
{
    // Rounds up so a partial last row counts. Seven styles give (7 + 5) / 6 = 2 rows.
    return (HatchStyleTotal + kKolumny - 1) / kKolumny;
}

void label(TGPGraphics& g, const QString& text, QPoint at)
{
    TGPPath path;
    path.AddString(text, "DejaVu Sans", 0, 13, { float(at.x()), float(at.y()) }, 0);
    g.FillPath(TGPBrush::Solid(kCzarny), path);
}

void rectangle(TGPGraphics& g, const TGPBrush& brush, const QRect& r)
{
    TGPPath path;
    path.AddRectangle(TGPRectF::fromQRectF(r));
    g.FillPath(brush, path);
}

void drawHatchCell(TGPGraphics& g, int style)
{
    const QPoint c = hatchCell(style);
    label(g, QString("%1 %2").arg(style).arg(HatchStyleName(style)), c + QPoint(4, 3));
    rectangle(g, TGPBrush::Hatch(style, kCzarny, kBialy), hatchSample(style));
    // The light blue background sets the tile apart from the white sheet.
    g.qt().drawImage(QRect(c.x() + 116, c.y() + 22, 32, 32), HatchPicture(style, kCzarny, 0xFFE0E8FFu));
}

void drawDashRow(TGPGraphics& g, int style, int top)
{
    label(g, QString("%1 %2").arg(style).arg(kNazwyKresek[style]), { 4, top + 6 });
    TGPPen pen(kCzarny, 3);
    pen.SetDashStyle(style);
    TGPPath line;
    line.AddLine({ 160, top + 15.0f }, { 700, top + 15.0f });
    g.DrawPath(pen, line);
}

TGPImage contactSheet()
{
    // The dash rows start 10 below the last hatch row. The sheet holds five dash rows plus a
    // 10-pixel margin.
    const int dashTop = hatchRows() * kWysokosc + 10;
    TGPImage sheet(kKolumny * kSzerokosc, dashTop + 5 * kWierszKreski + 10);
    TGPGraphics g(sheet);
    // The sheet is cleared to white first, so unpainted pixels never read as black.
    g.Clear(kBialy);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    for (int style = 0; style < HatchStyleTotal; ++style)
        drawHatchCell(g, style);
    for (int style = DashStyleSolid; style <= DashStyleDashDotDot; ++style)
        drawDashRow(g, style, dashTop + style * kWierszKreski);
    return sheet;
}

} // namespace

TEST(ArkuszWzorow, KazdaProbkaPokazujeSwojWzor)
{
    const TGPImage sheet = contactSheet();
    for (int style = 0; style < HatchStyleTotal; ++style) {
        const QRect sample = hatchSample(style);
        int wrong = 0;
        for (int y = sample.top(); y <= sample.bottom(); ++y)
            for (int x = sample.left(); x <= sample.right(); ++x)
                wrong += (sheet.qt().pixel(x, y) == kCzarny) != HatchPixel(style, x, y) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << style;
    }
    const QString target = qEnvironmentVariable("TAKTIKON_ARKUSZ");
    if (!target.isEmpty()) {
        ASSERT_TRUE(sheet.Save(target, { "image/png", "png" }));
        EXPECT_TRUE(QFileInfo::exists(target));
    }
}
