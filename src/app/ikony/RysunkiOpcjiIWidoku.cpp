// Icons of the snapping and outline options, the view and the help menu.
#include "app/ikony/RysunkiIkon.h"

#include <QPainterPath>
#include <QtMath>

namespace {

// Draws in a 16-by-16 square: a thin small outline, a heavier larger outline overlapping it, and a
// blue arrow along the bottom.
void SkalujKontur(QPainter& p)
{
    p.setPen(Olowek(Paleta::kontur, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 6.5, 6, 6));
    // The 2.4 pen makes the two squares differ in stroke weight as well as in size.
    p.setPen(Olowek(Paleta::kontur, 2.4));
    p.drawRect(QRectF(6.5, 3, 8, 8));
    p.setPen(Olowek(Paleta::niebieski, 1.2));
    p.drawLine(QPointF(1.5, 15), QPointF(6, 15));
    // Both strokes of the arrowhead meet at the shaft's end point (6, 15).
    p.drawPolyline(QPolygonF({ { 4.5, 13.8 }, { 6, 15 }, { 4.5, 16 } }));
}

void SnapPunkty(QPainter& p)
{
    // RysujMagnes is drawn first, so the blue dot at (12, 12) lies on top of it.
    RysujMagnes(p);
    p.setPen(Olowek(Paleta::kontur, 1.0));
    p.setBrush(Paleta::niebieski);
    p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
}

void SnapSiatka(QPainter& p)
{
    p.setPen(Olowek(Paleta::niebieski, 0.9));
    // Three vertical and three horizontal lines at 7, 10.5 and 14, each running from 6 to 15, form
    // a grid in the lower right; RysujMagnes comes afterwards, so it covers the grid.
    for (qreal at : { 7.0, 10.5, 14.0 }) {
        p.drawLine(QPointF(at, 6), QPointF(at, 15));
        p.drawLine(QPointF(6, at), QPointF(15, at));
    }
    RysujMagnes(p);
}

void Prowadnica(QPainter& p)
{
    QPen dashed = Olowek(Paleta::zielony, 1.3);
    // Dash and gap lengths are in units of the pen width; this diagonal is shared by SnapLPomoc
    // and UsunLP.
    dashed.setDashPattern({ 2.5, 1.5 });
    p.setPen(dashed);
    p.drawLine(QPointF(4, 15), QPointF(15, 4));
}

void SnapLPomoc(QPainter& p)
{
    Prowadnica(p);
    RysujMagnes(p);
}

void UsunLP(QPainter& p)
{
    Prowadnica(p);
    // A red cross, 6 units square, in the top-left corner beside the dashed diagonal.
    p.setPen(Olowek(Paleta::czerwony, 1.8));
    p.drawLine(QPointF(1.5, 1.5), QPointF(7.5, 7.5));
    p.drawLine(QPointF(7.5, 1.5), QPointF(1.5, 7.5));
}

void Wlasciwosci(QPainter& p)
{
    p.setPen(Olowek());
    p.setBrush(Paleta::papier);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    // Three slider rows at y 5, 8 and 11, with knobs at x 9.5, 5.5 and 8. The track pen is set
    // again on each pass because the knob's pen replaced it.
    for (const auto& [y, knob] : { std::pair { 5.0, 9.5 }, { 8.0, 5.5 }, { 11.0, 8.0 } }) {
        p.setPen(Olowek(Paleta::szary, 1.0));
        p.drawLine(QPointF(4, y), QPointF(12, y));
        p.setPen(Olowek(Paleta::kontur, 0.8));
        p.setBrush(Paleta::niebieski);
        p.drawEllipse(QPointF(knob, y), 1.4, 1.4);
    }
}

void DopasujRysunek(QPainter& p)
{
    p.setPen(Olowek(Paleta::niebieski, 1.3));
    // Brackets mark three corners of the square, leaving the bottom-right one without a bracket;
    // RysujLupe follows at the centre (7, 7).
    for (const QPolygonF& corner : { QPolygonF({ { 1, 4.5 }, { 1, 1 }, { 4.5, 1 } }),
                                     QPolygonF({ { 11.5, 1 }, { 15, 1 }, { 15, 4.5 } }),
                                     QPolygonF({ { 1, 11.5 }, { 1, 15 }, { 4.5, 15 } }) })
        p.drawPolyline(corner);
    RysujLupe(p, QPointF(7, 7), 3.6);
}

void DopasujZaznaczenie(QPainter& p)
{
    QPen dashed = Olowek(Paleta::niebieski, 1.0);
    dashed.setDashPattern({ 2, 1.5 });
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 12, 12));
    RysujLupe(p, QPointF(7, 7), 3.6);
}

void Powieksz(QPainter& p)
{
    // Powieksz and Pomniejsz share this lens at (6.5, 6.5) with radius 5; both strokes are 5 units
    // long and centred on it, and the plus only adds the vertical one.
    RysujLupe(p, QPointF(6.5, 6.5), 5);
    p.setPen(Olowek(Paleta::niebieski, 1.4));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

void Pomniejsz(QPainter& p)
{
    RysujLupe(p, QPointF(6.5, 6.5), 5);
    p.setPen(Olowek(Paleta::niebieski, 1.4));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
}

void StronaWWW(QPainter& p)
{
    // darker(130) divides the blue's brightness by 1.3 for the outline.
    p.setPen(Olowek(Paleta::niebieski.darker(130), 1.1));
    p.setBrush(QColor(0xE4, 0xF0, 0xFC));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    // The brush is cleared so that the inner ellipse and the lines do not paint over the filled
    // disc.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 3, 6.8);
    p.drawLine(QPointF(8, 1.2), QPointF(8, 14.8));
    p.drawLine(QPointF(1.2, 8), QPointF(14.8, 8));
    // At y 4.5 the circle of radius 6.8 spans x from about 2.2 to 13.8, so these chords ending at
    // 2.3 and 13.7 stay just inside it.
    p.drawLine(QPointF(2.3, 4.5), QPointF(13.7, 4.5));
    p.drawLine(QPointF(2.3, 11.5), QPointF(13.7, 11.5));
}

void OProgramie(QPainter& p)
{
    // Without a pen every shape here is a pure fill; the paper dot at y 4.5 sits above the bar
    // that runs from 6.8 to 12.8.
    p.setPen(Qt::NoPen);
    p.setBrush(Paleta::niebieski);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setBrush(Paleta::papier);
    p.drawEllipse(QPointF(8, 4.5), 1.2, 1.2);
    p.drawRoundedRect(QRectF(7, 6.8, 2, 6), 0.6, 0.6);
}

void Opcje(QPainter& p)
{
    QPainterPath gear;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen points at 22.5-degree steps alternate between radius 7.2 on even i and 5.4 on
        // odd i. i = 0 starts the path at (15.2, 8) with moveTo, and every later point is added
        // with lineTo.
        const qreal angle = i * M_PI / teeth;
        const qreal radius = i % 2 ? 5.4 : 7.2;
        const QPointF point(8 + radius * qCos(angle), 8 + radius * qSin(angle));
        i ? gear.lineTo(point) : gear.moveTo(point);
    }
    gear.closeSubpath();
    // QPainterPath uses the odd-even fill rule by default, so this circle of radius 2.2 stays
    // unfilled as a hole in the gear.
    gear.addEllipse(QPointF(8, 8), 2.2, 2.2);
    p.setPen(Olowek(Paleta::kontur, 0.9));
    p.setBrush(Paleta::szary.lighter(125));
    p.drawPath(gear);
}

} // namespace

void DodajRysunkiOpcjiIWidoku(TRysunkiIkon& rysunki)
{
    // Each entry pairs a key string with one drawing function of this file; StronaWWW is stored
    // under aTaktikon.
    rysunki.insert(QStringLiteral("aSkalujKontur"), SkalujKontur);
    rysunki.insert(QStringLiteral("aSnapPunkty"), SnapPunkty);
    rysunki.insert(QStringLiteral("aSnapSiatka"), SnapSiatka);
    rysunki.insert(QStringLiteral("aSnapLPomoc"), SnapLPomoc);
    rysunki.insert(QStringLiteral("aUsunLP"), UsunLP);
    rysunki.insert(QStringLiteral("aWlasciwosci"), Wlasciwosci);
    rysunki.insert(QStringLiteral("aDopasujRys"), DopasujRysunek);
    rysunki.insert(QStringLiteral("aDopasujZaz"), DopasujZaznaczenie);
    rysunki.insert(QStringLiteral("aPowieksz"), Powieksz);
    rysunki.insert(QStringLiteral("aPomniejsz"), Pomniejsz);
    rysunki.insert(QStringLiteral("aTaktikon"), StronaWWW);
    rysunki.insert(QStringLiteral("aOProgramie"), OProgramie);
    rysunki.insert(QStringLiteral("aOpcje"), Opcje);
}
