// Icons of the text window: the font style letters and the three alignments.
#include "app/ikony/RysunkiIkon.h"

namespace {

// A letter filling the square in the style the icon stands for.
void Litera(QPainter& p, const QString& litera, bool pogrubiona, bool pochylona, bool podkreslona)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(pogrubiona);
    f.setItalic(pochylona);
    f.setUnderline(podkreslona);
    p.setFont(f);
    p.setPen(Paleta::kontur);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, litera);
}

void Pogrubienie(QPainter& p) { Litera(p, QStringLiteral("B"), true, false, false); }
void Pochylenie(QPainter& p) { Litera(p, QStringLiteral("I"), false, true, false); }
void Podkreslenie(QPainter& p) { Litera(p, QStringLiteral("U"), false, false, true); }

// Four lines of text, long and short by turns, placed by the alignment
// (0 left, 1 centre, 2 right).
void Wiersze(QPainter& p, int wyrownanie)
{
    p.setPen(Olowek(Paleta::kontur, 1.4));
    const qreal dlugie = 12, krotkie = 8;
    for (int i = 0; i < 4; ++i) {
        const qreal dl = i % 2 ? krotkie : dlugie;
        const qreal x = wyrownanie == 0 ? 2 : wyrownanie == 1 ? 8 - dl / 2 : 14 - dl;
        const qreal y = 3.5 + i * 3;
        p.drawLine(QPointF(x, y), QPointF(x + dl, y));
    }
}

void DoLewej(QPainter& p) { Wiersze(p, 0); }
void DoSrodka(QPainter& p) { Wiersze(p, 1); }
void DoPrawej(QPainter& p) { Wiersze(p, 2); }

} // namespace

void DodajRysunkiTekstu(TRysunkiIkon& rysunki)
{
    rysunki.insert(QStringLiteral("aBold"), Pogrubienie);
    rysunki.insert(QStringLiteral("aItalic"), Pochylenie);
    rysunki.insert(QStringLiteral("aUnderline"), Podkreslenie);
    rysunki.insert(QStringLiteral("aDoLewej"), DoLewej);
    rysunki.insert(QStringLiteral("aDoSrodka"), DoSrodka);
    rysunki.insert(QStringLiteral("aDoPrawej"), DoPrawej);
}
