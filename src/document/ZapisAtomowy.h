#pragma once
// Replacing a file in one step. The bytes go to an unnamed file in the
// target's folder (O_TMPFILE), which gets a name only once it is complete
// and is renamed over the target at once: a kill or a power cut while
// writing leaves the old file and nothing beside it. Where the file system
// has no unnamed files, a named temporary file (QSaveFile) does the same
// with a visible name while it is written.

#include <QByteArray>
#include <QString>

#include <functional>

namespace ZapisAtomowy {

// False, with the reason in Polish (a full disk says so), when the file
// could not be written; any earlier file of that name is then unchanged.
// A symbolic link is followed: the file it points to is replaced. A
// replaced file keeps its permissions; a new one gets the usual ones. A name
// that exists but is no regular file (a device, a FIFO) is refused.
bool Zapisz(const QString& fileName, const QByteArray& bytes, QString* blad = nullptr);

// Called, when set, after the bytes are written and synced and before the
// file gets any name: tests stop a writer there as a crash would.
void UstawPoZapisie(std::function<void()> poZapisie);

} // namespace ZapisAtomowy
