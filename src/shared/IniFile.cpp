/*
 * Keeps a settings file in memory as sections of raw lines, so comments, blank lines and key order
 * survive a rewrite. Wczytaj, run from the constructor, splits the UTF-8 text into an unnamed
 * leading section and one section per header, marking key=value lines. Reads search these
 * case-insensitively. Writes edit the matching line or insert one, then save through UpdateFile,
 * which rebuilds the text with Tekst and commits it through QSaveFile. While a TZapisZbiorczy is
 * open, wstrzymanie_ is above zero, so writes only set zmieniony_ and the last batch to end, or
 * the destructor, saves once.
 */
#include "shared/IniFile.h"

#include "shared/CzytaniePliku.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

namespace {

bool TakaSamaNazwa(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value holding a line break would split into a second, forged line.
QString JednaLinia(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

TIniFile::TIniFile(const QString& fileName)
    : fileName_(fileName)
{
    Wczytaj();
}

TIniFile::~TIniFile()
{
    // Saves changes still pending, such as those from a batch whose save failed; the result is
    // dropped because a destructor cannot report it.
    if (zmieniony_)
        UpdateFile();
}

void TIniFile::Wczytaj()
{
    // The unnamed first section always exists, so sekcje_.back() here and in Sekcja is never taken
    // on an empty vector.
    sekcje_.push_back({ QString(), {} });
    if (!QFile::exists(fileName_))
        return;
    QByteArray bytes;
    // On failure blad_ is set and only the empty unnamed section is kept; UpdateFile then refuses
    // every save.
    if (!CzytaniePliku::Czytaj(fileName_, CzytaniePliku::MaksymalneUstawienia, bytes, &blad_))
        return;
    QString text = QString::fromUtf8(bytes);
    // A UTF-8 byte order mark decodes to U+FEFF; it is dropped so it does not become part of the
    // first line, and it is not written back.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the final line break
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // Headers are not kept as lines; Tekst rebuilds them from Nazwa, so "[ A ]" is written
            // back as "[A]".
            sekcje_.push_back({ trimmed.mid(1, trimmed.size() - 2).trimmed(), {} });
            continue;
        }
        TLinia entry { QString(), QString(), line };
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 leaves a line starting with "=" as plain text, as are comments starting with ";".
        if (eq > 0 && !trimmed.startsWith(u';')) {
            entry.Klucz = line.left(eq).trimmed();
            entry.Wartosc = line.mid(eq + 1).trimmed();
        }
        sekcje_.back().Linie.push_back(entry);
    }
}

QString TIniFile::Tekst() const
{
    QString text;
    for (const TSekcja& section : sekcje_) {
        if (!section.Nazwa.isEmpty())
            text += u'[' + section.Nazwa + QLatin1String("]\n");
        for (const TLinia& line : section.Linie)
            text += line.Tekst + u'\n';
    }
    return text;
}

const TIniFile::TSekcja* TIniFile::ZnajdzSekcje(const QString& section) const
{
    // Empty-named sections are skipped, and among duplicate headers the first one wins.
    for (const TSekcja& s : sekcje_)
        if (!s.Nazwa.isEmpty() && TakaSamaNazwa(s.Nazwa, section))
            return &s;
    return nullptr;
}

TIniFile::TSekcja& TIniFile::Sekcja(const QString& section)
{
    if (const TSekcja* found = ZnajdzSekcje(section))
        return const_cast<TSekcja&>(*found);
    // A blank line between sections, as hand-written INI files have.
    auto& previous = sekcje_.back().Linie;
    if (!previous.empty() && !previous.back().Tekst.trimmed().isEmpty())
        previous.push_back({ QString(), QString(), QString() });
    // push_back may reallocate sekcje_, so any section reference taken earlier is no longer valid.
    sekcje_.push_back({ section, {} });
    return sekcje_.back();
}

const TIniFile::TLinia* TIniFile::ZnajdzWpis(const QString& section, const QString& key) const
{
    const TSekcja* s = ZnajdzSekcje(section);
    if (!s)
        return nullptr;
    for (const TLinia& line : s->Linie)
        if (!line.Klucz.isEmpty() && TakaSamaNazwa(line.Klucz, key))
            return &line;
    return nullptr;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return ZnajdzSekcje(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return ZnajdzWpis(section, key) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const TLinia* entry = ZnajdzWpis(section, key);
    return entry ? entry->Wartosc : defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    QString text = ReadString(section, key, QString());
    int base = 10;
    // "0x1F" and "$1F" both give 31; "1F" fails in base 10 and gives the default, as does a
    // missing key.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        text.remove(0, 2);
        base = 16;
    } else if (text.startsWith(u'$')) {
        text.remove(0, 1);
        base = 16;
    }
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Text such as "true" is no integer, so it gives defaultValue.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const QString text = ReadString(section, key, QString());
    bool ok = false;
    // Falls back to the C locale when the user's format rejects the text.
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    return ok ? value : defaultValue;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString oneLine = JednaLinia(value);
    TSekcja& s = Sekcja(section);
    auto entry = std::find_if(s.Linie.begin(), s.Linie.end(), [&](const TLinia& line) {
        return !line.Klucz.isEmpty() && TakaSamaNazwa(line.Klucz, key);
    });
    if (entry == s.Linie.end()) {
        // New keys go after the section's last entry, before trailing blank lines.
        auto last = std::find_if(s.Linie.rbegin(), s.Linie.rend(),
                                 [](const TLinia& line) { return !line.Tekst.trimmed().isEmpty(); });
        // last.base() points just past the last non-blank line, or to begin() when there is none;
        // the new entry keeps the caller's spelling of the key.
        entry = s.Linie.insert(last.base(), TLinia { key, QString(), QString() });
    }
    entry->Wartosc = oneLine;
    // The line is rebuilt as Key=Value, so any spacing around "=" in the line as read is lost.
    entry->Tekst = entry->Klucz + u'=' + oneLine;
    zmieniony_ = true;
    // While a batch is open the change is only marked; zmieniony_ stays true until a save
    // succeeds.
    return Zapisano();
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with FloatingPointShortest gives the fewest digits that read back as the same double;
    // the group separator is omitted so that ReadFloat can parse the text again.
    return WriteString(section, key, locale.toString(value, 'g', QLocale::FloatingPointShortest));
}

bool TIniFile::Zapisano()
{
    return wstrzymanie_ > 0 || UpdateFile();
}

bool TIniFile::UpdateFile()
{
    // What could not be read is not replaced by what was not read.
    if (!blad_.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces fileName_ only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Tekst().toUtf8());
    if (!file.commit())
        return false;
    zmieniony_ = false;
    return true;
}

TIniFile::TZapisZbiorczy::TZapisZbiorczy(TIniFile& ini)
    : ini_(&ini)
{
    // Batches nest: each one raises the counter, and only the one that brings it back to zero
    // saves.
    ++ini_->wstrzymanie_;
}

TIniFile::TZapisZbiorczy::~TZapisZbiorczy()
{
    Zakoncz();
}

bool TIniFile::TZapisZbiorczy::Zakoncz()
{
    if (!ini_)
        return true;
    TIniFile& ini = *ini_;
    // Clearing ini_ first turns a second call, including the destructor's, into a no-op that
    // returns true.
    ini_ = nullptr;
    --ini.wstrzymanie_;
    // Returns true without saving while other batches remain open or when nothing changed.
    return ini.wstrzymanie_ > 0 || !ini.zmieniony_ || ini.UpdateFile();
}
