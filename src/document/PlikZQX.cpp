#include "document/PlikZQX.h"

#include "document/KodowanieTekstu.h"

namespace PlikZQX {

QByteArray BajtyHasla(const QString& haslo)
{
    QByteArray bytes;
    if (KodowanieTekstu::DoWindows1250(haslo, bytes))
        return bytes;
    return haslo.toUtf8();
}

QByteArray XorCyklicznie(const QByteArray& bytes, const QByteArray& key)
{
    if (key.isEmpty())
        return bytes;
    QByteArray out = bytes;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(out[i] ^ key[i % key.size()]);
    return out;
}

QByteArray Zaszyfruj(const QByteArray& tekstXml, const QString& haslo)
{
    return XorCyklicznie(tekstXml.toBase64(), BajtyHasla(haslo));
}

QByteArray Odszyfruj(const QByteArray& zawartosc, const QString& haslo)
{
    // Characters outside the alphabet (a wrong password) are skipped: any
    // password decodes to some bytes, and a wrong one shows up as XML the
    // parser refuses, with one message for both kinds of failure.
    return QByteArray::fromBase64(XorCyklicznie(zawartosc, BajtyHasla(haslo)));
}

bool WygladaNaXml(const QByteArray& tekst)
{
    return tekst.startsWith("<?xml");
}

} // namespace PlikZQX
