/*
 * Writes the source string and then the file list into a QDataStream and stores the bytes under
 * TypMime. Reading takes them back in the same order. Only a package whose source equals
 * ZrodloBiblioteki is accepted.
 */
#include "editor/PaczkaKomponentow.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

QMimeData* TPaczkaKomponentow::DoMime() const
{
    QByteArray bajty;
    QDataStream strumien(&bajty, QIODevice::WriteOnly);
    strumien << Zrodlo << Pliki;
    auto* dane = new QMimeData;
    dane->setData(TypMime, bajty);
    return dane;
}

std::optional<TPaczkaKomponentow> TPaczkaKomponentow::ZMime(const QMimeData* dane)
{
    if (!dane || !dane->hasFormat(TypMime))
        return std::nullopt;
    QDataStream strumien(dane->data(TypMime));
    TPaczkaKomponentow paczka;
    strumien >> paczka.Zrodlo >> paczka.Pliki;
    // Truncated or malformed bytes leave the stream in a non-Ok status, so nothing is returned
    // rather than a partly read package.
    if (strumien.status() != QDataStream::Ok)
        return std::nullopt;
    return paczka;
}

bool TPaczkaKomponentow::Przyjmowana(const QMimeData* dane)
{
    const auto paczka = ZMime(dane);
    return paczka && paczka->Zrodlo == QLatin1String(ZrodloBiblioteki);
}
