/*
 * Converts drawing text between bytes and strings with Qt's codecs: a UTF-8 validity check,
 * Windows-1250 decoding, and Windows-1250 encoding that reports text the code page cannot hold.
 */
#include "document/KodowanieTekstu.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace KodowanieTekstu {

namespace {

constexpr const char* Windows1250 = "windows-1250";

} // namespace

bool JestUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString ZWindows1250(const QByteArray& bytes)
{
    QStringDecoder decoder(Windows1250);
    return decoder.decode(bytes);
}

bool DoWindows1250(const QString& text, QByteArray& out)
{
    QStringEncoder encoder(Windows1250);
    QByteArray encoded = encoder.encode(text);
    // isValid is false when Qt has no Windows-1250 codec, which is treated like an unencodable
    // character.
    if (encoder.hasError() || !encoder.isValid()) {
        out.clear();
        return false;
    }
    out = encoded;
    return true;
}

} // namespace KodowanieTekstu
