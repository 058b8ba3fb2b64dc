#pragma once
// Drawing files on disk: plain (.xqx, the XML text) or scrambled with a
// password (.zqx), told apart by the extension only. Writing is atomic: the
// text goes to a temporary file in the same folder, which then replaces the
// old file, so a failed save leaves the previous file as it was.

#include <QByteArray>
#include <QDomDocument>
#include <QFileDevice>
#include <QString>

namespace PlikRysunku {

// The extension, in any case, is ".zqx".
bool JestZaszyfrowany(const QString& fileName);

// Writes all of bytes to an open file; false, with the reason in Polish
// (a full disk says how much of it was written), when it could not.
bool ZapiszBajty(QFileDevice& file, const QByteArray& bytes, QString* blad = nullptr);

// False, with the reason in Polish, when the file could not be written;
// any earlier file of that name is then unchanged.
bool ZapiszAtomowo(const QString& fileName, const QByteArray& bytes, QString* blad = nullptr);

// The document's UTF-8 text, scrambled with haslo for a .zqx name; false,
// with the reason in Polish, when the drawing cannot be written as XML.
bool ZawartoscPliku(const QDomDocument& document, bool zaszyfrowany, const QString& haslo, QByteArray& zawartosc,
                    QString* blad = nullptr);

bool Zapisz(const QString& fileName, const QDomDocument& document, const QString& haslo, QString* blad = nullptr);

enum class TOdczyt {
    Wczytany,
    BledneHaslo, // a scrambled file whose content does not unscramble to XML
    Blad,        // unreadable file or text that is not well-formed XML
};

// Replaces document with the file's drawing; on anything but Wczytany the
// document is unchanged. haslo serves .zqx files only.
TOdczyt Wczytaj(const QString& fileName, const QString& haslo, QDomDocument& document, QString* blad = nullptr);

} // namespace PlikRysunku
