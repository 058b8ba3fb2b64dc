#include "shared/DekodowanieObrazu.h"

#include "shared/TDM.h"

#include <QBuffer>
#include <QImageReader>

namespace DekodowanieObrazu {

namespace {

// Bytes of the largest picture allowed, in 32-bit pixels, in megabytes: the
// decoder's own bound for formats whose header tells no size.
constexpr int LimitPamieciMB = int(MaksymalnePiksele * 4 / (1024 * 1024)) + 1;

} // namespace

TWynik Dekoduj(const QByteArray& bytes, QImage& obraz, QString* blad)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(LimitPamieciMB);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaksymalnePiksele) {
        if (blad)
            *blad = TDM::FormatText("Obraz ma %d × %d pikseli; większych niż %d milionów pikseli program nie wczytuje.",
                                    size.width(), size.height(), int(MaksymalnePiksele / 1'000'000));
        return TWynik::ZaDuzy;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return TWynik::NieObraz;
    obraz = image;
    return TWynik::Obraz;
}

QImage Obraz(const QByteArray& bytes, QString* blad)
{
    QImage image;
    Dekoduj(bytes, image, blad);
    return image;
}

} // namespace DekodowanieObrazu
