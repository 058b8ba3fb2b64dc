#pragma once
// The program's working folders: settings, run log, undo snapshots and the
// component library. They lie in the user's own data folder, so no other
// user of the machine can change one's settings or undo snapshots.

#include <QString>

struct TFolderyDanych {
    QString Dane;       // data folder: settings file and run log
    QString UndoRedo;   // undo snapshots of the main window
    QString UndoRedo2;  // undo snapshots of the component editor
    QString Biblioteka; // the component library

    // $TAKTIKON_DATA_DIR when set, else the XDG data home + "Kelmar/Taktikon/".
    // Absolute, with "/" and a trailing "/".
    static QString FolderDanych();

    // Computes the folders and creates those missing, parents included.
    static TFolderyDanych Utworz();

    QString PlikUstawien() const { return Dane + QStringLiteral("Taktikon.ini"); }
};
