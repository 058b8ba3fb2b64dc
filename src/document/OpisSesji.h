#pragma once
// The small description each running copy keeps beside its undo snapshots,
// so that after a crash the next start knows what the folder holds: the
// drawing's file (none for a drawing never saved), whether it is scrambled,
// when it last changed, whether that state was saved, and which snapshot
// shows it. The password is never part of it.

#include <QDateTime>
#include <QString>

struct TOpisSesji {
    QString Plik;              // absolute path, empty for a new drawing
    bool Zaszyfrowany = false; // a .zqx drawing
    QDateTime OstatniaZmiana;  // UTC
    bool Zapisany = true;      // nothing to lose when true
    int Migawka = 0;           // snapshot number of the current state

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

TOdczytOpisu Wczytaj(const QString& folder, TOpisSesji& opis, QString* blad = nullptr);

} // namespace OpisSesji
