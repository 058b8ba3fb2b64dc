#pragma once
// A 32-bit ARGB image of the graphics layer. Pixels are kept premultiplied,
// which Qt's raster painter handles fastest; saving converts back.

#include "shared/Typy.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

// An image writer of Qt, the counterpart of an encoder id: empty when none.
struct TGPEncoder {
    QString MimeType;
    QByteArray Format;

    bool IsNull() const { return Format.isEmpty(); }
    friend bool operator==(const TGPEncoder&, const TGPEncoder&) = default;
};

class TGPImage {
public:
    // An image that draws nothing (the result of undecodable bytes).
    TGPImage() = default;
    // Transparent black: what is not drawn on shows the background.
    TGPImage(int width, int height);
    explicit TGPImage(const QImage& image);
    // Decodes any format Qt reads; undecodable bytes give an invalid image.
    static TGPImage FromBytes(const QByteArray& bytes);

    bool IsValid() const { return !image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    QImage& qt() { return image_; }
    const QImage& qt() const { return image_; }

    // The installed writers, one per MIME type in Qt's order.
    static std::vector<TGPEncoder> Encoders();

    bool Save(const QString& fileName, const TGPEncoder& encoder, int quality = -1) const;
    bool Save(QIODevice& stream, const TGPEncoder& encoder, int quality = -1) const;

private:
    QImage image_;
};
