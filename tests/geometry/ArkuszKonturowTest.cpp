// Draws sample outlines of every kind side by side and probes a few pixels.
// With TAKTIKON_ARKUSZ set to a file name, the sheet is also saved there as a
// PNG for a person to look at.
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "shared/GPPath.h"
#include "shared/Punkty.h"

#include <QDomDocument>
#include <QImage>
#include <QPainter>

namespace {

constexpr int CellSize = 170;
constexpr int Columns = 4;
constexpr int Margin = 35;
const QColor Fill(170, 200, 255);
const QColor Paper(Qt::white);

struct Sample {
    const char* label;
    const char* kind;
    const char* points;
    bool closed;
    const char* ratio;
};

const Sample Samples[] = {
    { "Lines", "Lines", "0;80,30;0,60;80,90;0", false, "" },
    { "Lines, Closed", "Lines", "0;90,45;0,90;90", true, "" },
    { "Curve", "Curve", "0;20,30;50,30;90,90;50", false, "" },
    { "Curve, Closed", "Curve", "0;90,45;0,90;90", true, "" },
    { "Arc 20", "Arc", "0;60,100;60", false, "20" },
    { "Arc 20, Closed", "Arc", "0;60,100;60", true, "20" },
    { "Arc -50, Closed", "Arc", "0;10,100;10", true, "-50" },
    { "Arc 100", "Arc", "20;85,80;85", false, "100" },
    { "Arc 150, Closed", "Arc", "30;90,70;90", true, "150" },
    { "Arc -250", "Arc", "40;10,60;10", false, "-250" },
    { "Arc 0 (chord)", "Arc", "0;50,100;50", true, "0" },
    { "Arc 35, vertical chord", "Arc", "30;0,30;100", false, "35" },
};
constexpr int SampleCount = int(std::size(Samples));

QPoint cellOrigin(int index)
{
    return { (index % Columns) * CellSize + Margin, (index / Columns) * CellSize + Margin };
}

void drawSample(QPainter& painter, int index)
{
    const Sample& s = Samples[index];
    QDomDocument doc;
    QDomElement e = doc.createElement(s.kind);
    e.setAttribute("Points", s.points);
    e.setAttribute("Closed", s.closed ? "1" : "0");
    e.setAttribute("HeightRatio", s.ratio);
    TGPPath path;
    TFunMATH::AddShapeOutline(e, path);

    painter.save();
    painter.translate(cellOrigin(index));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(-Margin + 4, -Margin + 14), s.label);
    if (s.closed)
        painter.fillPath(path.qt(), Fill);
    painter.strokePath(path.qt(), QPen(QColor(20, 40, 140), 2));
    const TPunkty points(e, "Points");
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    for (int i = 0; i < points.Count(); ++i)
        painter.drawEllipse(points.Get(i).toQPointF(), 3, 3);
    painter.restore();
}

QImage contactSheet()
{
    const int rows = (SampleCount + Columns - 1) / Columns;
    QImage image(Columns * CellSize, rows * CellSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(220, 220, 220));
    for (int i = 1; i < Columns; ++i)
        painter.drawLine(i * CellSize, 0, i * CellSize, image.height());
    for (int i = 1; i < rows; ++i)
        painter.drawLine(0, i * CellSize, image.width(), i * CellSize);
    for (int i = 0; i < SampleCount; ++i)
        drawSample(painter, i);
    return image;
}

} // namespace

TEST(ArkuszKonturow, WypelnieniaPoWlasciwejStronieCieciwy)
{
    const QImage sheet = contactSheet();
    const QString saveAs = qEnvironmentVariable("TAKTIKON_ARKUSZ");
    if (!saveAs.isEmpty()) {
        EXPECT_TRUE(sheet.save(saveAs, "PNG"));
    }

    struct Probe {
        int sample;
        QPoint at;  // in the sample's own units
        QColor expected;
    };
    const Probe probes[] = {
        { 1, { 45, 60 }, Fill },   // inside the triangle
        { 1, { 10, 20 }, Paper },
        { 3, { 45, 60 }, Fill },   // inside the closed curve
        { 5, { 50, 50 }, Fill },   // the arc rises above its chord
        { 5, { 50, 70 }, Paper },
        { 6, { 50, 40 }, Fill },   // a negative ratio bulges below
        { 6, { 50, 4 }, Paper },
        { 8, { 50, 60 }, Fill },   // most of a circle above the chord
        { 8, { 50, 96 }, Paper },
        { 8, { 8, 60 }, Paper },
        { 10, { 50, 40 }, Paper }, // a straight chord encloses nothing
        { 4, { 50, 50 }, Paper },  // open shapes are not filled
    };
    for (const Probe& p : probes)
        EXPECT_EQ(sheet.pixelColor(cellOrigin(p.sample) + p.at), p.expected)
            << Samples[p.sample].label << " at " << p.at.x() << ";" << p.at.y();
}
