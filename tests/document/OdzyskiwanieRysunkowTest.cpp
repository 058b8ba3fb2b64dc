/*
 * Tests recovering drawings after a copy of the program dies. KopiaZabitaWTrakcie runs a history
 * in a forked child that kills itself mid-work, leaving a folder with snapshots and a session
 * description written by OpisSesji. TOdzyskiwanie scans the undo root, lists abandoned unsaved
 * folders as TRysunekDoOdzyskania, and lets the caller load one (Wczytaj), step back to an earlier
 * snapshot (Poprzednia), delete it (Usun) or put it off (Zostaw). The description tests check the
 * JSON round trip and how values from an untrusted file are narrowed. The later tests show that a
 * held folder lock, not a live pid, keeps a folder out of recovery, and that unusable folders are
 * logged and left alone.
 */
#include "document/OdzyskiwanieRysunkow.h"

#include "document/HistoriaZmian.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "shared/TDM.h"
#include "support/Potomek.h"
#include "document/StanyHistorii.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using taktikon::test::Lacze;

using taktikon::test::folderUndo;
using taktikon::test::nazwa;
using taktikon::test::stan;

QStringList podfoldery()
{
    // Hidden entries are included, so every folder in the undo root is listed whatever its name.
    return QDir(folderUndo()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A copy of the program at work: its own undo history, edits described as
// the main window describes them; then it dies from SIGKILL sent to itself,
// in the middle of its work. Returns that copy's folder.
QString KopiaZabitaWTrakcie(const std::function<void(THistoriaZmian&)>& edits)
{
    // The history is created and edited inside the callback, and its folder path is handed to
    // zglosIZgin, so the returned bytes are that folder's path.
    return QString::fromUtf8(taktikon::test::RaportZabitejKopii([&](const auto& zglosIZgin) {
        THistoriaZmian historia(folderUndo());
        edits(historia);
        zglosIZgin(historia.Folder().toUtf8());
    }));
}

// The fixed UTC time lets tests compare Czas exactly. The second field is true only for paths
// ending in .zqx.
TOpisSesji opis(int migawka, bool zapisany, const QString& plik = "/rysunki/akcja.xqx")
{
    return { plik, plik.endsWith(".zqx"), QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1), Qt::UTC), zapisany,
             migawka, {} };
}

// Four changes, one undone: the state shown is snapshot 3, "c".
void CzteryZmianyIJednoCofniecie(THistoriaZmian& historia)
{
    for (const char* name : { "a", "b", "c", "d" })
        historia.TakeSnapshot(stan(name));
    // Cofnij needs a target document, but only the position change from 4 to 3 matters here; the
    // description then records that position.
    QDomDocument document;
    historia.Cofnij(document);
    OpisSesji::Zapisz(historia.Folder(), opis(historia.Pozycja(), false));
}

// Writes XML whose Guides element is never closed, so parsing the snapshot fails.
void Zepsuj(const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<Taktikon><Guides></Taktikon>");
}

class Odzyskiwanie : public ::testing::Test {
protected:
    // Each recovery test removes the whole undo root afterwards, folders of killed copies
    // included.
    void TearDown() override { QDir(folderUndo()).removeRecursively(); }
};

} // namespace

TEST(OpisSesji, ZapisIOdczyt)
{
    const QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TOpisSesji read;
    // A folder with no description file gives Brak, which is kept apart from a damaged
    // description.
    EXPECT_EQ(OpisSesji::Wczytaj(folder, read), OpisSesji::TOdczytOpisu::Brak);

    // Round trips cover a .zqx path with non-ASCII letters, a saved description with an empty
    // path, and a default-constructed one.
    for (const TOpisSesji& written : { opis(7, false, "/a/zażółć.zqx"), opis(1, true, ""), TOpisSesji {} }) {
        ASSERT_TRUE(OpisSesji::Zapisz(folder, written));
        ASSERT_EQ(OpisSesji::Wczytaj(folder, read), OpisSesji::TOdczytOpisu::Wczytany);
        EXPECT_EQ(read, written) << written.Plik.toStdString();
    }

    // JSON with a wrongly typed field, non-JSON text and an empty file each give Uszkodzony
    // together with an error message.
    for (const QByteArray& broken : { QByteArray("{\"plik\": 3}"), QByteArray("nie json"), QByteArray() }) {
        QFile file(OpisSesji::Plik(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
        file.close();
        QString blad;
        EXPECT_EQ(OpisSesji::Wczytaj(folder, read, &blad), OpisSesji::TOdczytOpisu::Uszkodzony) << broken.data();
        EXPECT_FALSE(blad.isEmpty());
    }
}

TEST(OpisSesji, ObcyOpisCzytanyOstroznie)
{
    // Anyone could have written it: what it names must be a drawing file,
    // what it cannot prove about the file makes a save ask first.
    const QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const TZnacznikPliku::TStan nieznany = TZnacznikPliku::Nieznany();
    // The node number is the largest 64-bit unsigned value and is written as a JSON string, so the
    // full value must come back.
    const TZnacznikPliku::TStan zapisany { true, 1700000000, 5, 123, 18446744073709551615ull };
    const QByteArray stanZapisany = R"("stanPliku": {"istnieje": true, "sekundy": "1700000000", "nanosekundy": "5",
                                        "rozmiar": "123", "wezel": "18446744073709551615"})";
    // Each case gives raw JSON fields and the expected result. Uppercase extensions are accepted,
    // and ".." is resolved. A relative path, or one that is not a drawing file, becomes empty with
    // a default state. A negative, fractional or huge snapshot number becomes 0, and a malformed
    // or missing file state gives Nieznany.
    const struct {
        QByteArray plik, migawka, stan;
        QString Plik;
        int Migawka;
        TZnacznikPliku::TStan Stan;
    } cases[] = {
        { "/r/akcja.xqx", "3", stanZapisany, "/r/akcja.xqx", 3, zapisany },
        { "/r/akcja.XQX", "3", "", "/r/akcja.XQX", 3, nieznany },
        { "/r/../etc/akcja.zqx", "3", "", "/etc/akcja.zqx", 3, nieznany },
        { "/home/u/.bashrc", "3", stanZapisany, "", 3, {} },
        { "/r/akcja.xqx.txt", "3", "", "", 3, {} },
        { "akcja.xqx", "3", "", "", 3, {} },
        { "/r/akcja.xqx", "1e308", "", "/r/akcja.xqx", 0, nieznany },
        { "/r/akcja.xqx", "-5", R"("stanPliku": {"sekundy": "x"})", "/r/akcja.xqx", 0, nieznany },
        { "/r/akcja.xqx", "2.5", "", "/r/akcja.xqx", 0, nieznany },
    };
    for (const auto& c : cases) {
        QFile file(OpisSesji::Plik(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text is concatenated by hand so that each raw value reaches Wczytaj as written; the
        // file-state field is added only when the case has one.
        file.write(R"({"plik": ")" + c.plik + R"(", "zaszyfrowany": false, "ostatniaZmiana": "", "zapisany": false,
                      "migawka": )" + c.migawka + (c.stan.isEmpty() ? "" : ", " + c.stan) + "}");
        file.close();
        TOpisSesji read;
        ASSERT_EQ(OpisSesji::Wczytaj(folder, read), OpisSesji::TOdczytOpisu::Wczytany) << c.plik.constData();
        EXPECT_EQ(read.Plik, c.Plik) << c.plik.constData();
        EXPECT_EQ(read.Migawka, c.Migawka) << c.migawka.constData();
        EXPECT_TRUE(read.StanPliku == c.Stan) << c.plik.constData() << " " << c.stan.constData();
    }
    // What a running copy writes comes back as it was.
    TOpisSesji written = opis(4, false, "/a/b.xqx");
    written.StanPliku = zapisany;
    ASSERT_TRUE(OpisSesji::Zapisz(folder, written));
    TOpisSesji read;
    ASSERT_EQ(OpisSesji::Wczytaj(folder, read), OpisSesji::TOdczytOpisu::Wczytany);
    EXPECT_EQ(read, written);
}

// A snapshot number that names no snapshot at or below it (a hostile or
// damaged description) offers the newest snapshot there is.
TEST_F(Odzyskiwanie, NumerMigawkiBezMigawkiOferujeNajnowsza)
{
    // Each round kills a fresh copy and removes its folder at the end, so every scan sees exactly
    // one drawing.
    for (const int number : { 0, -5 }) {
        const QString dead = KopiaZabitaWTrakcie([number](THistoriaZmian& historia) {
            historia.TakeSnapshot(stan("a"));
            historia.TakeSnapshot(stan("b"));
            OpisSesji::Zapisz(historia.Folder(), opis(number, false));
        });
        TOdzyskiwanie odzysk(folderUndo(), QString());
        ASSERT_EQ(odzysk.Rysunki().size(), 1) << number;
        EXPECT_EQ(odzysk.Rysunki()[0].Migawka, 2);
        EXPECT_TRUE(odzysk.Rysunki()[0].Wczesniejsza);
        QDomDocument document;
        ASSERT_EQ(odzysk.Wczytaj(dead, document), PlikRysunku::TOdczyt::Wczytany);
        EXPECT_EQ(nazwa(document), "b");
        ASSERT_TRUE(odzysk.Usun(dead));
    }
}

TEST_F(Odzyskiwanie, ZabitaKopiaOferujeOstatniStanIPrzywracaGoDokladnie)
{
    // Four snapshots exist, but the description names 3 because of the one undo, so recovery
    // offers "c", not "d".
    const QString dead = KopiaZabitaWTrakcie(CzteryZmianyIJednoCofniecie);
    ASSERT_TRUE(QFileInfo::exists(dead + "0000000004.xml"));

    THistoriaZmian mine(folderUndo());
    EXPECT_TRUE(QFileInfo::exists(dead)) << "unsaved work must survive the next start";
    // The scan receives this process's folder as well, yet only the dead copy's folder is listed.
    TOdzyskiwanie odzysk(folderUndo(), mine.Folder());
    const QList<TRysunekDoOdzyskania> rysunki = odzysk.Rysunki();
    ASSERT_EQ(rysunki.size(), 1);
    EXPECT_EQ(rysunki[0].Folder, dead);
    EXPECT_EQ(rysunki[0].Opis.Plik, "/rysunki/akcja.xqx");
    EXPECT_EQ(rysunki[0].Migawka, 3);
    EXPECT_EQ(rysunki[0].Czas, opis(3, false).OstatniaZmiana);
    EXPECT_FALSE(rysunki[0].Wczesniejsza);

    QDomDocument document;
    // Wczytaj loads the described snapshot. With the three leading bytes added back, its
    // serialisation must equal that file exactly, so nothing is altered on the way.
    ASSERT_EQ(odzysk.Wczytaj(dead, document), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(nazwa(document), "c");
    QByteArray snapshot;
    ASSERT_TRUE(Rysunek::CzytajPlik(dead + "0000000003.xml", snapshot));
    EXPECT_EQ("\xEF\xBB\xBF" + Rysunek::DoTekstu(document), snapshot);

    // Usun deletes the dead folder, leaving only this process's own.
    ASSERT_TRUE(odzysk.Usun(dead));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_EQ(podfoldery(), QStringList { QDir(mine.Folder()).dirName() });
}

TEST_F(Odzyskiwanie, ZapisanyRysunekNicNieZostawia)
{
    // The description marks snapshot 2 as saved, so nothing here needs recovering.
    const QString dead = KopiaZabitaWTrakcie([](THistoriaZmian& historia) {
        historia.TakeSnapshot(stan("a"));
        historia.TakeSnapshot(stan("b"));
        OpisSesji::Zapisz(historia.Folder(), opis(2, true));
    });
    ASSERT_TRUE(QFileInfo::exists(dead + "0000000002.xml"));
    // A copy that dies before its first change described itself as saved.
    // (Starting, it already removed the folder above.)
    const QString fresh = KopiaZabitaWTrakcie([](THistoriaZmian&) {});
    EXPECT_FALSE(QFileInfo::exists(dead));
    ASSERT_TRUE(QFileInfo::exists(fresh));

    // The fresh copy's folder survives its death but, being described as saved, is not offered,
    // and the scan removes it.
    TOdzyskiwanie odzysk(folderUndo(), QString());
    EXPECT_TRUE(odzysk.Rysunki().isEmpty());
    EXPECT_TRUE(podfoldery().isEmpty());
}

TEST_F(Odzyskiwanie, OdlozonyZostajeIWracaPrzyNastepnymStarcie)
{
    const QString dead = KopiaZabitaWTrakcie(CzteryZmianyIJednoCofniecie);
    {
        TOdzyskiwanie odzysk(folderUndo(), QString());
        ASSERT_EQ(odzysk.Rysunki().size(), 1);
        // Zostaw drops the folder only from this scan's list; its files stay, and the next scan
        // offers it again.
        odzysk.Zostaw(dead);
        EXPECT_TRUE(odzysk.Rysunki().isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(dead + "0000000003.xml"));
    TOdzyskiwanie next(folderUndo(), QString());
    ASSERT_EQ(next.Rysunki().size(), 1);
    EXPECT_EQ(next.Rysunki()[0].Folder, dead);
}

TEST_F(Odzyskiwanie, UszkodzonaMigawkaOferujePoprzednia)
{
    const QString dead = KopiaZabitaWTrakcie(CzteryZmianyIJednoCofniecie);
    // Once snapshot 3 is damaged, loading must fail with exactly the error PlikRysunku gives for
    // that file, and the document already on screen stays untouched.
    Zepsuj(dead + "0000000003.xml");
    TOdzyskiwanie odzysk(folderUndo(), QString());
    QDomDocument document = stan("na ekranie");
    QString blad;
    // Exactly what opening a damaged drawing file says.
    QDomDocument viaFile;
    QString bladPliku;
    ASSERT_EQ(PlikRysunku::Wczytaj(dead + "0000000003.xml", QString(), viaFile, &bladPliku),
              PlikRysunku::TOdczyt::Blad);
    EXPECT_EQ(odzysk.Wczytaj(dead, document, &blad), PlikRysunku::TOdczyt::Blad);
    EXPECT_EQ(blad, bladPliku);
    EXPECT_EQ(nazwa(document), "na ekranie");

    // Poprzednia moves the offer to the next lower snapshot present, 2, marks it as earlier and
    // gives it a valid time.
    ASSERT_TRUE(odzysk.Poprzednia(dead));
    const TRysunekDoOdzyskania earlier = odzysk.Rysunki().value(0);
    EXPECT_EQ(earlier.Migawka, 2);
    EXPECT_TRUE(earlier.Wczesniejsza);
    EXPECT_TRUE(earlier.Czas.isValid());
    ASSERT_EQ(odzysk.Wczytaj(dead, document), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(nazwa(document), "b");

    // With snapshot 1 gone there is nothing lower, so Poprzednia fails and the offer stays at 2.
    ASSERT_TRUE(QFile::remove(dead + "0000000001.xml"));
    EXPECT_FALSE(odzysk.Poprzednia(dead)) << "nothing before snapshot 2 is left";
    EXPECT_EQ(odzysk.Rysunki().value(0).Migawka, 2);
}

// A description pointing at a snapshot that never got written offers the
// newest one below it.
TEST_F(Odzyskiwanie, BrakujacaMigawkaOpisuOferujeNizsza)
{
    // The description names snapshot 5, but only snapshots 1 and 2 were written.
    const QString dead = KopiaZabitaWTrakcie([](THistoriaZmian& historia) {
        historia.TakeSnapshot(stan("a"));
        historia.TakeSnapshot(stan("b"));
        OpisSesji::Zapisz(historia.Folder(), opis(5, false));
    });
    TOdzyskiwanie odzysk(folderUndo(), QString());
    ASSERT_EQ(odzysk.Rysunki().size(), 1);
    EXPECT_EQ(odzysk.Rysunki()[0].Migawka, 2);
    EXPECT_TRUE(odzysk.Rysunki()[0].Wczesniejsza);
}

TEST_F(Odzyskiwanie, NieczytelnyFolderDoDziennikaINietkniety)
{
    const QString log = taktikon::test::dataDir() + "/odzysk.log";
    // The log collects one entry for each folder the scan cannot use.
    TDM::OtworzDziennik(log);
    // Three unusable folders: one with its description deleted, one whose description is a lone
    // brace, and one whose snapshots ResetHistory removed after the description was written.
    const QString noDescription = KopiaZabitaWTrakcie([](THistoriaZmian& historia) {
        historia.TakeSnapshot(stan("a"));
        QFile::remove(OpisSesji::Plik(historia.Folder()));
    });
    const QString brokenDescription = KopiaZabitaWTrakcie([](THistoriaZmian& historia) {
        historia.TakeSnapshot(stan("a"));
        QFile file(OpisSesji::Plik(historia.Folder()));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("{");
    });
    const QString noSnapshots = KopiaZabitaWTrakcie([](THistoriaZmian& historia) {
        historia.TakeSnapshot(stan("a"));
        OpisSesji::Zapisz(historia.Folder(), opis(1, false));
        historia.ResetHistory();
    });
    {
        TOdzyskiwanie odzysk(folderUndo(), QString());
        EXPECT_TRUE(odzysk.Rysunki().isEmpty());
    }
    // A later history start must also leave the three folders, and after both scans each of the
    // three codes appears exactly once in the log.
    THistoriaZmian next(folderUndo());
    TDM::ZamknijDziennik();
    for (const QString& folder : { noDescription, brokenDescription, noSnapshots })
        EXPECT_TRUE(QFileInfo::exists(folder)) << folder.toStdString();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* code : { "[U1.OD.1]", "[U1.OD.2]", "[U1.OD.3]" })
        EXPECT_EQ(text.count(code), 1) << code << "\n" << text.toStdString();
}

// The lock, not the pid, decides: a folder whose pid is gone but whose lock
// is held (a reused pid, another copy recovering it) is not touched.
TEST_F(Odzyskiwanie, ZajetyFolderPomijany)
{
    const QString dead = KopiaZabitaWTrakcie(CzteryZmianyIJednoCofniecie);
    TBlokadaFolderu held;
    // While this process holds the dead folder's lock, the scan neither offers it nor deletes its
    // files; once the lock is released, it is offered.
    ASSERT_TRUE(held.Zajmij(dead));
    {
        TOdzyskiwanie odzysk(folderUndo(), QString());
        EXPECT_TRUE(odzysk.Rysunki().isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(dead + "0000000003.xml"));
    held.Zwolnij();
    EXPECT_EQ(TOdzyskiwanie(folderUndo(), QString()).Rysunki().size(), 1);
}

// After a restart the dead copy's pid may belong to another program (here:
// this test process itself); the free lock still shows the copy is gone.
TEST_F(Odzyskiwanie, ZywyPidObcegoProgramuNieUkrywaRysunku)
{
    const QString dead = KopiaZabitaWTrakcie(CzteryZmianyIJednoCofniecie);
    QString name = QDir(dead).dirName();
    // Folder names begin with a pid followed by '-'; this swaps that prefix for the running test's
    // own pid.
    name = QString::number(QCoreApplication::applicationPid()) + name.mid(name.indexOf(u'-'));
    ASSERT_TRUE(QDir(folderUndo()).rename(QDir(dead).dirName(), name));
    TOdzyskiwanie odzysk(folderUndo(), QString());
    ASSERT_EQ(odzysk.Rysunki().size(), 1);
    EXPECT_EQ(odzysk.Rysunki().front().Migawka, 3);
}

// A new history's folder is locked before it shows under its real name, so a
// copy scanning at that moment can never take it for an abandoned one.
TEST_F(Odzyskiwanie, NowyFolderZablokowanyZanimWidoczny)
{
    THistoriaZmian historia(folderUndo());
    ASSERT_FALSE(historia.Folder().isEmpty());
    EXPECT_EQ(podfoldery(), QStringList { QDir(historia.Folder()).dirName() });
    TBlokadaFolderu other;
    // A second lock on the new folder fails because the history already holds it, and a scan
    // neither offers nor removes the folder.
    EXPECT_FALSE(other.Zajmij(historia.Folder()));
    EXPECT_TRUE(TOdzyskiwanie(folderUndo(), QString()).Rysunki().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(historia.Folder()));
}

// A copy that runs keeps its folder, whatever its description says.
TEST_F(Odzyskiwanie, DzialajacaKopiaNieOferowana)
{
    // The child reports its folder through one pipe, then waits on the other before leaving the
    // scope and ending cleanly.
    Lacze fromChild;
    Lacze toChild;
    const pid_t child = fork();
    if (child == 0) {
        {
            THistoriaZmian historia(folderUndo());
            CzteryZmianyIJednoCofniecie(historia);
            fromChild.Pisz(historia.Folder().toUtf8());
            toChild.Czytaj();
        }
        _exit(0);
    }
    const QString live = QString::fromUtf8(fromChild.Czytaj());
    // While the child runs, neither a scan nor the start of another history touches its folder.
    EXPECT_TRUE(TOdzyskiwanie(folderUndo(), QString()).Rysunki().isEmpty());
    THistoriaZmian mine(folderUndo());
    EXPECT_TRUE(QFileInfo::exists(live + "0000000003.xml"));
    // After "koniec" the child's history is destroyed normally, and that removes its folder.
    toChild.Pisz("koniec");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(QFileInfo::exists(live)) << "a copy that ends cleanly removes its folder";
}

// Two copies starting at once: whichever claims the folder first holds it,
// the other one never offers it.
TEST_F(Odzyskiwanie, DwieKopieNaraz)
{
    const QString dead = KopiaZabitaWTrakcie(CzteryZmianyIJednoCofniecie);
    // Five rounds, each with two children scanning at once; each child reports how many drawings
    // it sees, and only one of them may count the dead folder.
    for (int round = 0; round < 5; ++round) {
        Lacze start[2];
        Lacze answer;
        Lacze finish[2];
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                start[c].Czytaj();
                TOdzyskiwanie odzysk(folderUndo(), QString());
                answer.Pisz(QByteArray::number(odzysk.Rysunki().size()));
                finish[c].Czytaj();
                _exit(0);
            }
        }
        // Both children are released together so that their scans overlap.
        for (const Lacze& go : start)
            go.Pisz("start");
        // Each child keeps its TOdzyskiwanie alive until told to finish, so the one that claimed
        // the folder still holds it while the other scans.
        const int offered = answer.Czytaj().toInt() + answer.Czytaj().toInt();
        EXPECT_EQ(offered, 1) << "round " << round;
        for (int c = 0; c < 2; ++c) {
            finish[c].Pisz("koniec");
            int status = 0;
            ASSERT_EQ(waitpid(children[c], &status, 0), children[c]);
        }
    }
    // Neither child loads or deletes the drawing before _exit, so the snapshots must remain.
    EXPECT_TRUE(QFileInfo::exists(dead + "0000000003.xml")) << "nobody decided, so the drawing stays";
}
