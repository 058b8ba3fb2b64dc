/*
 * Checks that DekodowanieObrazu::Dekoduj sorts bytes into three results: a picture, an image too
 * large to load, or not a picture. The size check runs before decoding. The output image changes
 * only on success, and an explanation is written only in the too-large case.
 */
#include "shared/DekodowanieObrazu.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A 24-bit BMP header claiming width x height, with almost no pixel data.
QByteArray naglowekBmp(qint32 width, qint32 height)
{
    // The 54 bytes are the standard BMP file header plus a 40-byte info header: file size at
    // offset 2, pixel offset at 10, header size at 14, width at 18, height at 22, planes at 26 and
    // bits per pixel at 28.
    QByteArray bytes(54, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + 16);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    // Only 16 filler bytes follow, far fewer than the declared size needs, so any rejection must
    // come from the header alone.
    return bytes + QByteArray(16, '\x7f');
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(DekodowanieObrazu, ObrazPonadLimitOdrzuconyPrzedDekodowaniem)
{
    using DekodowanieObrazu::TWynik;
    const struct {
        QByteArray bytes;
        TWynik result;
    } cases[] = {
        { png(3, 2), TWynik::Obraz },
        { naglowekBmp(20000, 10000), TWynik::ZaDuzy },
        { naglowekBmp(10001, 10000), TWynik::ZaDuzy },
        // A header Qt itself rejects is no picture at all.
        { naglowekBmp(65535, -65535), TWynik::NieObraz },
        { "nie obraz", TWynik::NieObraz },
        { {}, TWynik::NieObraz },
    };
    for (const auto& c : cases) {
        // The image starts at 1 × 1 so the test can see that a failed decode leaves it untouched.
        QImage image(1, 1, QImage::Format_RGB32);
        QString why;
        EXPECT_EQ(DekodowanieObrazu::Dekoduj(c.bytes, image, &why), c.result) << c.bytes.left(8).toHex().constData();
        // The explanation is non-empty exactly when the result is ZaDuzy.
        EXPECT_EQ(why.isEmpty(), c.result != TWynik::ZaDuzy) << why.toStdString();
        EXPECT_EQ(image.size(), c.result == TWynik::Obraz ? QSize(3, 2) : QSize(1, 1));
    }
    QString why;
    QImage image;
    DekodowanieObrazu::Dekoduj(naglowekBmp(20000, 10000), image, &why);
    EXPECT_EQ(why, "Obraz ma 20000 × 10000 pikseli; większych niż 100 milionów pikseli program nie wczytuje.");
}
