#include "shared/CzytaniePliku.h"

#include "shared/BledyPlikow.h"
#include "shared/Kodeki.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace CzytaniePliku {

namespace {

bool Odmow(QString* blad, const QString& why)
{
    if (blad)
        *blad = why;
    return false;
}

QString ZaDuzy(const QString& fileName, qint64 limit)
{
    return TDMKodeki::FormatText("Plik %s jest za duży: program wczytuje pliki do %d MB.", fileName,
                                 limit / MegaBajt);
}

} // namespace

bool Czytaj(const QString& fileName, qint64 limit, QByteArray& bytes, QString* blad)
{
    // A missing file, a folder or one without the right to read is named by
    // its kind; anything else that is no regular file (a FIFO, a device) is
    // refused before open() could block or read without end.
    const QFileInfo info(fileName);
    const QString przeszkoda = BledyPlikow::PrzeszkodaOdczytu(fileName);
    if (!przeszkoda.isEmpty())
        return Odmow(blad, TDMKodeki::FormatText("Nie można otworzyć pliku %s: %s", fileName, przeszkoda));
    if (!info.isFile())
        return Odmow(blad, TDMKodeki::FormatText("Nie można otworzyć pliku %s: to nie jest zwykły plik.", fileName));
    if (info.size() > limit)
        return Odmow(blad, ZaDuzy(fileName, limit));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Odmow(blad, TDMKodeki::FormatText("Nie można otworzyć pliku %s: %s", fileName,
                                                 BledyPlikow::OpisBleduOdczytu(fileName, file)));
    // The file may have been replaced or grown since it was looked at.
    if (file.isSequential())
        return Odmow(blad, TDMKodeki::FormatText("Nie można otworzyć pliku %s: to nie jest zwykły plik.", fileName));
    QByteArray read;
    while (read.size() <= limit) {
        // The size it has now, and a little more to see whether it grew.
        const qint64 want = std::min(limit + 1 - read.size(), std::max<qint64>(file.size() - read.size(), 0) + 65536);
        QByteArray chunk = file.read(want);
        if (chunk.isEmpty())
            break;
        if (read.isEmpty())
            read = std::move(chunk);
        else
            read += chunk;
    }
    if (read.size() > limit)
        return Odmow(blad, ZaDuzy(fileName, limit));
    bytes = std::move(read);
    return true;
}

} // namespace CzytaniePliku
