/*
 * Saves and loads drawing files. Zapisz first builds the complete byte content (the XML text,
 * scrambled through PlikZQX when the name ends in .zqx) and only then hands it to ZapisAtomowy.
 * Wczytaj reads the bytes, unscrambles them when the name says so, and parses them with
 * Rysunek::ZTekstu. A scrambled file whose result does not begin like XML is reported as a wrong
 * password instead of a parse error.
 */
#include "document/PlikRysunku.h"

#include "document/PlikZQX.h"
#include "document/Rysunek.h"
#include "document/ZapisAtomowy.h"
#include "shared/TDM.h"

#include <QFileInfo>

namespace PlikRysunku {

bool JestZaszyfrowany(const QString& fileName)
{
    // The suffix is what follows the last dot: "a.ZQX" counts, "a.zqx.bak" does not.
    return QFileInfo(fileName).suffix().compare(QLatin1StringView("zqx"), Qt::CaseInsensitive) == 0;
}

bool ZapiszBajty(QFileDevice& file, const QByteArray& bytes, QString* blad)
{
    // A write the disk cut short reports no error of its own; the next one,
    // for the rest, says why.
    qint64 written = 0;
    // Short writes are retried for the rest. If 600 of 1000 bytes go through and the next write
    // fails, the message says 600 of 1000.
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written == bytes.size())
        return true;
    if (blad)
        *blad = file.error() == QFileDevice::ResourceError
            ? TDM::FormatText("Dysk jest pełny: zapisano %d z %d bajtów.", written, qint64(bytes.size()))
            : TDM::FormatText("%s (zapisano %d z %d bajtów).", file.errorString(), written, qint64(bytes.size()));
    return false;
}

bool ZapiszAtomowo(const QString& fileName, const QByteArray& bytes, QString* blad)
{
    return ZapisAtomowy::Zapisz(fileName, bytes, blad);
}

bool ZawartoscPliku(const QDomDocument& document, bool zaszyfrowany, const QString& haslo, QByteArray& zawartosc,
                    QString* blad)
{
    QByteArray text;
    if (!Rysunek::DoTekstu(document, text, blad))
        return false;
    zawartosc = zaszyfrowany ? PlikZQX::Zaszyfruj(text, haslo) : text;
    return true;
}

bool Zapisz(const QString& fileName, const QDomDocument& document, const QString& haslo, QString* blad)
{
    // Nothing touches the disk unless the whole text could be made.
    QByteArray bytes;
    return ZawartoscPliku(document, JestZaszyfrowany(fileName), haslo, bytes, blad)
        && ZapiszAtomowo(fileName, bytes, blad);
}

TOdczyt Wczytaj(const QString& fileName, const QString& haslo, QDomDocument& document, QString* blad)
{
    QByteArray text;
    if (!Rysunek::CzytajPlik(fileName, text, blad))
        return TOdczyt::Blad;
    if (JestZaszyfrowany(fileName)) {
        text = PlikZQX::Odszyfruj(text, haslo);
        // Any password unscrambles to some bytes, so only the start of the result can tell a wrong
        // password apart.
        if (!PlikZQX::WygladaNaXml(text)) {
            if (blad)
                *blad = PlikZQX::KomunikatBlednegoHasla;
            return TOdczyt::BledneHaslo;
        }
    }
    return Rysunek::ZTekstu(text, document, blad) ? TOdczyt::Wczytany : TOdczyt::Blad;
}

} // namespace PlikRysunku
