#pragma once
// What a drawing's file on disk looked like when the program last read or
// wrote it (modification time to the nanosecond, size, inode), so a save can
// tell that another program or another copy of this one changed it since.

#include <QString>

#include <cstdint>

class TZnacznikPliku {
public:
    struct TStan {
        bool istnieje = false;
        std::int64_t sekundy = 0;
        std::int64_t nanosekundy = 0;
        std::int64_t rozmiar = 0;
        std::uint64_t wezel = 0;
        bool operator==(const TStan&) const = default;
    };
    // A state no file has (inode 0): a file that exists differs from it.
    static TStan Nieznany() { return { true, 0, 0, 0, 0 }; }
    // The file as it is now on disk (istnieje false for a missing one).
    static TStan Stan(const QString& fileName);

    // Records the file as it is now; a missing file records nothing.
    void Zapamietaj(const QString& fileName);
    // Records a state seen earlier, by another run (a recovered drawing):
    // the file counts as changed unless it is still exactly that.
    void Przyjmij(const QString& fileName, const TStan& stan);
    void Wyczysc();
    const TStan& Zapamietany() const { return stan_; }

    // The recorded file still exists and is no longer what was recorded. A
    // file removed since is not changed: saving makes it anew.
    bool ZmienionyNaDysku() const;

    const QString& Plik() const { return plik_; }

private:
    QString plik_;
    TStan stan_;
};
