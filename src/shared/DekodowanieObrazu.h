#pragma once
// Decoding pictures from bytes that came from outside (a background map, a
// picture inside a drawing) with a bound on their size: the header is read
// first, and a picture past the bound is refused before any pixel memory is
// taken. A 100-megapixel map is far beyond any real one and still fits in
// memory once decoded.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace DekodowanieObrazu {

inline constexpr qint64 MaksymalnePiksele = 100'000'000;

enum class TWynik {
    Obraz,
    ZaDuzy,  // the header gives more pixels than the bound
    NieObraz // no picture Qt can read, or a broken one
};

// Decodes bytes into obraz (left as it was unless Obraz); for ZaDuzy gives
// the reason in Polish.
TWynik Dekoduj(const QByteArray& bytes, QImage& obraz, QString* blad = nullptr);

// The same, giving a null image on anything but Obraz.
QImage Obraz(const QByteArray& bytes, QString* blad = nullptr);

} // namespace DekodowanieObrazu
