/*
 * Keeps a registry of cursors by number in a function-local hash. On first access the hash is
 * seeded with the drawn cross-hair under KursorKrzyz. Kursor falls back to the arrow for numbers
 * never registered. ZarejestrujKursor adds an entry or replaces one.
 */
#include "shared/ui/Kursory.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

QHash<int, QCursor>& Zarejestrowane()
{
    // The hash is built on the first call rather than at program load, so the cross-hair pixmap is
    // drawn only when a cursor is first asked for.
    static QHash<int, QCursor> kursory { { TDMKursory::KursorKrzyz, TDMKursory::UtworzKrzyz() } };
    return kursory;
}

} // namespace

QCursor TDMKursory::Kursor(int numer) { return Zarejestrowane().value(numer, QCursor(Qt::ArrowCursor)); }

void TDMKursory::ZarejestrujKursor(int numer, const QCursor& kursor) { Zarejestrowane().insert(numer, kursor); }

QCursor TDMKursory::UtworzKrzyz()
{
    constexpr int Rozmiar = 31;
    // With size 31 the centre is 15, so the hotspot falls exactly on the middle pixel.
    constexpr int Srodek = Rozmiar / 2;
    constexpr int Przerwa = 3;
    QPixmap obraz(Rozmiar, Rozmiar);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    const auto ramiona = [&](const QColor& kolor, int grubosc) {
        p.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::FlatCap));
        // Each arm stops Przerwa pixels short of the centre. The top arm runs from y 0 to 12 and
        // the bottom one from 18 to 30, so the centre stays clear.
        p.drawLine(Srodek, 0, Srodek, Srodek - Przerwa);
        p.drawLine(Srodek, Srodek + Przerwa, Srodek, Rozmiar - 1);
        p.drawLine(0, Srodek, Srodek - Przerwa, Srodek);
        p.drawLine(Srodek + Przerwa, Srodek, Rozmiar - 1, Srodek);
    };
    // The wide translucent white stroke is drawn first and the black one over it, so the black
    // line has a light edge that shows on dark drawings.
    ramiona(QColor(255, 255, 255, 200), 3);
    ramiona(Qt::black, 1);
    p.end();
    return QCursor(obraz, Srodek, Srodek);
}
