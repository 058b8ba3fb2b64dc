#pragma once
// Crash recovery from the undo snapshots. Every running copy of the program
// keeps its snapshots and a description (OpisSesji.h) in a folder of its own
// under the undo folder, and holds that folder's lock while it runs. At the
// next start the folders whose lock is free belong to copies that died:
// those that hold unsaved changes are offered for recovery, the others are
// removed. A folder that cannot be read is logged and left alone.
//
// A claimed folder stays locked while this object holds it, so two copies
// starting at once never both offer the same drawing.

#include "document/BlokadaFolderu.h"
#include "document/OpisSesji.h"
#include "document/PlikRysunku.h"

#include <QDateTime>
#include <QDomDocument>
#include <QList>
#include <QString>

#include <map>

struct TRysunekDoOdzyskania {
    QString Folder;      // the dead copy's folder, ending with "/"
    TOpisSesji Opis;     // what it said about its drawing
    int Migawka = 0;     // the snapshot offered
    QDateTime Czas;      // when that state was made
    bool Wczesniejsza = false; // an earlier snapshot than the description's

    QString PlikMigawki() const;
};

class TOdzyskiwanie {
public:
    // Scans folderUndo (ending with "/"), skipping wlasnyFolder. With
    // dziennik, folders that cannot be read are reported in the run log.
    TOdzyskiwanie(const QString& folderUndo, const QString& wlasnyFolder, bool dziennik = true);
    TOdzyskiwanie(const TOdzyskiwanie&) = delete;
    TOdzyskiwanie& operator=(const TOdzyskiwanie&) = delete;

    // Newest first.
    QList<TRysunekDoOdzyskania> Rysunki() const;

    // Loads the offered snapshot with the loader of drawing files.
    PlikRysunku::TOdczyt Wczytaj(const QString& folder, QDomDocument& document, QString* blad = nullptr) const;
    // Offers the snapshot before the current one instead; false when there
    // is none.
    bool Poprzednia(const QString& folder);
    // Deletes the folder with its snapshots (discard, or after a restore).
    bool Usun(const QString& folder, QString* blad = nullptr);
    // Lets the folder go untouched, to be offered again at a later start.
    void Zostaw(const QString& folder);

private:
    struct TZajety {
        TRysunekDoOdzyskania Rysunek;
        TBlokadaFolderu Blokada;
    };
    void Sprawdz(const QString& folder, bool dziennik);

    QString folderUndo_;
    std::map<QString, TZajety> zajete_;
};

namespace OdzyskiwanieRysunkow {

// "<pid>-<hex>": the name of a copy's folder; pid of its owner.
bool NazwaFolderuKopii(const QString& name, qint64* pid = nullptr);
// Snapshot numbers present in folder, ascending.
QList<int> Migawki(const QString& folder);
// Renames the folder out of sight, then deletes it. The caller holds its lock.
bool UsunFolder(const QString& folder, QString* blad = nullptr);

} // namespace OdzyskiwanieRysunkow
