/*
 * Tests PlikRysunku, which loads and saves drawings either as plain XML or as scrambled ZQX,
 * chosen by the file extension. Round trips cover text outside Windows-1250, deterministic
 * scrambling and old Windows-1250 files. Failure cases check that a wrong password, unreadable
 * bytes, a blocked folder, a size limit or a killed process leave both the in-memory document and
 * the existing file as they were. The atomic save writes everything before a rename, and the last
 * test checks links, permissions and devices.
 */
#include "DokumentTestowy.h"

#include "document/HistoriaZmian.h"
#include "document/KodowanieTekstu.h"
#include "document/PlikRysunku.h"
#include "document/PlikZQX.h"
#include "document/ZapisAtomowy.h"
#include "support/LimitRozmiaruPliku.h"
#include "support/Potomek.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>


namespace {

// Builds a new drawing with one layer holding the given name. nazwaWarstwy reads that name back,
// so a test can tell which document it is holding after a load.
QDomDocument rysunekZNazwa(const QString& name)
{
    QDomDocument document = Rysunek::Nowy();
    QDomElement layer = document.createElement(Schemat::Layer);
    layer.setAttribute(Schemat::Id, "1");
    layer.setAttribute(Schemat::Name, name);
    document.documentElement().appendChild(layer);
    return document;
}

QString nazwaWarstwy(const QDomDocument& document)
{
    return document.documentElement().firstChildElement(Schemat::Layer).attribute(Schemat::Name);
}

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray zawartosc(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT inside this void helper only returns from the helper, so a failed open does not stop
// the calling test by itself.
void zapiszBajty(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(PlikRysunku, RozszerzenieWybieraRodzaj)
{
    // Only the last extension counts, case-insensitively. "b.zqx.xqx" and a folder named "a.zqx"
    // give plain files, "b.zqxc" is a different extension, and a bare "zqx" has no dot at all.
    const std::pair<const char*, bool> cases[] = {
        { "/a/b.zqx", true },  { "/a/B.ZQX", true },     { "rys.Zqx", true },     { "/a/b.xqx", false },
        { "zqx", false },      { "/a/b.zqx.xqx", false }, { "/a.zqx/b.xqx", false }, { "/a/b.zqxc", false },
    };
    for (const auto& [name, scrambled] : cases)
        EXPECT_EQ(PlikRysunku::JestZaszyfrowany(name), scrambled) << name;
}

TEST(PlikRysunku, ZnakiSpozaWindows1250PrzetrwajaZapisIOdczyt)
{
    const QString name = "Žluťoučký kůň — 東京";
    QTemporaryDir dir;
    // R.ZQX checks that an uppercase extension still scrambles. The CJK characters in the name are
    // outside Windows-1250, so a Windows-1250 writer would lose them.
    for (const char* file : { "/r.zqx", "/R.ZQX", "/r.xqx" }) {
        const QString path = dir.path() + file;
        ASSERT_TRUE(PlikRysunku::Zapisz(path, rysunekZNazwa(name), "tajne"));
        QDomDocument loaded;
        ASSERT_EQ(PlikRysunku::Wczytaj(path, "tajne", loaded), PlikRysunku::TOdczyt::Wczytany) << file;
        EXPECT_EQ(nazwaWarstwy(loaded), name) << file;
    }
    // The scrambled text is UTF-8 under its utf-8 declaration.
    const QByteArray text = PlikZQX::Odszyfruj(zawartosc(dir.path() + "/r.zqx"), "tajne");
    // Checks the declaration in the decoded text as well as the raw UTF-8 bytes of the name.
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_TRUE(text.contains(name.toUtf8()));
}

TEST(PlikRysunku, TenSamRysunekITeSamoHasloDajaTeSamePliki)
{
    QTemporaryDir dir;
    const QDomDocument document = rysunekZNazwa("Warstwa 1");
    // The same document and password must give identical bytes, so the output depends only on
    // those two. Another password must change the bytes, and the layer name must never appear in
    // clear text.
    ASSERT_TRUE(PlikRysunku::Zapisz(dir.path() + "/a.zqx", document, "hasło"));
    ASSERT_TRUE(PlikRysunku::Zapisz(dir.path() + "/b.zqx", document, "hasło"));
    ASSERT_TRUE(PlikRysunku::Zapisz(dir.path() + "/c.zqx", document, "inne"));
    EXPECT_EQ(zawartosc(dir.path() + "/a.zqx"), zawartosc(dir.path() + "/b.zqx"));
    EXPECT_NE(zawartosc(dir.path() + "/a.zqx"), zawartosc(dir.path() + "/c.zqx"));
    EXPECT_FALSE(zawartosc(dir.path() + "/a.zqx").contains("Warstwa"));
}

TEST(PlikRysunku, ZleHasloZostawiaDokument)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/r.zqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, rysunekZNazwa("Zapisana"), "dobre"));
    // current holds a different layer name. After BledneHaslo it must still be "Bieżąca", so a
    // failed load never replaces the caller's document.
    QDomDocument current = rysunekZNazwa("Bieżąca");
    QString blad;
    EXPECT_EQ(PlikRysunku::Wczytaj(path, "złe", current, &blad), PlikRysunku::TOdczyt::BledneHaslo);
    EXPECT_EQ(blad, "Błędne hasło lub uszkodzony plik.");
    EXPECT_EQ(nazwaWarstwy(current), "Bieżąca");
}

TEST(PlikRysunku, StaryPlikWWindows1250SieOtwiera)
{
    // Written the way a Polish Windows machine did: the text in its code
    // page under a utf-8 declaration, the password in the same code page.
    const QString name = "Zażółć gęślą jaźń";
    const QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!--Created by: Taktikon-->\r\n"
                        "<Taktikon LastId=\"1\" ALayer=\"1\"><Guides/><Layer Id=\"1\" Name=\""
        + name + "\"/></Taktikon>\r\n";
    QByteArray text;
    QByteArray password;
    // Encodes both the text and the password in Windows-1250 to reproduce such a file. The check
    // that the bytes are not valid UTF-8 makes sure the loader's non-UTF-8 path is really
    // exercised.
    ASSERT_TRUE(KodowanieTekstu::DoWindows1250(xml, text));
    ASSERT_TRUE(KodowanieTekstu::DoWindows1250("łódź", password));
    ASSERT_FALSE(KodowanieTekstu::JestUtf8(text));

    QTemporaryDir dir;
    // Builds the ZQX bytes by hand: base64 of the text, XOR-ed cyclically with the password bytes.
    zapiszBajty(dir.path() + "/stary.zqx", PlikZQX::XorCyklicznie(text.toBase64(), password));
    zapiszBajty(dir.path() + "/stary.xqx", text);
    for (const char* file : { "/stary.zqx", "/stary.xqx" }) {
        QDomDocument loaded;
        ASSERT_EQ(PlikRysunku::Wczytaj(dir.path() + file, "łódź", loaded), PlikRysunku::TOdczyt::Wczytany) << file;
        EXPECT_EQ(nazwaWarstwy(loaded), name) << file;
    }
}

TEST(PlikRysunku, NieczytelnePlikiToBlad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(PlikRysunku::Zapisz(dir.path() + "/r.zqx", rysunekZNazwa("x"), "h"));
    // A scrambled file renamed to .xqx is read as plain XML and fails to parse.
    QFile::copy(dir.path() + "/r.zqx", dir.path() + "/przemianowany.xqx");
    // An empty .zqx is the only case in the table that expects BledneHaslo rather than Blad.
    zapiszBajty(dir.path() + "/pusty.zqx", {});
    zapiszBajty(dir.path() + "/niedomkniety.xqx", "<?xml version=\"1.0\"?><Taktikon>");
    // A password that reproduces "<?xml" but not the rest fails in the parse.
    zapiszBajty(dir.path() + "/uciety.zqx", PlikZQX::Zaszyfruj("<?xml version=\"1.0\"?><Tak", "h"));
    const std::pair<const char*, PlikRysunku::TOdczyt> cases[] = {
        { "/przemianowany.xqx", PlikRysunku::TOdczyt::Blad },
        { "/brak.xqx", PlikRysunku::TOdczyt::Blad },
        { "/brak.zqx", PlikRysunku::TOdczyt::Blad },
        { "/niedomkniety.xqx", PlikRysunku::TOdczyt::Blad },
        { "/uciety.zqx", PlikRysunku::TOdczyt::Blad },
        { "/pusty.zqx", PlikRysunku::TOdczyt::BledneHaslo },
    };
    // Every case must set a message and keep the document's layer name as "bez zmian".
    for (const auto& [file, expected] : cases) {
        QDomDocument document = rysunekZNazwa("bez zmian");
        QString blad;
        EXPECT_EQ(PlikRysunku::Wczytaj(dir.path() + file, "h", document, &blad), expected) << file;
        EXPECT_FALSE(blad.isEmpty()) << file;
        EXPECT_EQ(nazwaWarstwy(document), "bez zmian") << file;
    }
}

// A folder that even root cannot write into: its path now names a file.
TEST(PlikRysunku, NieudanyZapisDoNiedostepnegoFolderuZglaszaBlad)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/folder";
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/r.xqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, rysunekZNazwa("stara"), {}));
    const QByteArray old = zawartosc(path);
    // Moves the folder aside and puts a regular file under its name, so the save path's parent is
    // a file and no rights can make the write succeed.
    ASSERT_TRUE(QDir().rename(folder, dir.path() + "/odlozony"));
    zapiszBajty(folder, "not a folder");

    QString blad;
    EXPECT_FALSE(PlikRysunku::Zapisz(path, rysunekZNazwa("nowa"), {}, &blad));
    EXPECT_TRUE(blad.startsWith("Nie można zapisać pliku " + path)) << blad.toStdString();

    // Restores the folder so the test can check that the earlier file survived with its old bytes.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(dir.path() + "/odlozony", folder));
    EXPECT_EQ(zawartosc(path), old);
}

// The disk fills up halfway through writing: the file-size limit holds for
// root too, and the write fails after its first bytes.
TEST(PlikRysunku, ZapisPrzerwanyWPolowieZostawiaPoprzedniPlik)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/r.xqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, rysunekZNazwa("stara"), {}));
    const QByteArray old = zawartosc(path);

    // A 5000-character layer name makes the output far larger than the 1024-byte limit set below.
    const QDomDocument bigger = rysunekZNazwa(QString(5000, u'n'));
    QString blad;
    bool saved_ok = false;
    {
        // The limit holds only inside this block, so it is gone before the unlimited save at the
        // end.
        const taktikon::test::LimitRozmiaruPliku limit(1024);
        saved_ok = PlikRysunku::Zapisz(path, bigger, {}, &blad);
    }

    EXPECT_FALSE(saved_ok);
    // The message reports the bytes written against the full length of DoTekstu's output, e.g.
    // 1024 of a size above 5000.
    EXPECT_TRUE(blad.contains(TDM::FormatText("(zapisano 1024 z %d bajtów)", Rysunek::DoTekstu(bigger).size()))) << blad.toStdString();
    EXPECT_EQ(zawartosc(path), old);
    // Only r.xqx may remain, so the partly written temporary file must have been removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{ "r.xqx" });
    // Without the limit the same save goes through.
    EXPECT_TRUE(PlikRysunku::Zapisz(path, bigger, {}));
    EXPECT_GT(zawartosc(path).size(), 5000);
}

TEST(PlikRysunku, PelnyDyskMowiIleZapisano)
{
    // /dev/full opens normally but fails every write for lack of space. Unbuffered makes the
    // failure show on the write call itself, so ZapiszBajty reports 0 of 3000 bytes.
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QString blad;
    EXPECT_FALSE(PlikRysunku::ZapiszBajty(full, QByteArray(3000, 'x'), &blad));
    EXPECT_EQ(blad, "Dysk jest pełny: zapisano 0 z 3000 bajtów.");
}

TEST(PlikRysunku, SamotnySurogatZUtf7OtwieraSieIZapisuje)
{
    // "+2D0-" is UTF-7 for a lone U+D83D, which no XML writer can write.
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-7\"?><Taktikon LastId=\"2\"><Layer Id=\"Layer0\">"
                            "<Text Id=\"Text1\" Text=\"a+2D0-b\"/><Map Id=\"Map2\"><![CDATA[x+2D0-]]></Map>"
                            "</Layer></Taktikon>";
    // After loading, the lone surrogate must have become U+FFFD in both the attribute and the
    // CDATA, which lets the document be written again.
    const QString fffd(QChar(char16_t(0xFFFD)));
    QTemporaryDir dir;
    zapiszBajty(dir.path() + "/s.xqx", text);
    zapiszBajty(dir.path() + "/s.zqx", PlikZQX::Zaszyfruj(text, "h"));
    for (const char* name : { "/s.xqx", "/s.zqx" }) {
        QDomDocument document;
        ASSERT_EQ(PlikRysunku::Wczytaj(dir.path() + name, "h", document), PlikRysunku::TOdczyt::Wczytany) << name;
        const QDomElement layer = document.documentElement().firstChildElement();
        EXPECT_EQ(layer.firstChildElement("Text").attribute("Text"), "a" + fffd + "b");
        EXPECT_EQ(layer.firstChildElement("Map").text(), "x" + fffd);

        // mid(2) strips "/s", so the copies are named zapis.xqx and zapis.zqx.
        const QString saved = dir.path() + "/zapis" + QString(name).mid(2);
        ASSERT_TRUE(PlikRysunku::Zapisz(saved, document, "h")) << name;
        QDomDocument reopened;
        ASSERT_EQ(PlikRysunku::Wczytaj(saved, "h", reopened), PlikRysunku::TOdczyt::Wczytany) << name;
        EXPECT_EQ(Rysunek::DoTekstu(reopened), Rysunek::DoTekstu(document));
        EXPECT_FALSE(Rysunek::DoTekstu(reopened).isEmpty());

        // The repaired document must also pass through the undo history. Two snapshots are taken,
        // then Cofnij restores the first into reopened, which must equal the loaded document.
        THistoriaZmian historia(taktikon::test::dataDir() + "/UndoRedo/");
        ASSERT_TRUE(historia.TakeSnapshot(document));
        ASSERT_TRUE(historia.TakeSnapshot(reopened));
        ASSERT_TRUE(historia.Cofnij(reopened));
        EXPECT_EQ(Rysunek::DoTekstu(reopened), Rysunek::DoTekstu(document));
    }
}

// Killed after writing everything and before the rename, as a crash or a
// power cut ends a program: the old file stays and nothing lies beside it.
TEST(PlikRysunku, ZapisZabityPrzedZmianaNazwyNicNieZostawia)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/r.xqx";
    const QString fresh = dir.path() + "/nowy.xqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, rysunekZNazwa("stara"), {}));
    const QByteArray old = zawartosc(path);
    // Tries both an existing target and a new one.
    for (const QString& target : { path, fresh }) {
        // The hook set by UstawPoZapisie runs after all bytes are written and before the rename,
        // and reports "zapisane" through zglosIZgin. Afterwards the folder must hold only r.xqx
        // with its old bytes, so no temporary file is left and the new target never appears.
        const QByteArray report = taktikon::test::RaportZabitejKopii([&](const taktikon::test::TZglosIZgin& zglosIZgin) {
            ZapisAtomowy::UstawPoZapisie([&] { zglosIZgin("zapisane"); });
            PlikRysunku::ZapiszAtomowo(target, QByteArray(100000, 'n'));
        });
        EXPECT_EQ(report, "zapisane");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "r.xqx" })
            << target.toStdString();
        EXPECT_EQ(zawartosc(path), old);
    }
}

TEST(PlikRysunku, ZapisZastepujeCelDowiazaniaIZachowujeUprawnienia)
{
    QTemporaryDir dir;
    const QString real = dir.path() + "/prawdziwy.xqx";
    const QString link = dir.path() + "/dowiazanie.xqx";
    zapiszBajty(real, "stary");
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Saving through a symbolic link must replace the real file's content and keep the link as a
    // link.
    ASSERT_TRUE(QFile::link(real, link));
    QString blad;
    ASSERT_TRUE(PlikRysunku::ZapiszAtomowo(link, "nowy", &blad)) << blad.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(zawartosc(real), "nowy");
    // The User bits are masked out, because for the file's own owner they repeat the Owner bits.
    // The rest must equal owner read and write, so the save adds no group or other rights.
    const QFileDevice::Permissions userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(real) & ~userBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Exactly two entries must remain, the real file and the link, with no temporary file left
    // over.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A device is never replaced by a plain file.
    EXPECT_FALSE(PlikRysunku::ZapiszAtomowo("/dev/null", "x", &blad));
    EXPECT_EQ(blad, "Nie można zapisać pliku /dev/null: to nie jest zwykły plik.");
    // /dev/null must still not be a regular file, i.e. the failed save did not replace it.
    EXPECT_FALSE(QFileInfo("/dev/null").isFile());
}
