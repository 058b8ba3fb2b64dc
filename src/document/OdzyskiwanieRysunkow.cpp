/*
 * Finds the history folders of copies that died and holds them for recovery. The constructor
 * passes each folder named like a copy's to Sprawdz, which locks it and judges it by its
 * description. Saved or empty folders are removed, unreadable ones are logged and left, and the
 * rest go into zajete_ with their lock and the snapshot to offer. Rysunki, Wczytaj, Poprzednia,
 * Usun and Zostaw then work on these held entries; Usun and Zostaw drop an entry and so release
 * its lock.
 */
#include "document/OdzyskiwanieRysunkow.h"

#include "shared/TDM.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace OdzyskiwanieRysunkow {

bool NazwaFolderuKopii(const QString& name, qint64* pid)
{
    const qsizetype dash = name.indexOf(u'-');
    bool isPid = false;
    bool isHex = false;
    const qint64 number = name.left(dash).toLongLong(&isPid);
    name.mid(dash + 1).toULongLong(&isHex, 16);
    // Without a dash, dash is -1, so left and mid both return the whole name; only the dash <= 0
    // test rejects it. Example: "1234-a3f" gives pid 1234, while ".nowy-1234-a3f" fails because
    // ".nowy" is no number.
    if (dash <= 0 || !isPid || !isHex)
        return false;
    if (pid)
        *pid = number;
    return true;
}

QList<int> Migawki(const QString& folder)
{
    QList<int> numbers;
    // Ten characters then .xml, as %010d names them; toInt drops non-numbers and k > 0 drops
    // 0000000000.xml.
    const QStringList names = QDir(folder).entryList({ QStringLiteral("??????????.xml") }, QDir::Files);
    for (const QString& name : names) {
        bool ok = false;
        const int k = name.left(10).toInt(&ok);
        if (ok && k > 0)
            numbers << k;
    }
    // Ascending, so constLast is the newest and MigawkaDo can keep its last match.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool UsunFolder(const QString& folder, QString* blad)
{
    // Out of sight first: a copy scanning at this moment no longer finds
    // the folder, and never a half-deleted one.
    const QFileInfo info(QDir::cleanPath(folder));
    // Example: "/u/1234-ab/" becomes "/u/.usuwany-1234-ab"; cleanPath drops the trailing slash, so
    // fileName is the folder's own name.
    const QString hidden = info.absolutePath() + QStringLiteral("/.usuwany-") + info.fileName();
    // A failed rename deletes nothing; a failed removal leaves a .usuwany- folder, which
    // NazwaFolderuKopii never accepts.
    if (!QDir().rename(info.absoluteFilePath(), hidden) || !QDir(hidden).removeRecursively()) {
        if (blad)
            *blad = TDM::FormatText("Nie można usunąć folderu %s.", folder);
        return false;
    }
    return true;
}

} // namespace OdzyskiwanieRysunkow

namespace {

using namespace OdzyskiwanieRysunkow;

void Zglos(bool dziennik, const QString& code, const QString& message)
{
    if (dziennik)
        TDM::ReportError(code, message, false);
}

// The highest snapshot not above k; 0 when there is none.
int MigawkaDo(const QString& folder, int k)
{
    // Example: with snapshots 1, 2 and 5, k = 4 gives 2 and k = 0 gives 0.
    int found = 0;
    for (int n : Migawki(folder))
        if (n <= k)
            found = n;
    return found;
}

QDateTime CzasPliku(const QString& fileName)
{
    return QFileInfo(fileName).lastModified().toUTC();
}

} // namespace

QString TRysunekDoOdzyskania::PlikMigawki() const
{
    return Folder + QString::asprintf("%010d.xml", Migawka);
}

TOdzyskiwanie::TOdzyskiwanie(const QString& folderUndo, const QString& wlasnyFolder, bool dziennik)
    : folderUndo_(folderUndo)
{
    const QDir root(folderUndo);
    // Hidden .nowy- and .usuwany- folders fail the name check and are never touched.
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        qint64 pid = 0;
        const QString folder = root.absoluteFilePath(name) + u'/';
        // A running copy holds its folder's lock; Sprawdz leaves such folders.
        if (NazwaFolderuKopii(name, &pid) && folder != wlasnyFolder)
            Sprawdz(folder, dziennik);
    }
}

void TOdzyskiwanie::Sprawdz(const QString& folder, bool dziennik)
{
    // Each early return releases the lock through the destructor; only an offered folder keeps it,
    // moved into zajete_.
    TBlokadaFolderu lock;
    // Taken: its copy still runs, or another copy is recovering it.
    if (!lock.Zajmij(folder))
        return;
    TOpisSesji opis;
    QString blad;
    switch (OpisSesji::Wczytaj(folder, opis, &blad)) {
    // Without snapshots there is nothing to lose; with snapshots the folder might hold work, so it
    // stays.
    case OpisSesji::TOdczytOpisu::Brak:
        if (Migawki(folder).isEmpty())
            UsunFolder(folder);
        else
            Zglos(dziennik, QStringLiteral("U1.OD.1"),
                  TDM::FormatText("Folder historii zmian %s nie ma opisu; zostaje nietknięty.", folder));
        return;
    case OpisSesji::TOdczytOpisu::Uszkodzony:
        Zglos(dziennik, QStringLiteral("U1.OD.2"), blad + QStringLiteral(" Folder zostaje nietknięty."));
        return;
    case OpisSesji::TOdczytOpisu::Wczytany:
        break;
    }
    if (opis.Zapisany) {
        UsunFolder(folder);
        return;
    }
    // Example: the description names snapshot 7 and files 1 to 5 exist, so 5 is offered.
    TRysunekDoOdzyskania rysunek { folder, opis, MigawkaDo(folder, opis.Migawka), opis.OstatniaZmiana, false };
    // A number that names no snapshot at or below it: the newest there is.
    if (rysunek.Migawka == 0 && !Migawki(folder).isEmpty())
        rysunek.Migawka = Migawki(folder).constLast();
    if (rysunek.Migawka == 0) {
        Zglos(dziennik, QStringLiteral("U1.OD.3"),
              TDM::FormatText("Folder historii zmian %s nie ma migawek; zostaje nietknięty.", folder));
        return;
    }
    // Once the offered snapshot differs from the described one, the description's time no longer
    // fits, so the file's modification time is used.
    if (rysunek.Migawka != opis.Migawka) {
        rysunek.Wczesniejsza = true;
        rysunek.Czas = CzasPliku(rysunek.PlikMigawki());
    }
    zajete_.emplace(folder, TZajety { rysunek, std::move(lock) });
}

QList<TRysunekDoOdzyskania> TOdzyskiwanie::Rysunki() const
{
    QList<TRysunekDoOdzyskania> list;
    for (const auto& [folder, zajety] : zajete_)
        list << zajety.Rysunek;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Czas > b.Czas; });
    return list;
}

PlikRysunku::TOdczyt TOdzyskiwanie::Wczytaj(const QString& folder, QDomDocument& document, QString* blad) const
{
    const auto it = zajete_.find(folder);
    if (it == zajete_.end()) {
        if (blad)
            *blad = TDM::FormatText("Folder %s nie jest do odzyskania.", folder);
        return PlikRysunku::TOdczyt::Blad;
    }
    // A snapshot is a plain drawing file, so it is read exactly like one.
    return PlikRysunku::Wczytaj(it->second.Rysunek.PlikMigawki(), QString(), document, blad);
}

bool TOdzyskiwanie::Poprzednia(const QString& folder)
{
    const auto it = zajete_.find(folder);
    if (it == zajete_.end())
        return false;
    TRysunekDoOdzyskania& rysunek = it->second.Rysunek;
    // Example: current 5 with files 1, 2 and 5 moves to 2; at the lowest snapshot earlier is 0 and
    // nothing changes.
    const int earlier = MigawkaDo(folder, rysunek.Migawka - 1);
    if (earlier == 0)
        return false;
    rysunek.Migawka = earlier;
    rysunek.Wczesniejsza = true;
    rysunek.Czas = CzasPliku(rysunek.PlikMigawki());
    return true;
}

bool TOdzyskiwanie::Usun(const QString& folder, QString* blad)
{
    const auto it = zajete_.find(folder);
    if (it == zajete_.end())
        return false;
    // The entry is erased even when deletion fails, so its lock is released either way.
    const bool removed = UsunFolder(folder, blad);
    zajete_.erase(it);
    return removed;
}

void TOdzyskiwanie::Zostaw(const QString& folder)
{
    // Erasing the entry closes its lock, so another copy may claim the folder.
    zajete_.erase(folder);
}
