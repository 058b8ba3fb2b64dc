/*
 * Checks that CzytaniePliku::Czytaj refuses FIFOs, devices, folders, oversized and missing files.
 * Each refusal must give a reason naming the path and must leave the output bytes as they were.
 * The size limit is also checked as inclusive, and TIniFile, given an unreadable settings file,
 * must keep its defaults and refuse writes.
 */
#include "shared/CzytaniePliku.h"
#include "shared/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using CzytaniePliku::MaksymalnyRysunek;

// A file of size bytes that takes no room on the disk.
QString rzadkiPlik(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size));
    return file.fileName();
}

TEST(CzytaniePliku, OdmawiaZanimZacznieCzytac)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("kolejka");
    // 0600 leaves the FIFO readable and writable by the owner only.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString duzy = rzadkiPlik(dir, "duzy.xqx", MaksymalnyRysunek + 1);
    const QString zly = QStringLiteral("to nie jest zwykły plik");
    const QString zaDuzy = QStringLiteral("jest za duży: program wczytuje pliki do 256 MB");
    // A FIFO without a writer would block the read forever, /dev/zero
    // never ends: both are refused by what they are, before any read.
    const std::pair<QString, QString> cases[] = {
        { fifo, zly }, { QStringLiteral("/dev/zero"), zly }, { dir.path(), QStringLiteral("to jest folder, nie plik") },
        { duzy, zaDuzy }, { dir.filePath("brak.xqx"), QStringLiteral("Nie można otworzyć pliku") },
    };
    for (const auto& [path, reason] : cases) {
        // Pre-filled so the test can see that a refusal leaves the caller's bytes unchanged.
        QByteArray bytes("poprzednie");
        QString why;
        EXPECT_FALSE(CzytaniePliku::Czytaj(path, MaksymalnyRysunek, bytes, &why)) << path.toStdString();
        EXPECT_TRUE(why.contains(reason)) << why.toStdString();
        EXPECT_TRUE(why.contains(path)) << why.toStdString();
        EXPECT_EQ(bytes, QByteArray("poprzednie"));
    }
}

TEST(CzytaniePliku, PlikNaGranicyWczytanyCaly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xqx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    QByteArray bytes;
    // Exactly 10 bytes against a limit of 10 is read whole. A limit of 9 refuses the same file and
    // keeps the bytes from the earlier read.
    EXPECT_TRUE(CzytaniePliku::Czytaj(path, 10, bytes));
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    QString why;
    EXPECT_FALSE(CzytaniePliku::Czytaj(path, 9, bytes, &why));
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    EXPECT_FALSE(why.isEmpty());
}

TEST(CzytaniePliku, UstawieniaNieDoOdczytuZostajaNietkniete)
{
    // Defaults for the run, and the file is never written over.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString duzy = rzadkiPlik(dir, "duzy.ini", CzytaniePliku::MaksymalneUstawienia + 1);
    for (const QString& path : { fifo, duzy }) {
        TIniFile ini(path);
        EXPECT_FALSE(ini.Blad().isEmpty()) << path.toStdString();
        EXPECT_EQ(ini.ReadInteger("Sekcja", "Klucz", 7), 7);
        EXPECT_FALSE(ini.WriteInteger("Sekcja", "Klucz", 8));
    }
    // The oversized file keeps its size, and the FIFO is not replaced by a regular file.
    EXPECT_EQ(QFileInfo(duzy).size(), CzytaniePliku::MaksymalneUstawienia + 1);
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // A settings file that does not exist yet is not an error.
    TIniFile zwykly(dir.filePath("nowy.ini"));
    EXPECT_TRUE(zwykly.Blad().isEmpty());
}

} // namespace
