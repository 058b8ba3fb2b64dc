#pragma once
// Folder helpers of the shared data module. Folder paths use "/" and end
// with "/".

#include <QString>

class TDMFoldery {
public:
    // Appends "/" to a non-empty path that lacks it, then collapses every
    // "/./" to "/". The empty text stays empty.
    static QString NormalizeFolder(const QString& path);

    // Deletes the ordinary files directly in folder (hidden ones included);
    // subfolders stay. Failures are ignored. An empty folder text deletes
    // nothing (it would otherwise mean the working directory).
    static void DeleteFolderFiles(const QString& folder);

    // The last component of a folder path: "/lib/Pożarnicze/" -> "Pożarnicze".
    static QString LastFolderName(const QString& path);
};
