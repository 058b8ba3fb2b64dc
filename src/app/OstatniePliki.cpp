/*
 * Keeps the recent-files list as cleaned absolute paths, newest first. Dodaj moves a path to the
 * front and trims the list to Najwiecej. Wczytaj rebuilds it from the keys Plik1 to Plik8 of the
 * settings section, and Zapisz writes every slot back in one batch.
 */
#include "app/OstatniePliki.h"

#include "shared/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Klucz(int i)
{
    // Slot 0 is stored as Plik1 and slot 7 as Plik8.
    return QStringLiteral("Plik%1").arg(i + 1);
}

bool PelnaSciezka(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isAbsolute();
}

} // namespace

void TOstatniePliki::Dodaj(const QString& path)
{
    if (!PelnaSciezka(path))
        return;
    const QString clean = QDir::cleanPath(path);
    // Paths are compared in their cleaned form, so "a/./b" and "a/b" count as one entry and only
    // one copy survives.
    lista_.removeAll(clean);
    lista_.prepend(clean);
    while (lista_.size() > Najwiecej)
        lista_.removeLast();
}

void TOstatniePliki::Wczytaj(const TIniFile& ini)
{
    lista_.clear();
    for (int i = 0; i < Najwiecej; ++i) {
        const QString path = QDir::cleanPath(ini.ReadString(Sekcja, Klucz(i), QString()));
        if (PelnaSciezka(path) && !lista_.contains(path))
            lista_.append(path);
    }
}

bool TOstatniePliki::Zapisz(TIniFile& ini) const
{
    TIniFile::TZapisZbiorczy batch(ini);
    // Every slot is written, so a shorter list leaves no stale entries.
    for (int i = 0; i < Najwiecej; ++i)
        ini.WriteString(Sekcja, Klucz(i), lista_.value(i));
    return batch.Zakoncz();
}
