/*
 * Tests the image helpers: encoder lookup by MIME type, PNG round trips through an in-memory
 * buffer, decoding of bytes that are not an image, and saving to a file. A round trip writes with
 * TDM::ImageToPngStream and reads back with TDM::StreamToBitmap, comparing the size, the pixels
 * and the pixel format the reader returns. An image that fails to decode must be invalid and must
 * draw nothing, so TGPGraphics can be given it without a check first. Saving is tried with a
 * working encoder, with a null encoder and with an empty image, and a failed save must leave no
 * file behind.
 */
#include <gtest/gtest.h>

#include "shared/GPGraphics.h"
#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QFile>

namespace {

// The 37x21 size is odd in both directions. One pixel is set inside the image and one at the last
// column and row, so a round trip that trimmed or padded the image would change them. The first
// pixel goes through qPremultiply and has alpha 0x80, so any loss of alpha would show after
// reading back.
TGPImage sampleImage()
{
    TGPImage image(37, 21);
    image.qt().fill(Qt::transparent);
    image.qt().setPixel(3, 4, qPremultiply(0x80FF0000u));
    image.qt().setPixel(36, 20, 0xFF00FF00u);
    return image;
}

} // namespace

TEST(Obrazy, KoderWedlugTypuMime)
{
    struct Case {
        QString mime;
        bool found;
    };
    // Lookup is exact: an upper-case type, a trailing space or an empty string finds nothing.
    const std::vector<Case> cases {
        { "image/png", true }, { "image/jpeg", true },  { "IMAGE/PNG", false },
        { "image/png ", false }, { "", false }, { "text/plain", false },
    };
    for (const Case& c : cases) {
        TGPEncoder encoder;
        const int index = TDM::GetEncoderClsid(c.mime, encoder);
        EXPECT_EQ(index >= 0, c.found) << c.mime.toStdString();
        EXPECT_EQ(encoder.IsNull(), !c.found) << c.mime.toStdString();
        EXPECT_EQ(encoder.MimeType, c.found ? c.mime : QString()) << c.mime.toStdString();
        if (c.found) {
            // The returned index points into TGPImage::Encoders(), and the filled encoder must
            // equal the entry at that index.
            EXPECT_EQ(TGPImage::Encoders()[size_t(index)], encoder);
        }
    }
    EXPECT_EQ(TDM::PngEncoder().Format, "png");
    EXPECT_EQ(TDM::JpegEncoder().MimeType, "image/jpeg");
}

TEST(Obrazy, NieznalezionyKoderNieZmieniaIdentyfikatora)
{
    TGPEncoder encoder = TDM::PngEncoder();
    // A failed lookup returns -1 and leaves the caller's encoder as it was, rather than clearing
    // it.
    EXPECT_EQ(TDM::GetEncoderClsid("IMAGE/PNG", encoder), -1);
    EXPECT_EQ(encoder, TDM::PngEncoder());
}

TEST(Obrazy, PngTamIZPowrotem)
{
    const TGPImage image = sampleImage();
    const std::unique_ptr<QBuffer> png = TDM::ImageToPngStream(image);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pos(), 0);
    EXPECT_TRUE(png->data().startsWith("\x89PNG"));
    // Leaving the position at the end shows that StreamToBitmap reads from the start of the
    // buffer, not from its current position.
    png->seek(png->size()); // the reader rewinds by itself
    const TGPImage back = TDM::StreamToBitmap(*png);
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(back.Width(), 37);
    EXPECT_EQ(back.Height(), 21);
    // The pixel is compared after conversion to plain ARGB32. That undoes the premultiplication
    // done in sampleImage and gives back 0x80FF0000.
    EXPECT_EQ(back.qt().convertToFormat(QImage::Format_ARGB32).pixel(3, 4), 0x80FF0000u) << "alpha kept";
    EXPECT_EQ(back.qt().pixel(36, 20), 0xFF00FF00u);
    EXPECT_EQ(back.qt().format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(Obrazy, NieczytelneBajtyDajaObrazKtoryNicNieRysuje)
{
    // None of these decode: an empty array, plain text, and two longer byte runs.
    const std::vector<QByteArray> inputs {
        {},
        "to nie jest obraz",
        QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(50, '\xff'),
        QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(300, '\0'),
    };
    for (const QByteArray& bytes : inputs) {
        QBuffer stream;
        stream.setData(bytes);
        stream.open(QIODevice::ReadOnly);
        const TGPImage image = TDM::StreamToBitmap(stream);
        EXPECT_FALSE(image.IsValid());
        TGPImage canvas(10, 10);
        canvas.qt().fill(Qt::white);
        TGPGraphics g(canvas);
        // Both DrawImage overloads must take an invalid image and leave the white canvas
        // unchanged. One takes a point; the other takes a destination and a source rectangle.
        g.DrawImage(image, { 0, 0 });
        g.DrawImage(image, { 0, 0, 10, 10 }, { 0, 0, 5, 5 });
        EXPECT_EQ(canvas.qt().pixel(5, 5), 0xFFFFFFFFu);
    }
    // A QBuffer that was never opened also yields an invalid image and does not fail.
    QBuffer closed;
    EXPECT_FALSE(TDM::StreamToBitmap(closed).IsValid());
}

TEST(Obrazy, ZapisDoPlikuIBlednyKoder)
{
    const QString path = taktikon::test::dataDir() + "/obraz.jpg";
    EXPECT_TRUE(sampleImage().Save(path, TDM::JpegEncoder(), 90));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TGPImage back = TGPImage::FromBytes(file.readAll());
    EXPECT_EQ(back.Width(), 37);

    const QString bad = taktikon::test::dataDir() + "/zly.png";
    // A default TGPEncoder is null, so Save must refuse it. Saving an empty TGPImage with a valid
    // encoder fails too.
    EXPECT_FALSE(sampleImage().Save(bad, TGPEncoder {}));
    EXPECT_FALSE(TGPImage().Save(bad, TDM::PngEncoder()));
    EXPECT_FALSE(QFile::exists(bad)) << "a failed save leaves no file";
    // Encoding an empty image still returns a buffer, since it is dereferenced here, but the
    // buffer holds no bytes.
    EXPECT_TRUE(TDM::ImageToPngStream(TGPImage())->data().isEmpty());
}
