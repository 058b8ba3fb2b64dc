#pragma once
// The program's settings file: a classic INI file of "[Section]" headers and
// "Key=Value" lines. Section and key names compare without regard to case,
// values are kept verbatim (no quoting, no type tags), the file is UTF-8 and
// every save replaces it atomically, so a crash never leaves half a file.
// A missing file, section or key reads as the caller's default.

#include <QString>

#include <vector>

class TIniFile {
public:
    // Reads the file when it exists; otherwise starts empty (see Blad).
    explicit TIniFile(const QString& fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return fileName_; }
    // Why an existing file was not read (no regular file, too large, not
    // readable), in Polish; empty when it was read or did not exist. Such a
    // file is then never written over: the run goes on with defaults.
    const QString& Blad() const { return blad_; }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal, or hexadecimal with "0x" or "$"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // Any integer other than 0 is true; a value that is no integer gives the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // In the user's regional number format ("." is accepted too).
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;

    // Each write saves the file at once, unless a TZapisZbiorczy is alive.
    // Returns false when the file could not be saved.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);
    bool WriteFloat(const QString& section, const QString& key, double value);

    // Writes the file now (atomically). Returns false when it could not.
    bool UpdateFile();

    // Gathers the writes made during its lifetime into one save of the file.
    class TZapisZbiorczy {
    public:
        explicit TZapisZbiorczy(TIniFile& ini);
        ~TZapisZbiorczy();
        TZapisZbiorczy(const TZapisZbiorczy&) = delete;
        TZapisZbiorczy& operator=(const TZapisZbiorczy&) = delete;
        // Ends the batch early and reports whether the save succeeded.
        bool Zakoncz();

    private:
        TIniFile* ini_;
    };

private:
    struct TLinia {
        QString Klucz;   // empty for comments and blank lines
        QString Wartosc;
        QString Tekst;   // the line as read, written back while unchanged
    };
    struct TSekcja {
        QString Nazwa;   // empty for the lines before the first header
        std::vector<TLinia> Linie;
    };

    void Wczytaj();
    QString Tekst() const;
    const TSekcja* ZnajdzSekcje(const QString& section) const;
    TSekcja& Sekcja(const QString& section);
    const TLinia* ZnajdzWpis(const QString& section, const QString& key) const;
    bool Zapisano();

    QString fileName_;
    QString blad_;
    std::vector<TSekcja> sekcje_;
    int wstrzymanie_ = 0;
    bool zmieniony_ = false;
};
