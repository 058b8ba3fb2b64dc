#pragma once
// What a drawing's file on disk looked like when the program last read or
// wrote it (modification time to the nanosecond, size, inode), so a save can
// tell that another program or another copy of this one changed it since.

#include <QString>

#include <cstdint>

class TZnacznikPliku {
public:
    // Records the file as it is now; a missing file records nothing.
    void Zapamietaj(const QString& fileName);
    void Wyczysc();

    // The recorded file still exists and is no longer what was recorded. A
    // file removed since is not changed: saving makes it anew.
    bool ZmienionyNaDysku() const;

    const QString& Plik() const { return plik_; }

private:
    struct TStan {
        bool istnieje = false;
        std::int64_t sekundy = 0;
        std::int64_t nanosekundy = 0;
        std::int64_t rozmiar = 0;
        std::uint64_t wezel = 0;
        bool operator==(const TStan&) const = default;
    };
    static TStan Stan(const QString& fileName);

    QString plik_;
    TStan stan_;
};
