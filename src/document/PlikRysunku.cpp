#include "document/PlikRysunku.h"

#include "document/PlikZQX.h"
#include "document/Rysunek.h"
#include "shared/TDM.h"

#include <QFileInfo>
#include <QSaveFile>

namespace PlikRysunku {

bool JestZaszyfrowany(const QString& fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1StringView("zqx"), Qt::CaseInsensitive) == 0;
}

bool ZapiszAtomowo(const QString& fileName, const QByteArray& bytes, QString* blad)
{
    // Without a commit the temporary file is removed and the old one stays.
    // Unbuffered: a buffered write that fails while flushing (disk full)
    // can pass unnoticed and commit a cut file.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    if (blad)
        *blad = TDM::FormatText("Nie można zapisać pliku %s: %s", fileName, file.errorString());
    return false;
}

QByteArray ZawartoscPliku(const QDomDocument& document, bool zaszyfrowany, const QString& haslo)
{
    const QByteArray text = Rysunek::DoTekstu(document);
    return zaszyfrowany ? PlikZQX::Zaszyfruj(text, haslo) : text;
}

bool Zapisz(const QString& fileName, const QDomDocument& document, const QString& haslo, QString* blad)
{
    return ZapiszAtomowo(fileName, ZawartoscPliku(document, JestZaszyfrowany(fileName), haslo), blad);
}

TOdczyt Wczytaj(const QString& fileName, const QString& haslo, QDomDocument& document, QString* blad)
{
    QByteArray text;
    if (!Rysunek::CzytajPlik(fileName, text, blad))
        return TOdczyt::Blad;
    if (JestZaszyfrowany(fileName)) {
        text = PlikZQX::Odszyfruj(text, haslo);
        if (!PlikZQX::WygladaNaXml(text)) {
            if (blad)
                *blad = PlikZQX::KomunikatBlednegoHasla;
            return TOdczyt::BledneHaslo;
        }
    }
    return Rysunek::ZTekstu(text, document, blad) ? TOdczyt::Wczytany : TOdczyt::Blad;
}

} // namespace PlikRysunku
