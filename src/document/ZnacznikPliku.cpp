/*
 * Copies a file's stat fields into TStan and keeps one recorded path and state. ZmienionyNaDysku
 * compares a fresh stat of that path with the record.
 */
#include "document/ZnacznikPliku.h"

#include <QFile>

#include <sys/stat.h>

TZnacznikPliku::TStan TZnacznikPliku::Stan(const QString& fileName)
{
    TStan stan;
    struct stat info {};
    // An empty name or a failed stat leaves the default state, with istnieje false.
    if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return stan;
    stan.istnieje = true;
    stan.sekundy = info.st_mtim.tv_sec;
    stan.nanosekundy = info.st_mtim.tv_nsec;
    stan.rozmiar = info.st_size;
    stan.wezel = info.st_ino;
    return stan;
}

void TZnacznikPliku::Zapamietaj(const QString& fileName)
{
    plik_ = fileName;
    stan_ = Stan(fileName);
}

void TZnacznikPliku::Przyjmij(const QString& fileName, const TStan& stan)
{
    plik_ = fileName;
    stan_ = stan;
}

void TZnacznikPliku::Wyczysc()
{
    plik_.clear();
    stan_ = {};
}

bool TZnacznikPliku::ZmienionyNaDysku() const
{
    if (!stan_.istnieje)
        return false;
    const TStan now = Stan(plik_);
    // A state from Nieznany has inode 0, so it differs from any file present and reads as changed.
    return now.istnieje && !(now == stan_);
}
