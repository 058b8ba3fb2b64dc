// Opening a password-scrambled drawing: the first byte gives the length of
// the password that follows, the rest is the file.
#include "Fuzz.h"

#include "document/PlikRysunku.h"
#include "document/PlikZQX.h"
#include "document/Rysunek.h"

#include <QTemporaryDir>

using namespace taktikon::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UruchomQt();
    if (size == 0)
        return 0;
    // The password length is the first byte modulo 16, cut to the bytes that remain, so it never
    // runs past the input. For example, size 5 with data[0] = 20 gives min(4, 4) = 4 and an empty
    // file.
    const size_t length = std::min<size_t>(data[0] % 16, size - 1);
    const QString password = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(length));
    const QByteArray file = Bajty(data + 1 + length, size - 1 - length);

    const QByteArray text = PlikZQX::Odszyfruj(file, password);
    QDomDocument document;
    // Inputs that don't decrypt to XML-looking text, or don't open as a drawing, are skipped.
    if (!PlikZQX::WygladaNaXml(text) || !Rysunek::ZTekstu(text, document))
        return 0;
    QByteArray content;
    // A drawing that opened must scramble again with the same password and then reopen from that
    // result.
    Wymagaj(PlikRysunku::ZawartoscPliku(document, true, password, content), "an opened drawing scrambles");
    QDomDocument reopened;
    Wymagaj(PlikZQX::WygladaNaXml(PlikZQX::Odszyfruj(content, password))
                && Rysunek::ZTekstu(PlikZQX::Odszyfruj(content, password), reopened),
            "a scrambled drawing reopens");
    return 0;
}
