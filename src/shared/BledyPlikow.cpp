/*
 * Each function checks the path with QFileInfo in a fixed order and returns the first cause it
 * finds as Polish text. OpisBleduOdczytu falls back to Qt's own error string only when no cause is
 * seen.
 */
#include "shared/BledyPlikow.h"

#include "shared/FormatText.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace BledyPlikow {

QString PrzeszkodaOdczytu(const QString& plik)
{
    const QFileInfo info(plik);
    if (!info.exists())
        return QStringLiteral("nie ma takiego pliku");
    // A folder exists and may be readable, so it has to be named before the right to read is
    // checked.
    if (info.isDir())
        return QStringLiteral("to jest folder, nie plik");
    if (!info.isReadable())
        return QStringLiteral("brak prawa do odczytu");
    return {};
}

QString PrzeszkodaZapisu(const QString& plik)
{
    const QFileInfo info(plik);
    if (info.isDir())
        return QStringLiteral("to jest folder, nie plik");
    // The nearest existing ancestor tells a missing folder from a path
    // that runs through a file.
    QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        QFileInfo przodek = folder;
        // This climbs parent by parent until something exists or the root is reached. For
        // /a/f/x/y.txt, where /a/f is a file, it stops at /a/f and names that file.
        while (!przodek.exists() && !przodek.isRoot())
            przodek = QFileInfo(przodek.absolutePath());
        if (przodek.exists() && !przodek.isDir())
            return TFormatText::Format(QStringLiteral("%s nie jest folderem"), { przodek.filePath() });
        return TFormatText::Format(QStringLiteral("folder %s nie istnieje"), { folder.filePath() });
    }
    if (!folder.isDir())
        return TFormatText::Format(QStringLiteral("%s nie jest folderem"), { folder.filePath() });
    // An existing file needs its own right to write, and a new file needs the folder's right,
    // which is checked next.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("brak prawa do zapisu pliku");
    if (!folder.isWritable())
        return TFormatText::Format(QStringLiteral("brak prawa do zapisu w folderze %s"), { folder.filePath() });
    return {};
}

QString OpisBleduOdczytu(const QString& plik, const QFileDevice& urzadzenie)
{
    const QString przeszkoda = PrzeszkodaOdczytu(plik);
    return przeszkoda.isEmpty() ? urzadzenie.errorString() : przeszkoda;
}

} // namespace BledyPlikow
