#include "document/FunCData.h"

QByteArray TFunCData::Encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

bool TFunCData::Decode(const QByteArray& text, QByteArray& out, QString* error)
{
    // Line breaks and indentation around the text are harmless; anything
    // else outside the alphabet means damaged data, not a picture.
    const auto decoded = QByteArray::fromBase64Encoding(text.simplified().replace(' ', QByteArray()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        out.clear();
        if (error)
            *error = QStringLiteral("Uszkodzone dane base64.");
        return false;
    }
    out = *decoded;
    return true;
}
