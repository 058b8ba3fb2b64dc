#pragma once
// Undo and redo over whole-document snapshots: after every change the whole
// XML text goes to a numbered file ("%010d.xml", UTF-8 with a byte-order
// mark); undo and redo load the file of the wanted position.
//
// P (Pozycja) is the snapshot showing the current state, T (Szczyt) the
// highest one that may be redone to; 0 <= P <= T and files 1..T exist.
//
// Each running copy of the program keeps its snapshots in a subfolder of
// its own, so two copies never load each other's drawings; it holds the
// subfolder's lock while it runs, and the subfolder is removed when the
// history ends. A copy that dies leaves it for crash recovery
// (OdzyskiwanieRysunkow.h).

#include "document/BlokadaFolderu.h"

#include <QDomDocument>
#include <QString>

class THistoriaZmian {
public:
    // folderUndo: the undo folder of the data folder, ending with "/".
    // Creates this process's subfolder in it (owner-only access), locked and
    // described as holding nothing unsaved, and removes the subfolders of
    // copies no longer running that hold nothing unsaved.
    explicit THistoriaZmian(const QString& folderUndo);
    ~THistoriaZmian();
    THistoriaZmian(const THistoriaZmian&) = delete;
    THistoriaZmian& operator=(const THistoriaZmian&) = delete;

    // This process's own folder, ending with "/"; empty when it could not
    // be made (snapshots then fail and the history stays empty).
    const QString& Folder() const { return folder_; }
    QString PlikMigawki(int k) const;

    int Pozycja() const { return pozycja_; }
    int Szczyt() const { return szczyt_; }
    bool MoznaCofnac() const { return pozycja_ > 1; }
    bool MoznaPonowic() const { return pozycja_ < szczyt_; }

    // Writes document as snapshot P + 1, which becomes both P and T. When
    // the file cannot be written the counters stay and the reason is given.
    bool TakeSnapshot(const QDomDocument& document, QString* blad = nullptr);

    // Load snapshot P - 1 or P + 1 into document and make it P. On failure
    // the position and the document stay.
    bool Cofnij(QDomDocument& document, QString* blad = nullptr);
    bool Ponow(QDomDocument& document, QString* blad = nullptr);

    // P := T := 0 and every snapshot file deleted (the lock and the
    // description stay).
    void ResetHistory();

    // Removes the subfolders of folderUndo whose copy no longer runs and
    // holds nothing unsaved; the others wait for recovery.
    static void UsunPorzucone(const QString& folderUndo);

private:
    bool RestoreSnapshot(int k, QDomDocument& document, QString* blad);

    QString folder_;
    TBlokadaFolderu blokada_;
    int pozycja_ = 0;
    int szczyt_ = 0;
};
