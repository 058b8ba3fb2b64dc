#pragma once
// The small description each running copy keeps beside its undo snapshots,
// so that after a crash the next start knows what the folder holds: the
// drawing's file (none for a drawing never saved), whether it is scrambled,
// when it last changed, whether that state was saved, which snapshot shows
// it, and what the drawing's file looked like when last read or written (so
// a restored drawing is never saved over a file changed since without a
// question). The password is never part of it.

#include "document/ZnacznikPliku.h"

#include <QDateTime>
#include <QString>

struct TOpisSesji {
    QString Plik;              // absolute path, empty for a new drawing
    bool Zaszyfrowany = false; // a .zqx drawing
    QDateTime OstatniaZmiana;  // UTC
    bool Zapisany = true;      // nothing to lose when true
    int Migawka = 0;           // snapshot number of the current state; 0 unknown
    TZnacznikPliku::TStan StanPliku; // of Plik when last read or written (or missing then)

    bool operator==(const TOpisSesji&) const = default;
};

namespace OpisSesji {

// The description's file in a history folder (ending with "/").
QString Plik(const QString& folder);

// Written atomically; false, with the reason in Polish, when it cannot be.
bool Zapisz(const QString& folder, const TOpisSesji& opis, QString* blad = nullptr);

enum class TOdczytOpisu {
    Wczytany,
    Brak,       // no description file
    Uszkodzony, // unreadable or not a description
};

// A description is a file anyone could have written: a Plik that is no
// absolute path of a drawing file (.xqx, .zqx) reads as none (a drawing
// never saved), a Plik without its file's state reads with a state no file
// matches, and a snapshot number that is no positive integer reads as 0.
TOdczytOpisu Wczytaj(const QString& folder, TOpisSesji& opis, QString* blad = nullptr);

} // namespace OpisSesji
