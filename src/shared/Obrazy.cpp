/*
 * Looks up image encoders by MIME type in the list TGPImage reports, and moves images to and from
 * in-memory streams. The PNG and JPEG encoders are found once each and kept in function-local
 * statics. ImageToPngStream encodes an image and StreamToBitmap decodes one. Both rewind so that
 * the bytes can be read from their first one.
 */
#include "shared/Obrazy.h"

int TDMObrazy::GetEncoderClsid(const QString& mimeType, TGPEncoder& encoder)
{
    const std::vector<TGPEncoder> encoders = TGPImage::Encoders();
    for (size_t i = 0; i < encoders.size(); ++i) {
        if (encoders[i].MimeType == mimeType) {
            encoder = encoders[i];
            return int(i);
        }
    }
    return -1;
}

TGPEncoder TDMObrazy::findEncoder(const QString& mimeType)
{
    TGPEncoder encoder;
    GetEncoderClsid(mimeType, encoder);
    return encoder;
}

const TGPEncoder& TDMObrazy::PngEncoder()
{
    // The static is filled on the first call only, so an encoder that appears later in the run is
    // never seen here.
    static const TGPEncoder png = findEncoder(QStringLiteral("image/png"));
    return png;
}

const TGPEncoder& TDMObrazy::JpegEncoder()
{
    static const TGPEncoder jpeg = findEncoder(QStringLiteral("image/jpeg"));
    return jpeg;
}

std::unique_ptr<QBuffer> TDMObrazy::ImageToPngStream(const TGPImage& image)
{
    auto stream = std::make_unique<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    // When saving fails, the bytes already written are dropped, so a half-written PNG is never
    // handed out.
    if (!image.Save(*stream, PngEncoder()))
        stream->buffer().clear();
    // Rewound so the caller can read the PNG at once without seeking.
    stream->seek(0);
    return stream;
}

TGPImage TDMObrazy::StreamToBitmap(QIODevice& stream)
{
    if (!stream.isReadable())
        return {};
    // A sequential device cannot seek, so it is read from where it stands. A random-access one is
    // rewound, so a stream left at its end after writing still yields all of its bytes.
    if (!stream.isSequential())
        stream.seek(0);
    return TGPImage::FromBytes(stream.readAll());
}
