/*
 * Tests TIniFile against real files in the test data directory. SciezkaTestowa gives each test a
 * fresh path with no file at it, Zapisz writes raw bytes, and Odczytaj reads back the raw file, or
 * nothing if it cannot be opened. The checks cover values that round-trip across instances, writes
 * that reach disk at once except inside a TZapisZbiorczy batch, and names that match without
 * regard to case. They also cover how existing layout is kept, strict number parsing,
 * locale-dependent decimals, and failed writes.
 */
#include "shared/IniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

QString SciezkaTestowa(const QString& name)
{
    const QString path = taktikon::test::dataDir() + u'/' + name;
    // Deleting any leftover file makes each test independent of earlier runs.
    QFile::remove(path);
    return path;
}

void Zapisz(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // ASSERT in a void helper only returns from the helper, so the calling test goes on even after
    // a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray Odczytaj(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(IniFile, BrakPlikuDajeWartosciDomyslne)
{
    const TIniFile ini(SciezkaTestowa("brak.ini"));
    EXPECT_EQ(ini.ReadString("A", "B", "dom"), "dom");
    EXPECT_EQ(ini.ReadInteger("A", "B", 7), 7);
    EXPECT_TRUE(ini.ReadBool("A", "B", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("A", "B", 2.5), 2.5);
    EXPECT_FALSE(ini.SectionExists("A"));
    // Reads alone must never create the file.
    EXPECT_FALSE(QFile::exists(ini.FileName())) << "reading alone must not create the file";
}

TEST(IniFile, ZapisIOdczytWszystkichRodzajow)
{
    const QString path = SciezkaTestowa("rundy.ini");
    {
        TIniFile ini(path);
        ini.WriteString("TForm_1QX", "Tekst", "Zażółć gęślą jaźń ✓");
        ini.WriteInteger("TForm_1QX", "Liczba", -42);
        ini.WriteBool("TForm_1QX", "Tak", true);
        ini.WriteBool("TForm_1QX", "Nie", false);
        ini.WriteFloat("Siatka", "OdstepX", 12.75);
        ini.WriteString("Taktikon", "Pusty", "");
    }
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("TForm_1QX", "Tekst", ""), "Zażółć gęślą jaźń ✓");
    EXPECT_EQ(ini.ReadInteger("TForm_1QX", "Liczba", 0), -42);
    EXPECT_TRUE(ini.ReadBool("TForm_1QX", "Tak", false));
    EXPECT_FALSE(ini.ReadBool("TForm_1QX", "Nie", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Siatka", "OdstepX", 0), 12.75);
    EXPECT_EQ(ini.ReadString("Taktikon", "Pusty", "dom"), "") << "a present empty value is not the default";
    const QByteArray text = Odczytaj(path);
    // Bools are stored as 1 and 0, lines end in a bare LF, and the first section written comes
    // first in the file.
    EXPECT_TRUE(text.contains("Tak=1\n"));
    EXPECT_TRUE(text.contains("Nie=0\n"));
    EXPECT_TRUE(text.startsWith("[TForm_1QX]\n"));
}

TEST(IniFile, NazwySekcjiIKluczyBezWzgleduNaWielkoscLiter)
{
    const QString path = SciezkaTestowa("wielkosc.ini");
    // Spaces around '=' and after the value are trimmed on read, so " 7 " gives 7.
    Zapisz(path, "[Siatka]\nOdstepX = 7 \n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("siatka", "ODSTEPX", 0), 7);
    ini.WriteInteger("SIATKA", "odstepx", 8);
    // Writing to an existing key rewrites its line as Key=Value with no spaces. The section and
    // key keep their original case.
    EXPECT_EQ(Odczytaj(path), "[Siatka]\nOdstepX=8\n") << "an existing key keeps its name and place";
}

TEST(IniFile, ZapisZachowujeKomentarzeIKolejnosc)
{
    const QString path = SciezkaTestowa("komentarze.ini");
    // The input has CRLF line ends and three bytes before the comment. The expected output uses LF
    // and drops those bytes. Z goes after X inside [A], before the blank line, and the new section
    // [C] is added at the end after a blank line.
    Zapisz(path, "\xEF\xBB\xBF; ustawienia\r\n[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
    TIniFile ini(path);
    ini.WriteInteger("A", "Z", 3);
    ini.WriteInteger("C", "W", 4);
    EXPECT_EQ(Odczytaj(path), "; ustawienia\n[A]\nX=1\nZ=3\n\n[B]\nY=2\n\n[C]\nW=4\n");
}

TEST(IniFile, WartosciBezCudzyslowowITypow)
{
    const QString path = SciezkaTestowa("surowe.ini");
    // Values come back raw: quotes stay, commas and semicolons do not make lists, @Variant is not
    // interpreted, and only the first '=' splits key from value.
    Zapisz(path, "[S]\nA=\"z cudzysłowem\"\nB=a,b;c\nC=@Variant(x)\nD=1=2\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "A", ""), "\"z cudzysłowem\"");
    EXPECT_EQ(ini.ReadString("S", "B", ""), "a,b;c");
    EXPECT_EQ(ini.ReadString("S", "C", ""), "@Variant(x)");
    EXPECT_EQ(ini.ReadString("S", "D", ""), "1=2");
}

TEST(IniFile, ZleLiczbyDajaWartoscDomyslna)
{
    const QString path = SciezkaTestowa("liczby.ini");
    // "12x" is rejected whole rather than read as 12. A 0x prefix reads as hex (0x1F = 31), and so
    // does $ ($10 = 16). An empty value G gives the default.
    Zapisz(path, "[S]\nA=abc\nB=12x\nC=0x1F\nD=$10\nE=2\nF=tak\nG=\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "A", 5), 5);
    EXPECT_EQ(ini.ReadInteger("S", "B", 5), 5);
    EXPECT_EQ(ini.ReadInteger("S", "C", 0), 31);
    EXPECT_EQ(ini.ReadInteger("S", "D", 0), 16);
    EXPECT_TRUE(ini.ReadBool("S", "E", false)) << "any integer but 0 is true";
    EXPECT_FALSE(ini.ReadBool("S", "F", false));
    EXPECT_TRUE(ini.ReadBool("S", "G", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "A", 1.5), 1.5);
}

TEST(IniFile, LiczbyRzeczywisteWFormacieRegionalnym)
{
    // The Polish locale uses a decimal comma. WriteFloat writes 1234,5 in that form with no group
    // separator, and ReadFloat then accepts both comma and dot.
    const taktikon::test::ScopedLocale polish(QLocale(QLocale::Polish, QLocale::Poland));
    const QString path = SciezkaTestowa("regionalne.ini");
    {
        TIniFile ini(path);
        ini.WriteFloat("Siatka", "OdstepX", 1234.5);
    }
    EXPECT_TRUE(Odczytaj(path).contains("OdstepX=1234,5\n")) << Odczytaj(path).constData();
    Zapisz(path, "[Siatka]\nA=2,25\nB=2.25\n");
    const TIniFile ini(path);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Siatka", "A", 0), 2.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Siatka", "B", 0), 2.25) << "a file written with a dot still reads";
}

TEST(IniFile, ZnakNowejLiniiNieTworzyNowegoKlucza)
{
    const QString path = SciezkaTestowa("linie.ini");
    {
        TIniFile ini(path);
        // The line breaks in the value are written as single spaces, CRLF included, so the text
        // after them cannot become a key of its own.
        ini.WriteString("Taktikon", "OstatniPlik", "a\nAutoPlik=0\r\nb");
    }
    const TIniFile ini(path);
    EXPECT_FALSE(ini.ValueExists("Taktikon", "AutoPlik"));
    EXPECT_EQ(ini.ReadString("Taktikon", "OstatniPlik", ""), "a AutoPlik=0 b");
}

TEST(IniFile, ZapisZbiorczyZapisujeRazNaKoncu)
{
    const QString path = SciezkaTestowa("zbiorczy.ini");
    TIniFile ini(path);
    {
        // While the batch object lives, writes are held in memory. Zakoncz writes the file once
        // and returns true on success.
        TIniFile::TZapisZbiorczy batch(ini);
        ini.WriteInteger("S", "A", 1);
        EXPECT_FALSE(QFile::exists(path)) << "writes wait for the end of the batch";
        ini.WriteInteger("S", "B", 2);
        EXPECT_TRUE(batch.Zakoncz());
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_EQ(Odczytaj(path), "[S]\nA=1\nB=2\n");
    // Only one file matches the name, so the batch leaves no other file beside it.
    EXPECT_EQ(QDir(taktikon::test::dataDir()).entryList({ "zbiorczy.ini*" }, QDir::Files).size(), 1)
        << "no temporary file is left behind";
}

TEST(IniFile, NieudanyZapisZwracaFalse)
{
    // The parent folders do not exist, so the write fails and returns false. The value is still
    // read back from memory.
    TIniFile ini(taktikon::test::dataDir() + "/nie/ma/takiego/folderu/x.ini");
    EXPECT_FALSE(ini.WriteInteger("S", "A", 1));
    EXPECT_EQ(ini.ReadInteger("S", "A", 0), 1) << "the value stays in memory";
}
