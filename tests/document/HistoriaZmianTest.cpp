/*
 * Tests the snapshot-based undo history. Each TakeSnapshot writes a numbered XML file into a
 * per-process folder under folderUndo(). Pozycja and Szczyt track the current and the highest
 * snapshot, and Cofnij and Ponow reload a document from the neighbouring files. The tests cover
 * the counter rules for undo, redo and branching, what ResetHistory keeps, and that a failed read
 * or write moves nothing. They also check that the folder goes away when the history is destroyed.
 * The last test forks a second process: two histories sharing folderUndo() get separate folders,
 * and a folder left by a process that exits without cleanup is removed when the next history is
 * created.
 */
#include "document/HistoriaZmian.h"

#include "document/OpisSesji.h"

#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "document/StanyHistorii.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using taktikon::test::folderUndo;
using taktikon::test::nazwa;
using taktikon::test::stan;

// Returns the file's bytes, or an empty array when it cannot be opened, so a missing snapshot
// compares unequal to real content instead of stopping the test here.
QByteArray zawartosc(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists the history folders directly under the shared undo root; hidden entries are not included
// by these filters.
QStringList podfoldery()
{
    return QDir(folderUndo()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST(HistoriaZmian, PierwszaMigawka)
{
    THistoriaZmian historia(folderUndo());
    EXPECT_EQ(historia.Pozycja(), 0);
    // The first snapshot is the base state: at position 1 there is nothing earlier to undo to, so
    // MoznaCofnac stays false.
    ASSERT_TRUE(historia.TakeSnapshot(stan("pusty")));
    EXPECT_EQ(historia.Pozycja(), 1);
    EXPECT_EQ(historia.Szczyt(), 1);
    EXPECT_FALSE(historia.MoznaCofnac());
    EXPECT_FALSE(historia.MoznaPonowic());

    // Snapshot numbers become ten-digit zero-padded file names, so snapshot 1 is 0000000001.xml.
    const QString file = historia.PlikMigawki(1);
    EXPECT_EQ(QFileInfo(file).fileName(), "0000000001.xml");
    EXPECT_TRUE(zawartosc(file).startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_TRUE(file.startsWith(folderUndo()));
    EXPECT_EQ(QFileInfo(historia.Folder()).permissions() & 0x0077, 0) << "only the owner may read snapshots";
}

TEST(HistoriaZmian, TrzyZmianyDwaCofnieciaJednaZmiana)
{
    THistoriaZmian historia(folderUndo());
    // The document only receives what Cofnij and Ponow load; its starting content is never
    // checked.
    QDomDocument document = stan("0");
    for (const char* name : { "0", "1", "2", "3" })
        ASSERT_TRUE(historia.TakeSnapshot(stan(name)));
    EXPECT_EQ(historia.Pozycja(), 4);
    EXPECT_EQ(historia.Szczyt(), 4);

    // Snapshots 1 to 4 hold states "0" to "3", so two undos from position 4 load snapshot 2, named
    // "1".
    ASSERT_TRUE(historia.Cofnij(document));
    ASSERT_TRUE(historia.Cofnij(document));
    EXPECT_EQ(historia.Pozycja(), 2);
    EXPECT_EQ(nazwa(document), "1");
    EXPECT_TRUE(historia.MoznaPonowic());

    ASSERT_TRUE(historia.Ponow(document));
    EXPECT_EQ(nazwa(document), "2");
    ASSERT_TRUE(historia.Cofnij(document));

    // After redo to 3 and undo back to 2, a new snapshot takes number 3 and lowers Szczyt to 3, so
    // the redo branch is cut off.
    ASSERT_TRUE(historia.TakeSnapshot(stan("nowa")));
    EXPECT_EQ(historia.Pozycja(), 3);
    EXPECT_EQ(historia.Szczyt(), 3);
    EXPECT_FALSE(historia.MoznaPonowic());
    EXPECT_FALSE(historia.Ponow(document));
    // The abandoned branch stays on disk until overwritten or reset.
    EXPECT_TRUE(QFile::exists(historia.PlikMigawki(4)));

    // From position 3, two undos reach snapshot 1, "0"; a third undo fails and the position stays
    // at 1.
    ASSERT_TRUE(historia.Cofnij(document));
    ASSERT_TRUE(historia.Cofnij(document));
    EXPECT_EQ(nazwa(document), "0");
    EXPECT_FALSE(historia.MoznaCofnac());
    EXPECT_FALSE(historia.Cofnij(document));
    EXPECT_EQ(historia.Pozycja(), 1);
}

TEST(HistoriaZmian, ResetUsuwaMigawki)
{
    THistoriaZmian historia(folderUndo());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(historia.TakeSnapshot(stan(QString::number(i))));
    // Reset zeroes both counters and deletes every snapshot file, hidden ones included, but keeps
    // the folder itself.
    historia.ResetHistory();
    EXPECT_EQ(historia.Pozycja(), 0);
    EXPECT_EQ(historia.Szczyt(), 0);
    EXPECT_TRUE(QDir(historia.Folder()).entryList({ "*.xml" }, QDir::Files | QDir::Hidden).isEmpty());
    // The folder stays this copy's: its lock and its description remain.
    EXPECT_TRUE(QFile::exists(historia.Folder() + TBlokadaFolderu::NazwaPliku()));
    EXPECT_TRUE(QFile::exists(OpisSesji::Plik(historia.Folder())));
    // Numbering starts again from 1 after a reset.
    ASSERT_TRUE(historia.TakeSnapshot(stan("po resecie")));
    EXPECT_EQ(historia.Pozycja(), 1);
}

TEST(HistoriaZmian, KoniecHistoriiZostawiaPustyFolderUndo)
{
    {
        // The inner scope ends at the closing brace, and the history's destruction there must
        // remove its folder.
        THistoriaZmian historia(folderUndo());
        ASSERT_TRUE(historia.TakeSnapshot(stan("a")));
        EXPECT_EQ(podfoldery().size(), 1);
    }
    EXPECT_TRUE(podfoldery().isEmpty());
    EXPECT_TRUE(QDir(folderUndo()).entryList(QDir::Files).isEmpty());
}

TEST(HistoriaZmian, NieudanaMigawkaIOdczytNieRuszajaPozycji)
{
    THistoriaZmian historia(folderUndo());
    QDomDocument document = stan("b");
    ASSERT_TRUE(historia.TakeSnapshot(stan("a")));
    ASSERT_TRUE(historia.TakeSnapshot(stan("b")));

    // The snapshot to undo to is gone: nothing moves.
    ASSERT_TRUE(QFile::remove(historia.PlikMigawki(1)));
    QString blad;
    // Cofnij reports the failure through the optional error string and leaves both the position
    // and the passed document as they were.
    EXPECT_FALSE(historia.Cofnij(document, &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(historia.Pozycja(), 2);
    EXPECT_EQ(nazwa(document), "b");

    // The next snapshot cannot be written: the counters stay.
    ASSERT_TRUE(QDir().mkdir(historia.PlikMigawki(3)));
    EXPECT_FALSE(historia.TakeSnapshot(stan("c"), &blad));
    EXPECT_EQ(historia.Pozycja(), 2);
    EXPECT_EQ(historia.Szczyt(), 2);
}

// Another running copy of the program works in a folder of its own, and the
// folder of a copy that died without cleaning up goes at the next start.
TEST(HistoriaZmian, DwaProcesyMajaOsobneMigawki)
{
    THistoriaZmian historia(folderUndo());
    ASSERT_TRUE(historia.TakeSnapshot(stan("rodzic")));
    const QByteArray mine = zawartosc(historia.PlikMigawki(1));

    // Two pipes: the child reports its folder path on fromChild, then blocks on toChild until the
    // parent has checked both folders.
    int fromChild[2];
    int toChild[2];
    ASSERT_EQ(pipe(fromChild), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = true;
        {
            // The child creates its history after fork, so it must pick a folder different from
            // the parent's.
            THistoriaZmian other(folderUndo());
            for (const char* name : { "dziecko 1", "dziecko 2" })
                ok = ok && other.TakeSnapshot(stan(name));
            // The trailing newline tells the parent where the path ends.
            const QByteArray folder = other.Folder().toUtf8() + '\n';
            ok = ok && write(fromChild[1], folder.constData(), folder.size()) == folder.size();
            char go = 0;
            ok = ok && read(toChild[0], &go, 1) == 1;
            // A copy that crashes leaves its folder behind.
            if (go == 'c')
                _exit(ok ? 0 : 1);
        }
        // Any other byte, or a failed read, lets the destructor run first and clean up.
        _exit(ok ? 0 : 1);
    }
    char buffer[4096] = {};
    ssize_t got = 0;
    // A read can return only part of the path, so the loop continues until the last byte is the
    // newline, always leaving one byte of the buffer free.
    while (got < 1 || buffer[got - 1] != '\n') {
        const ssize_t n = read(fromChild[0], buffer + got, sizeof buffer - 1 - size_t(got));
        ASSERT_GT(n, 0);
        got += n;
    }
    const QString childFolder = QString::fromUtf8(buffer, got - 1);
    EXPECT_NE(childFolder, historia.Folder());
    // The child's two snapshots sit in its own folder, while the parent's snapshot 1 is unchanged
    // and no snapshot 2 appeared beside it.
    EXPECT_TRUE(QFile::exists(childFolder + "0000000002.xml"));
    EXPECT_EQ(zawartosc(historia.PlikMigawki(1)), mine);
    EXPECT_FALSE(QFile::exists(historia.PlikMigawki(2)));

    ASSERT_EQ(write(toChild[1], "c", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (int fd : { fromChild[0], fromChild[1], toChild[0], toChild[1] })
        close(fd);
    EXPECT_TRUE(QFileInfo::exists(childFolder));

    // Creating a new history removes the child's orphaned folder but keeps the live parent's
    // folder and snapshot.
    THistoriaZmian next(folderUndo());
    EXPECT_FALSE(QFileInfo::exists(childFolder));
    EXPECT_TRUE(QFileInfo::exists(historia.Folder()));
    EXPECT_EQ(zawartosc(historia.PlikMigawki(1)), mine);
}
