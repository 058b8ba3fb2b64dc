/*
 * These are text-level path helpers; only DeleteFolderFiles touches the disk.
 */
#include "shared/Foldery.h"

#include <QDir>
#include <QFile>

QString TDMFoldery::NormalizeFolder(const QString& path)
{
    QString result = path;
    if (!result.isEmpty() && !result.endsWith(u'/'))
        result += u'/';
    // Repeated, so "a/././b" collapses fully.
    while (result.contains(QLatin1String("/./")))
        result.replace(QLatin1String("/./"), QLatin1String("/"));
    return result;
}

void TDMFoldery::DeleteFolderFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // QDir::Files lists files only, so subfolders and their contents are kept.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

QString TDMFoldery::LastFolderName(const QString& path)
{
    QString folder = path;
    // One trailing slash is dropped first, so "a/b/" gives "b". A path without any slash is
    // returned whole, since lastIndexOf gives -1.
    if (folder.endsWith(u'/'))
        folder.chop(1);
    return folder.mid(folder.lastIndexOf(u'/') + 1);
}
