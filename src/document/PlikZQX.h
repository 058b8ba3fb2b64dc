#pragma once
// The byte format of a password-scrambled drawing (.zqx): the XML text in
// base64 (standard alphabet, "=" padding, one line), every byte XOR-ed with
// the password, cycling. No header, no salt: the same drawing and password
// always give the same bytes. This keeps casual readers out; it is not
// encryption.

#include <QByteArray>
#include <QString>

namespace PlikZQX {

inline const QString KomunikatBlednegoHasla = QStringLiteral("Błędne hasło lub uszkodzony plik.");

// The bytes the file is XOR-ed with: Windows-1250, as files from Polish
// Windows machines were made, or UTF-8 for a password that code page cannot
// hold.
QByteArray BajtyHasla(const QString& haslo);

// XOR with key, cycling; an empty key leaves bytes as they are.
QByteArray XorCyklicznie(const QByteArray& bytes, const QByteArray& key);

QByteArray Zaszyfruj(const QByteArray& tekstXml, const QString& haslo);

// The unscrambled text. A wrong password gives bytes that do not look like
// XML; that is the only way to tell.
QByteArray Odszyfruj(const QByteArray& zawartosc, const QString& haslo);

// The text begins with "<?xml".
bool WygladaNaXml(const QByteArray& tekst);

} // namespace PlikZQX
