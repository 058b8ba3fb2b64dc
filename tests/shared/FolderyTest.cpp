/*
 * Tests the TDM folder helpers: path normalising, last folder name, and deleting the files of one
 * folder. It also tests TFolderyDanych, which takes the data folder from TAKTIKON_DATA_DIR or
 * XDG_DATA_HOME, creates it with its subfolders and limits it to the owner. ZmiennaSrodowiska sets
 * an environment variable for one test's scope and writes back the earlier value on destruction,
 * so settings do not leak between tests.
 */
#include "shared/FolderyDanych.h"
#include "shared/TDM.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void UtworzPlik(const QString& path)
{
    QFile file(path);
    // A fatal assertion inside a void helper ends only the helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class ZmiennaSrodowiska {
public:
    ZmiennaSrodowiska(const char* name, const QByteArray& value)
        : name_(name), previous_(qgetenv(name))
    {
        qputenv(name, value);
    }
    // The earlier value is always written back with qputenv, even when it is empty; the variable
    // is never removed.
    ~ZmiennaSrodowiska() { qputenv(name_, previous_); }

private:
    // Only the pointer is stored, so the name passed in must outlive the object, as string
    // literals do.
    const char* name_;
    QByteArray previous_;
};

} // namespace

TEST(Foldery, NormalizeFolder)
{
    const struct {
        QString Wejscie, Wynik;
    } cases[] = {
        { "", "" },
        { "/a/./b", "/a/b/" },
        { "/a/b/", "/a/b/" },
        { "/a/././b/./", "/a/b/" },
        { "a", "a/" },
        { "/", "/" },
    };
    // "." segments are dropped and non-empty paths always end in "/"; an empty path stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(TDM::NormalizeFolder(c.Wejscie), c.Wynik) << c.Wejscie.toStdString();
}

TEST(Foldery, LastFolderName)
{
    const struct {
        QString Wejscie, Wynik;
    } cases[] = {
        { "/Lib/Pożarnicze/", "Pożarnicze" },
        { "/Lib/Pożarnicze", "Pożarnicze" },
        { "Biblioteka/", "Biblioteka" },
        { "/", "" },
        { "", "" },
    };
    // The result is the same with or without a trailing slash, and both root and empty give an
    // empty name.
    for (const auto& c : cases)
        EXPECT_EQ(TDM::LastFolderName(c.Wejscie), c.Wynik) << c.Wejscie.toStdString();
}

TEST(Foldery, DeleteFolderFilesUsuwaTylkoPlikiWFolderze)
{
    const QString folder = taktikon::test::dataDir() + "/czysc/";
    // Two files (one hidden) sit at the top level and one sits in a subfolder.
    QDir().mkpath(folder + "pod");
    UtworzPlik(folder + "1.xml");
    UtworzPlik(folder + ".ukryty");
    UtworzPlik(folder + "pod/2.xml");
    TDM::DeleteFolderFiles(folder);
    // QDir::Hidden is included so a dot file that survived would be seen.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFile::exists(folder + "pod/2.xml")) << "subfolders are not touched";
}

TEST(Foldery, DeleteFolderFilesPustejSciezkiNieRuszaBiezacegoFolderu)
{
    const QString folder = taktikon::test::dataDir() + "/biezacy/";
    QDir().mkpath(folder);
    UtworzPlik(folder + "zostaje.txt");
    const QString previous = QDir::currentPath();
    // The test folder is made current so that an empty path wrongly taken as the current folder
    // would delete the file there.
    QDir::setCurrent(folder);
    TDM::DeleteFolderFiles("");
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(folder + "zostaje.txt"));
}

TEST(FolderyDanych, TworzyFolderyWTaktikonDataDir)
{
    const QString base = taktikon::test::dataDir();
    // The "./" segment checks that the variable's value is normalised to base/nowy/a/b/ and that
    // the nested folders get created.
    ZmiennaSrodowiska env("TAKTIKON_DATA_DIR", (base + "/nowy/a/./b").toUtf8());
    const TFolderyDanych folders = TFolderyDanych::Utworz();
    const QString expected = base + "/nowy/a/b/";
    EXPECT_EQ(folders.Dane, expected);
    EXPECT_EQ(folders.UndoRedo, expected + "UndoRedo/");
    EXPECT_EQ(folders.UndoRedo2, expected + "UndoRedo2/");
    EXPECT_EQ(folders.Biblioteka, expected + "Biblioteka/");
    // The settings file lies directly in the data folder.
    EXPECT_EQ(folders.PlikUstawien(), expected + "Taktikon.ini");
    for (const QString& folder : { folders.Dane, folders.UndoRedo, folders.UndoRedo2, folders.Biblioteka })
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

TEST(FolderyDanych, FolderDanychTylkoDlaWlasciciela)
{
    // Also a folder an older version left readable by all.
    const QString base = taktikon::test::dataDir() + "/otwarty";
    ASSERT_TRUE(QDir().mkpath(base));
    // The folder starts readable by group and others, so Utworz must remove those bits on a folder
    // that already exists.
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
    ZmiennaSrodowiska env("TAKTIKON_DATA_DIR", base.toUtf8());
    const TFolderyDanych folders = TFolderyDanych::Utworz();
    // The user bits describe the current user and are masked out, so only owner, group and other
    // bits are compared; only the owner's read, write and execute may remain.
    const QFileDevice::Permissions userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(folders.Dane) & ~userBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(FolderyDanych, BezZmiennejFolderDanychUzytkownika)
{
    const QString home = taktikon::test::dataDir() + "/dom";
    // An empty TAKTIKON_DATA_DIR counts as unset, so the path is built from XDG_DATA_HOME plus a
    // fixed subpath.
    ZmiennaSrodowiska env("TAKTIKON_DATA_DIR", "");
    ZmiennaSrodowiska xdg("XDG_DATA_HOME", home.toUtf8());
    EXPECT_EQ(TFolderyDanych::FolderDanych(), home + "/Kelmar/Taktikon/");
}
