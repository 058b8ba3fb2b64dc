#pragma once
// An exclusive lock on a history folder, held by the copy of the program
// that owns or has claimed the folder. The kernel drops it when the holder
// dies, however it dies, so a lock that can be taken means nobody works in
// the folder any more, and two copies can never claim the same folder.

#include <QString>

class TBlokadaFolderu {
public:
    TBlokadaFolderu() = default;
    ~TBlokadaFolderu() { Zwolnij(); }
    TBlokadaFolderu(TBlokadaFolderu&& other) noexcept;
    TBlokadaFolderu& operator=(TBlokadaFolderu&& other) noexcept;
    TBlokadaFolderu(const TBlokadaFolderu&) = delete;
    TBlokadaFolderu& operator=(const TBlokadaFolderu&) = delete;

    // Takes the lock of folder (ending with "/") without waiting. False when
    // another holder has it, or the folder is gone or was removed meanwhile.
    bool Zajmij(const QString& folder);
    void Zwolnij();
    bool Zajeta() const { return fd_ >= 0; }

    // The lock file's name inside a folder.
    static QString NazwaPliku();

private:
    int fd_ = -1;
};
