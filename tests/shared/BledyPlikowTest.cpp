/*
 * Checks the message BledyPlikow gives for reading and for writing each kind of path: an existing
 * empty file, a missing name, a folder, and paths under a missing folder or under a file. An empty
 * message means nothing stands in the way.
 */
#include "shared/BledyPlikow.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BledyPlikow, PrzeszkodyOdczytuIZapisuWedlugRodzaju)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("rys.xqx");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString folder = dir.filePath("folder");
    const QString brak = dir.filePath("brak");

    // Writing a missing file is allowed, but its parent must exist and be a folder.
    const struct {
        QString Sciezka;
        QString Odczyt;
        QString Zapis;
    } przypadki[] = {
        { plik, {}, {} },
        { brak, "nie ma takiego pliku", {} },
        { folder, "to jest folder, nie plik", "to jest folder, nie plik" },
        { brak + "/a/o.png", "nie ma takiego pliku", "folder " + brak + "/a nie istnieje" },
        { plik + "/o.png", "nie ma takiego pliku", plik + " nie jest folderem" },
        { plik + "/a/o.png", "nie ma takiego pliku", plik + " nie jest folderem" },
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(BledyPlikow::PrzeszkodaOdczytu(p.Sciezka), p.Odczyt) << p.Sciezka.toStdString();
        EXPECT_EQ(BledyPlikow::PrzeszkodaZapisu(p.Sciezka), p.Zapis) << p.Sciezka.toStdString();
    }
}

} // namespace
