#include "shared/FolderyDanych.h"

#include "shared/Foldery.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString TFolderyDanych::FolderDanych()
{
    QString folder = qEnvironmentVariable("TAKTIKON_DATA_DIR");
    if (folder.isEmpty()) {
        QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (dataHome.isEmpty())
            dataHome = QDir::homePath() + QStringLiteral("/.local/share");
        folder = dataHome + QStringLiteral("/Kelmar/Taktikon");
    }
    return TDMFoldery::NormalizeFolder(QDir::cleanPath(QDir(folder).absolutePath()));
}

TFolderyDanych TFolderyDanych::Utworz()
{
    const QString data = FolderDanych();
    TFolderyDanych folders { data, data + QStringLiteral("UndoRedo/"), data + QStringLiteral("UndoRedo2/"),
                             data + QStringLiteral("Biblioteka/") };
    for (const QString& folder : { folders.Dane, folders.UndoRedo, folders.UndoRedo2, folders.Biblioteka })
        QDir().mkpath(folder);
    // Snapshots, the log and settings tell what the user draws: the folder
    // is the user's alone, also when an older version made it open to all.
    QFile::setPermissions(folders.Dane, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folders;
}
