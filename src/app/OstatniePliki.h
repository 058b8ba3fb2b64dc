#pragma once
// The drawings opened or saved last, newest first, as absolute paths; kept
// in the settings file so the next start offers them again.

#include <QString>
#include <QStringList>

class TIniFile;

class TOstatniePliki {
public:
    static constexpr int Najwiecej = 8;
    static inline const QString Sekcja = QStringLiteral("OstatnioOtwierane");

    const QStringList& Lista() const { return lista_; }
    // Puts the file first; an earlier entry of it goes, the oldest beyond
    // the limit too. A name that is not a full path ("Nowy01") is ignored.
    void Dodaj(const QString& path);
    // Entries that are no full path, repeats and those beyond the limit are
    // dropped.
    void Wczytaj(const TIniFile& ini);
    // False when the settings file could not be written.
    bool Zapisz(TIniFile& ini) const;

private:
    QStringList lista_;
};
