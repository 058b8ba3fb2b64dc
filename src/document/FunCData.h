#pragma once
// Base64 coding of binary data kept inside a document (the background
// map's picture): standard alphabet, "=" padding, one line.

#include <QByteArray>
#include <QString>

class TFunCData {
public:
    static QByteArray Encode(const QByteArray& bytes);
    // False, with a message, when text is not base64; out is then empty.
    static bool Decode(const QByteArray& text, QByteArray& out, QString* error = nullptr);
};
