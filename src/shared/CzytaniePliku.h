#pragma once
// Reading a whole file into memory with a bound on its size. Drawings,
// components and settings are read whole; a hostile name (a FIFO, a device
// such as /dev/zero, a folder) or a huge file would otherwise block the
// program or exhaust its memory before any check of the content could run.

#include <QByteArray>
#include <QString>

namespace CzytaniePliku {

inline constexpr qint64 MegaBajt = 1024 * 1024;
// Drawings, components and snapshots: far above any real drawing (embedded
// map pictures included), far below what the parser could hold.
inline constexpr qint64 MaksymalnyRysunek = 256 * MegaBajt;
// The settings file and small descriptions hold a few kilobytes.
inline constexpr qint64 MaksymalneUstawienia = 16 * MegaBajt;

// The file's bytes. False, with the reason in Polish, for a name that is no
// regular file (checked before it is opened, so a FIFO never blocks), a file
// longer than limit bytes (the message states the limit) or one that cannot
// be opened.
bool Czytaj(const QString& fileName, qint64 limit, QByteArray& bytes, QString* blad = nullptr);

} // namespace CzytaniePliku
