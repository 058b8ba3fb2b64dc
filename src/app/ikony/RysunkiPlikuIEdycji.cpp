// Icons of the file and edit commands.
#include "app/ikony/RysunkiIkon.h"

#include <QPainterPath>

namespace {

void Nowy(QPainter& p)
{
    // RysujKartke draws the sheet first; the yellow plus centred at (12.5, 12.5) lies over its
    // lower right corner and reaches past its right edge.
    RysujKartke(p, QRectF(3, 1, 10, 14));
    p.setPen(Olowek(Paleta::zolty, 1.6));
    p.drawLine(QPointF(12.5, 10), QPointF(12.5, 15));
    p.drawLine(QPointF(10, 12.5), QPointF(15, 12.5));
}

void Otworz(QPainter& p)
{
    p.setPen(Olowek());
    // The folder's back with its tab uses the darkened yellow; the lighter front flap is drawn
    // after it, so it covers the lower part.
    p.setBrush(Paleta::zolty.darker(115));
    p.drawPolygon(QPolygonF({ { 1, 3 }, { 6, 3 }, { 7.5, 4.5 }, { 13, 4.5 }, { 13, 13 }, { 1, 13 } }));
    p.setBrush(Paleta::zolty);
    p.drawPolygon(QPolygonF({ { 1, 13 }, { 3.5, 7 }, { 15.5, 7 }, { 13, 13 } }));
}

void Zapisz(QPainter& p)
{
    p.setPen(Olowek());
    p.setBrush(Paleta::niebieski);
    // The top right corner of the body is cut diagonally from (12.5, 1.5) to (14.5, 3.5).
    p.drawPolygon(QPolygonF({ { 1.5, 1.5 }, { 12.5, 1.5 }, { 14.5, 3.5 }, { 14.5, 14.5 }, { 1.5, 14.5 } }));
    p.setBrush(Paleta::papier);
    p.drawRect(QRectF(4, 1.5, 7.5, 4.5));
    p.drawRect(QRectF(3.5, 9, 9, 5.5));
    p.setBrush(Paleta::kontur);
    // The small dark slot sits inside the paper-coloured rectangle at the top.
    p.drawRect(QRectF(8.5, 2.5, 1.5, 2.5));
}

void Drukuj(QPainter& p)
{
    p.setPen(Olowek());
    p.setBrush(Paleta::papier);
    // Order matters: the top sheet comes before the body, which covers its lower half unit (y 5.5
    // to 6), and the output sheet comes after the body so it lies in front.
    p.drawRect(QRectF(4, 1, 8, 5));
    p.setBrush(Paleta::szary.lighter(130));
    p.drawRoundedRect(QRectF(1, 5.5, 14, 6.5), 1.5, 1.5);
    p.setBrush(Paleta::papier);
    p.drawRect(QRectF(4, 9.5, 8, 5.5));
    p.setPen(Olowek(Paleta::szary, 0.8));
    p.drawLine(QPointF(5.5, 11.5), QPointF(10.5, 11.5));
    p.drawLine(QPointF(5.5, 13.2), QPointF(10.5, 13.2));
    // The small green dot on the body is a fill only.
    p.setPen(Qt::NoPen);
    p.setBrush(Paleta::zielony);
    p.drawEllipse(QPointF(12.8, 7.6), 0.8, 0.8);
}

// A curved arrow turning back to the left; mirrored for redo.
void StrzalkaWstecz(QPainter& p)
{
    QPainterPath arc;
    // The curve rises from (3.5, 6), next to the arrowhead, over the top to (14, 9) on the right,
    // and comes back down to end at (8, 13.5).
    arc.moveTo(3.5, 6);
    arc.cubicTo(6, 3, 14, 3, 14, 9);
    arc.cubicTo(14, 12, 11, 13.5, 8, 13.5);
    // The brush is cleared because a filled path would be closed and filled along the chord
    // between its ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(Olowek(Paleta::niebieski, 1.8));
    p.drawPath(arc);
    p.setPen(Olowek(Paleta::niebieski, 1.0));
    p.setBrush(Paleta::niebieski);
    // The thinner pen outlines the filled arrowhead so its edges match its fill.
    p.drawPolygon(QPolygonF({ { 1.2, 8.8 }, { 2.2, 2.8 }, { 7, 6.6 } }));
}

void Cofnij(QPainter& p)
{
    StrzalkaWstecz(p);
}

void Ponow(QPainter& p)
{
    // Translating by 16 and then scaling by -1 maps each x to 16 - x, so the arrowhead tip (1.2,
    // 8.8) lands at (14.8, 8.8); this transform is still set on the painter when the function
    // returns.
    p.translate(16, 0);
    p.scale(-1, 1);
    StrzalkaWstecz(p);
}

void Wytnij(QPainter& p)
{
    p.setPen(Olowek(Paleta::szary, 1.5));
    p.drawLine(QPointF(4.5, 1), QPointF(10, 10.5));
    p.drawLine(QPointF(11.5, 1), QPointF(6, 10.5));
    // The two grey blades cross above, and the red rings hang from their lower ends.
    p.setPen(Olowek(Paleta::czerwony, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.4, 2.4);
    p.drawEllipse(QPointF(11.5, 12.5), 2.4, 2.4);
}

void Kopiuj(QPainter& p)
{
    RysujKartke(p, QRectF(1.5, 1, 8.5, 10.5));
    // Two sheets of the same size, offset by 4.5 and 3.5; the second one is drawn later, so it
    // lies in front.
    RysujKartke(p, QRectF(6, 4.5, 8.5, 10.5));
}

void Wklej(QPainter& p)
{
    p.setPen(Olowek());
    p.setBrush(Paleta::zolty.darker(130));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12.5), 1, 1);
    p.setBrush(Paleta::szary.lighter(140));
    p.drawRoundedRect(QRectF(4, 1, 5, 3), 0.8, 0.8);
    // The sheet is drawn last, so it covers the lower right of the board.
    RysujKartke(p, QRectF(7, 6, 7.5, 9));
}

void Usun(QPainter& p)
{
    p.setPen(Olowek(Paleta::czerwony, 2.4));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void ZaznaczWszystko(QPainter& p)
{
    // The fill is drawn without a pen, and the same rectangle again with a dashed pen and no
    // brush, so the dashes show over the fill.
    p.setPen(Qt::NoPen);
    p.setBrush(Paleta::jasnoniebieski);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    QPen dashed = Olowek(Paleta::niebieski, 1.0);
    dashed.setDashPattern({ 2, 1.5 });
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Olowek());
    p.setBrush(Paleta::papier);
    p.drawRect(QRectF(4, 4, 4, 4));
    p.drawEllipse(QRectF(8, 8, 4.5, 4.5));
}

void EksportPDF(QPainter& p)
{
    RysujKartke(p, QRectF(2.5, 1, 11, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Paleta::czerwony);
    // The red band spans x 1 to 12, so it reaches left past the page, which starts at 2.5.
    p.drawRect(QRectF(1, 8, 11, 5));
    p.setPen(Olowek(Paleta::papier, 1.0));
    // P, D, F as strokes: the word stays legible at 16 pixels.
    p.drawPolyline(QPolygonF({ { 2.5, 12 }, { 2.5, 9 }, { 4.3, 9 }, { 4.3, 10.5 }, { 2.5, 10.5 } }));
    // The D is a closed polygon, while the P and F are open polylines; the F's middle bar is a
    // separate line.
    p.drawPolygon(QPolygonF({ { 5.6, 9 }, { 7, 9 }, { 7.8, 10.5 }, { 7, 12 }, { 5.6, 12 } }));
    p.drawPolyline(QPolygonF({ { 10.8, 9 }, { 9.1, 9 }, { 9.1, 12 } }));
    p.drawLine(QPointF(9.1, 10.5), QPointF(10.4, 10.5));
}

void EksportObrazu(QPainter& p)
{
    p.setPen(Olowek());
    p.setBrush(QColor(0xCF, 0xE8, 0xFF));
    p.drawRect(QRectF(1, 2.5, 14, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(Paleta::zolty);
    p.drawEllipse(QPointF(11, 5.8), 1.6, 1.6);
    p.setBrush(Paleta::zielony);
    // The hills are drawn last, over the lower edge of the sky area.
    p.drawPolygon(QPolygonF({ { 1.5, 13 }, { 5.5, 7 }, { 8.5, 11 }, { 10.5, 9 }, { 14.5, 13 } }));
}

} // namespace

void DodajRysunkiPlikuIEdycji(TRysunkiIkon& rysunki)
{
    rysunki.insert(QStringLiteral("aNowy"), Nowy);
    rysunki.insert(QStringLiteral("aOtworz"), Otworz);
    rysunki.insert(QStringLiteral("aZapisz"), Zapisz);
    // aZapiszJako reuses the save drawing, so both keys get the same icon.
    rysunki.insert(QStringLiteral("aZapiszJako"), Zapisz);
    rysunki.insert(QStringLiteral("aDrukuj"), Drukuj);
    rysunki.insert(QStringLiteral("aEksportPDF"), EksportPDF);
    rysunki.insert(QStringLiteral("aEksportPngJpg"), EksportObrazu);
    rysunki.insert(QStringLiteral("aCofnij"), Cofnij);
    rysunki.insert(QStringLiteral("aPonow"), Ponow);
    rysunki.insert(QStringLiteral("aWytnij"), Wytnij);
    rysunki.insert(QStringLiteral("aKopiuj"), Kopiuj);
    rysunki.insert(QStringLiteral("aWklej"), Wklej);
    rysunki.insert(QStringLiteral("aUsun"), Usun);
    rysunki.insert(QStringLiteral("aZaznWszystko"), ZaznaczWszystko);
}
