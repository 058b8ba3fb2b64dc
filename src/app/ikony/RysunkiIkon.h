#pragma once
// The drawings behind the action icons. Each one paints on a 16 x 16 square;
// the icon engine scales it to the size asked for.

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QString>

using TRysunekIkony = void (*)(QPainter&);
using TRysunkiIkon = QHash<QString, TRysunekIkony>;

void DodajRysunkiPlikuIEdycji(TRysunkiIkon& rysunki);
void DodajRysunkiNarzedzi(TRysunkiIkon& rysunki);
void DodajRysunkiOpcjiIWidoku(TRysunkiIkon& rysunki);
void DodajRysunkiWarstwIMapy(TRysunkiIkon& rysunki);
void DodajRysunkiTekstu(TRysunkiIkon& rysunki);

// The common palette and strokes.
namespace Paleta {
inline const QColor kontur { 0x2B, 0x3A, 0x4A };
inline const QColor niebieski { 0x2F, 0x7B, 0xD6 };
inline const QColor jasnoniebieski { 0xDB, 0xE8, 0xF7 };
inline const QColor czerwony { 0xD4, 0x3A, 0x2F };
inline const QColor zolty { 0xF2, 0xC1, 0x4E };
inline const QColor zielony { 0x3C, 0x9D, 0x4E };
inline const QColor papier { 0xFF, 0xFF, 0xFF };
inline const QColor szary { 0x8A, 0x94, 0x9E };
} // namespace Paleta

QPen Olowek(const QColor& colour = Paleta::kontur, qreal width = 1.1);
// A sheet of paper with a folded corner, the base of several icons.
void RysujKartke(QPainter& p, const QRectF& r);
// A magnifying glass with its lens centred at c.
void RysujLupe(QPainter& p, QPointF c, qreal radius);
// A small horseshoe magnet in the top-left corner (the snapping icons).
void RysujMagnes(QPainter& p);
