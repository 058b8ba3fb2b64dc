/*
 * Stores pixels as premultiplied ARGB from every source. Converts to straight ARGB only when
 * writing, through the Qt image writer that the encoder names.
 */
#include "shared/GPImage.h"

#include "shared/DekodowanieObrazu.h"

#include <QSaveFile>
#include <QImageWriter>

TGPImage::TGPImage(int width, int height)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage's pixels are uninitialised, so the fill is needed.
    image_.fill(Qt::transparent);
}

TGPImage::TGPImage(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
}

TGPImage TGPImage::FromBytes(const QByteArray& bytes)
{
    return TGPImage(DekodowanieObrazu::Obraz(bytes));
}

std::vector<TGPEncoder> TGPImage::Encoders()
{
    std::vector<TGPEncoder> encoders;
    for (const QByteArray& mime : QImageWriter::supportedMimeTypes()) {
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mime);
        // MIME types without a writer format are skipped; otherwise the first format stands for
        // the type.
        if (!formats.isEmpty())
            encoders.push_back({ QString::fromLatin1(mime), formats.first() });
    }
    return encoders;
}

bool TGPImage::Save(const QString& fileName, const TGPEncoder& encoder, int quality) const
{
    // Written aside and renamed, so a failed save leaves no broken file.
    QSaveFile file(fileName);
    // Short-circuit order opens nothing for an invalid image or null encoder, and commits only
    // after a successful write; an uncommitted QSaveFile discards its temporary file.
    return IsValid() && !encoder.IsNull() && file.open(QIODevice::WriteOnly) && Save(file, encoder, quality)
        && file.commit();
}

bool TGPImage::Save(QIODevice& stream, const TGPEncoder& encoder, int quality) const
{
    if (!IsValid() || encoder.IsNull())
        return false;
    QImageWriter writer(&stream, encoder.Format);
    writer.setQuality(quality);
    return writer.write(image_.convertToFormat(QImage::Format_ARGB32));
}
