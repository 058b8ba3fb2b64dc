#pragma once
// Conversions between images, image encoders and in-memory streams: exports,
// pictures carried inside the document and swatches for picture controls.

#include "shared/GPImage.h"

#include <QBuffer>
#include <QString>

#include <memory>

class QIODevice;

class TDMObrazy {
public:
    // Index of the first installed encoder whose MIME type equals mimeType
    // exactly (case matters), its id copied into encoder; -1 when none
    // matches, leaving encoder as it was.
    static int GetEncoderClsid(const QString& mimeType, TGPEncoder& encoder);

    // The PNG and JPEG encoders, looked up once; null when not installed.
    static const TGPEncoder& PngEncoder();
    static const TGPEncoder& JpegEncoder();

    // The image as PNG in a new stream positioned at its start (empty when
    // the image cannot be encoded).
    static std::unique_ptr<QBuffer> ImageToPngStream(const TGPImage& image);

    // Reads the whole stream from its start and decodes it; bytes that hold
    // no picture give an image that draws nothing.
    static TGPImage StreamToBitmap(QIODevice& stream);

private:
    static TGPEncoder findEncoder(const QString& mimeType);
};
