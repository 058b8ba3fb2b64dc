// The command-line export as a whole process, without a display, checked
// with the PDF tools of poppler and qpdf where they are installed.
#include "document/PlikRysunku.h"
#include "output/EksportWierszaPolecen.h"
#include "output/PomocWyjscia.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace taktikon::test;

using TWynik = TWynikProgramu;

// Each test gets a new temporary folder holding rys.xqx, saved in SetUp from a 200 × 100
// rectangle, and runs the program as a separate process with no display.
class EksportWierszaPolecenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rysunek_ = dir_.filePath(QStringLiteral("rys.xqx"));
        // A fatal failure here stops the test before its body runs.
        ASSERT_TRUE(PlikRysunku::Zapisz(rysunek_, prostokat(200, 100, 10, 10), QString()));
    }

    // Runs any program, the external PDF tools included, and returns its exit code and its
    // standard output and error as text.
    static TWynik uruchom(const QString& program, const QStringList& argumenty)
    {
        return uruchomBezEkranu(program, argumenty);
    }
    TWynik eksport(const QStringList& argumenty) const
    {
        // TAKTIKON_PROGRAM names the program under test; every export call begins its arguments
        // with --export.
        return uruchom(QStringLiteral(TAKTIKON_PROGRAM), QStringList { QStringLiteral("--export") } + argumenty);
    }
    // Looks an external tool up on the search path; when it is missing, an empty path comes back
    // and a skip line is printed, and the caller leaves that check out while the test still
    // passes.
    static QString narzedzie(const char* nazwa)
    {
        const QString sciezka = QStandardPaths::findExecutable(QString::fromLatin1(nazwa));
        if (sciezka.isEmpty())
            std::cout << "[  SKIPPED ] " << nazwa << " is not installed\n";
        return sciezka;
    }
    QString plik(const QString& nazwa) const { return dir_.filePath(nazwa); }
    // Hidden files are listed too, so a temporary file left behind by a failed export would show
    // up.
    QStringList pliki() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
    QString rysunek_;
};

TEST_F(EksportWierszaPolecenTest, PngZProbkaPikseli)
{
    // With --width 400 the height follows the 2:1 drawing as 200; at scale 100 the drawing reaches
    // the edges, so pixels two in from opposite corners are black.
    const TWynik w = eksport({ rysunek_, plik(QStringLiteral("o.png")), QStringLiteral("--width"),
                               QStringLiteral("400"), QStringLiteral("--scale"), QStringLiteral("100") });
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QImage obraz(plik(QStringLiteral("o.png")));
    ASSERT_EQ(obraz.size(), QSize(400, 200));
    EXPECT_TRUE(czarny(obraz.pixel(2, 2)));
    EXPECT_TRUE(czarny(obraz.pixel(397, 197)));
}

TEST_F(EksportWierszaPolecenTest, JpegIDomyslnaSzerokosc)
{
    // No --width gives the default 1000 wide; the extension is upper case, so the reader is told
    // the format explicitly.
    const TWynik w = eksport({ rysunek_, plik(QStringLiteral("o.JPG")) });
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QImage obraz(plik(QStringLiteral("o.JPG")), "JPEG");
    EXPECT_EQ(obraz.size(), QSize(1000, 500));
    // Default scale 95: a white border around the drawing.
    EXPECT_TRUE(bialy(obraz.pixel(3, 3)));
    EXPECT_TRUE(czarny(obraz.pixel(500, 250)));
}

TEST_F(EksportWierszaPolecenTest, PdfSprawdzonyNarzedziami)
{
    // A portrait page with margins of 20 on each side; the output must start with the PDF header.
    const TWynik w = eksport({ rysunek_, plik(QStringLiteral("o.pdf")), QStringLiteral("--portrait"),
                               QStringLiteral("--margins"), QStringLiteral("20,20,20,20") });
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_TRUE(tresc(plik(QStringLiteral("o.pdf"))).startsWith("%PDF-"));

    // Each tool check runs only when that tool is found.
    if (const QString pdfinfo = narzedzie("pdfinfo"); !pdfinfo.isEmpty()) {
        const TWynik info = uruchom(pdfinfo, { plik(QStringLiteral("o.pdf")) });
        ASSERT_EQ(info.Kod, 0) << info.Bledy.toStdString();
        // pdfinfo must report exactly one page of 595 × 841 points.
        EXPECT_TRUE(info.Wyjscie.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        EXPECT_TRUE(info.Wyjscie.contains(QStringLiteral("595 x 841 pts"))) << info.Wyjscie.toStdString();
    }
    if (const QString qpdf = narzedzie("qpdf"); !qpdf.isEmpty()) {
        const TWynik check = uruchom(qpdf, { QStringLiteral("--check"), plik(QStringLiteral("o.pdf")) });
        // qpdf --check exits 0 only when it finds the file's structure sound.
        EXPECT_EQ(check.Kod, 0) << check.Wyjscie.toStdString();
    }
    if (const QString pdftoppm = narzedzie("pdftoppm"); !pdftoppm.isEmpty()) {
        // 72 dpi: one pixel per point. The 200 x 100 drawing fills the
        // content width 483 and is centred in the 729 high content.
        const TWynik ppm = uruchom(pdftoppm, { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), plik(QStringLiteral("o.pdf")),
                                               plik(QStringLiteral("strona")) });
        ASSERT_EQ(ppm.Kod, 0) << ppm.Bledy.toStdString();
        // With -singlefile pdftoppm appends ".png" to the given base name.
        const QImage strona(plik(QStringLiteral("strona.png")));
        ASSERT_EQ(strona.size(), QSize(595, 841));
        // 200 × 100 scaled to the content width 483 is 241.5 high, taken as 241; (729 − 241) / 2 =
        // 244 below the content's top edge at 56 gives 300.
        const int gora = 56 + (729 - 241) / 2;
        // Black at the page centre and a few points inside two opposite corners of the drawing,
        // which spans x 56..539 and y 300..541.
        EXPECT_TRUE(czarny(strona.pixel(297, 420)));
        EXPECT_TRUE(czarny(strona.pixel(60, gora + 4)));
        EXPECT_TRUE(czarny(strona.pixel(534, gora + 236)));
        // White a few points outside the left, right, top and bottom edges of the drawing.
        for (const QPoint p : { QPoint(52, 420), QPoint(543, 420), QPoint(297, gora - 4), QPoint(297, gora + 245) })
            EXPECT_TRUE(bialy(strona.pixel(p))) << p.x() << "," << p.y();
    }
}

TEST_F(EksportWierszaPolecenTest, SvgWektorowy)
{
    // The SVG must keep vector paths: at least one path element and no embedded image.
    const TWynik w = eksport({ rysunek_, plik(QStringLiteral("o.svg")), QStringLiteral("--width"),
                               QStringLiteral("300") });
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QByteArray svg = tresc(plik(QStringLiteral("o.svg")));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("<path"));
    EXPECT_FALSE(svg.contains("<image")) << "vector, not a raster";
}

TEST_F(EksportWierszaPolecenTest, ZaszyfrowanyZPlikiemHasla)
{
    const QString zqx = plik(QStringLiteral("tajny.zqx"));
    // The password has non-ASCII letters and a space; the good file adds a trailing newline, which
    // the export must not take as part of the password, and the bad file holds a near spelling.
    ASSERT_TRUE(PlikRysunku::Zapisz(zqx, prostokat(50, 50), QStringLiteral("Żółw 1")));
    zapisz(plik(QStringLiteral("dobre.txt")), "Żółw 1\n");
    zapisz(plik(QStringLiteral("zle.txt")), "zolw\n");

    const TWynik dobre = eksport({ zqx, plik(QStringLiteral("t.png")), QStringLiteral("--password-file"),
                                   plik(QStringLiteral("dobre.txt")) });
    EXPECT_EQ(dobre.Kod, 0) << dobre.Bledy.toStdString();

    const TWynik zle = eksport({ zqx, plik(QStringLiteral("z.png")), QStringLiteral("--password-file"),
                                 plik(QStringLiteral("zle.txt")) });
    // A wrong password gives a nonzero exit, the Polish message and no output file.
    EXPECT_NE(zle.Kod, 0);
    EXPECT_TRUE(zle.Bledy.contains(QStringLiteral("Błędne hasło"))) << zle.Bledy.toStdString();
    EXPECT_FALSE(QFile::exists(plik(QStringLiteral("z.png"))));

    // An encrypted drawing with no password file fails, and the message names the option to use.
    const TWynik bez = eksport({ zqx, plik(QStringLiteral("b.png")) });
    EXPECT_NE(bez.Kod, 0);
    EXPECT_TRUE(bez.Bledy.contains(QStringLiteral("--password-file")));
}

TEST_F(EksportWierszaPolecenTest, BledyDajaNiezerowyKodINicNiePisza)
{
    zapisz(plik(QStringLiteral("plik")), "x");
    zapisz(plik(QStringLiteral("stary.pdf")), "stary");
    // The listing is taken after the two setup files, so the final comparison shows that no case
    // added or removed a file.
    const QStringList przed = pliki();
    // Cases cover a missing drawing, an unknown extension, a device that is no regular file, an
    // output path under a regular file for each format, a zero width, margins leaving no room over
    // an existing PDF, and a DPI of 450, which the option refuses.
    struct {
        QStringList argumenty;
        const char* komunikat;
    } const przypadki[] = {
        { { plik(QStringLiteral("brak.xqx")), plik(QStringLiteral("o.png")) }, "Nie można otworzyć pliku" },
        { { rysunek_, plik(QStringLiteral("o.bmp")) }, "Nieznany format pliku '.bmp'" },
        // An endless device is refused before a byte is read.
        { { QStringLiteral("/dev/zero"), plik(QStringLiteral("o.png")) }, "to nie jest zwykły plik" },
        { { rysunek_, plik(QStringLiteral("plik/o.png")) }, "Nie można zapisać pliku" },
        { { rysunek_, plik(QStringLiteral("plik/o.pdf")) }, "Nie można zapisać pliku" },
        { { rysunek_, plik(QStringLiteral("plik/o.svg")) }, "Nie można zapisać pliku" },
        { { rysunek_, plik(QStringLiteral("o.png")), QStringLiteral("--width"), QStringLiteral("0") },
          "niepoprawna wartość opcji --width" },
        { { rysunek_, plik(QStringLiteral("stary.pdf")), QStringLiteral("--margins"), QStringLiteral("200,200,200,200") },
          "Marginesy" },
        { { rysunek_, plik(QStringLiteral("o.pdf")), QStringLiteral("--dpi"), QStringLiteral("450") },
          "niepoprawna wartość opcji --dpi" },
    };
    // Each case must exit nonzero with its message fragment on standard error.
    for (const auto& p : przypadki) {
        const TWynik w = eksport(p.argumenty);
        EXPECT_NE(w.Kod, 0) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(w.Bledy.contains(QString::fromUtf8(p.komunikat))) << w.Bledy.toStdString();
    }
    EXPECT_EQ(pliki(), przed) << "nothing written, nothing left behind";
    // The margins case aimed at stary.pdf, which must keep its old content.
    EXPECT_EQ(tresc(plik(QStringLiteral("stary.pdf"))), QByteArray("stary"));
}

namespace {

// Four bytes, most significant first, as PNG stores lengths and sizes: 20000 = 0x4E20 becomes 00
// 00 4E 20.
QByteArray bajty32(quint32 v)
{
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b += char((v >> shift) & 0xFF);
    return b;
}

// One PNG chunk: length, type, data, CRC-32 of type and data.
QByteArray fragmentPng(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    // Bitwise CRC-32 over type and data: the register starts at all ones, and for each bit it
    // shifts right and XORs the reflected polynomial when the dropped bit was 1; 0 - (crc & 1) is
    // all ones or zero, so it masks the polynomial in or out.
    quint32 crc = 0xFFFFFFFF;
    for (const char c : body) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    // The stored length covers the data alone, and the final CRC is the complement of the
    // register.
    return bajty32(quint32(data.size())) + body + bajty32(~crc);
}

// A PNG whose header claims width x height pixels, with no picture data.
QByteArray naglowekPng(quint32 width, quint32 height)
{
    // The 8-byte signature, a header chunk claiming the given size, a one-byte image-data chunk
    // and an empty end chunk.
    return QByteArray("\x89PNG\r\n\x1A\n", 8)
        + fragmentPng("IHDR", bajty32(width) + bajty32(height) + QByteArray("\x08\x06\x00\x00\x00", 5))
        + fragmentPng("IDAT", "x") + fragmentPng("IEND", {});
}

} // namespace

// A map the drawing shows but whose picture is refused: no picture without
// it passes for a finished export.
TEST_F(EksportWierszaPolecenTest, OdrzuconaMapaToBladINicNiePisze)
{
    // Picture bytes and the message each must give: bytes that are no picture, and a header
    // claiming 20000 × 20000 pixels, whose message goes on after the colon with a reason.
    const struct {
        QByteArray picture;
        const char* reason;
    } cases[] = {
        { "to nie obraz", "Nie można odczytać obrazu mapy tła; nic nie zapisano." },
        { naglowekPng(20000, 20000), "Nie można odczytać obrazu mapy tła: " },
    };
    for (const auto& c : cases) {
        const QString drawing = plik(QStringLiteral("mapa.xqx"));
        // The picture goes base64-encoded into CDATA inside a visible Map element, beside one
        // empty layer.
        zapisz(drawing, "<Taktikon LastId=\"1\"><Map Visible=\"1\" Opacity=\"128\"><![CDATA["
                            + c.picture.toBase64() + "]]></Map><Layer Id=\"1\"/></Taktikon>");
        const TWynik w = eksport({ drawing, plik(QStringLiteral("m.png")) });
        // The exit code must be exactly 1, and no output file may exist.
        EXPECT_EQ(w.Kod, 1) << c.reason;
        EXPECT_TRUE(w.Bledy.contains(QString::fromUtf8(c.reason))) << w.Bledy.toStdString();
        EXPECT_FALSE(QFile::exists(plik(QStringLiteral("m.png"))));
    }
    // Hidden, the same map does not matter.
    zapisz(plik(QStringLiteral("ukryta.xqx")),
           "<Taktikon LastId=\"1\"><Map Visible=\"0\" Opacity=\"128\"><![CDATA[dG8gbmllIG9icmF6]]></Map>"
           "<Layer Id=\"1\"/></Taktikon>");
    EXPECT_EQ(eksport({ plik(QStringLiteral("ukryta.xqx")), plik(QStringLiteral("m.png")) }).Kod, 0);
}

TEST_F(EksportWierszaPolecenTest, PomocWymieniaOpcje)
{
    // --help must exit 0 and name each listed option on standard output.
    const TWynik w = uruchom(QStringLiteral(TAKTIKON_PROGRAM), { QStringLiteral("--help") });
    EXPECT_EQ(w.Kod, 0);
    for (const char* opcja : { "--export", "--width", "--scale", "--dpi", "--margins", "--landscape", "--portrait",
                               "--password-file", "--format", "--outdir", "--version" })
        EXPECT_TRUE(w.Wyjscie.contains(QString::fromLatin1(opcja))) << opcja;
}

TEST_F(EksportWierszaPolecenTest, KilkaRysunkowJedenZlyNieZatrzymujeInnych)
{
    const QString b = plik(QStringLiteral("b.xqx"));
    ASSERT_TRUE(PlikRysunku::Zapisz(b, prostokat(100, 100), QString()));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("wyniki")));
    const QString brak = plik(QStringLiteral("brak.xqx"));
    // Three drawings, the middle one missing, all written to one folder; --format=png here and
    // --format svg below show both option forms.
    const TWynik w = eksport({ rysunek_, brak, b, QStringLiteral("--outdir"), plik(QStringLiteral("wyniki")),
                               QStringLiteral("--format=png"), QStringLiteral("--width"), QStringLiteral("300") });
    // One failure makes the exit code 1, while the other two drawings are still written.
    EXPECT_EQ(w.Kod, 1);
    EXPECT_EQ(w.Bledy.count(QLatin1Char('\n')), 1) << "one line for the one failure: " << w.Bledy.toStdString();
    // The single error line names the program and the failing drawing's path before the reason.
    EXPECT_TRUE(w.Bledy.startsWith(QStringLiteral("taktikon: ") + brak + QStringLiteral(": ")))
        << w.Bledy.toStdString();
    // Output names take the drawing's base name with the format's extension; width 300 gives 300 ×
    // 150 and 300 × 300.
    EXPECT_EQ(QImage(plik(QStringLiteral("wyniki/rys.png"))).size(), QSize(300, 150));
    EXPECT_EQ(QImage(plik(QStringLiteral("wyniki/b.png"))).size(), QSize(300, 300));
    EXPECT_EQ(QDir(plik(QStringLiteral("wyniki"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({ QStringLiteral("b.png"), QStringLiteral("rys.png") }));

    // Beside each drawing when no folder is named; two drawings of one name
    // never write one file twice.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("inny")));
    const QString drugiRys = plik(QStringLiteral("inny/rys.xqx"));
    ASSERT_TRUE(PlikRysunku::Zapisz(drugiRys, prostokat(100, 100), QString()));
    // Without --outdir each output lands beside its drawing, so the two rys.xqx give two rys.svg
    // in different folders.
    const TWynik obok = eksport({ rysunek_, drugiRys, QStringLiteral("--format"), QStringLiteral("svg") });
    EXPECT_EQ(obok.Kod, 0) << obok.Bledy.toStdString();
    EXPECT_TRUE(QFile::exists(plik(QStringLiteral("rys.svg"))));
    EXPECT_TRUE(QFile::exists(plik(QStringLiteral("inny/rys.svg"))));
    // Both drawings map to wyniki/rys.png; the second is refused and named in the error.
    const TWynik dwaRazy = eksport({ rysunek_, drugiRys, QStringLiteral("--format"), QStringLiteral("png"),
                                     QStringLiteral("--outdir"), plik(QStringLiteral("wyniki")) });
    EXPECT_EQ(dwaRazy.Kod, 1);
    EXPECT_TRUE(dwaRazy.Bledy.startsWith(QStringLiteral("taktikon: ") + drugiRys)) << dwaRazy.Bledy.toStdString();
    // No --width this time, so the first drawing's 1000 × 500 picture replaced the earlier 300 ×
    // 150 one, and the second did not overwrite it.
    EXPECT_EQ(QImage(plik(QStringLiteral("wyniki/rys.png"))).size(), QSize(1000, 500)) << "the first drawing's";
}

// Under LANG=C the C library and Qt speak English; the program's messages
// stay Polish, by kind of fault, one line each.
TEST_F(EksportWierszaPolecenTest, BledyPlikowPoPolskuPrzyLangC)
{
    // The XML is cut off inside a tag.
    zapisz(plik(QStringLiteral("urwany.xqx")), "<?xml version=\"1.0\"?>\n<Taktikon LastId=\"1\">\n<Layer");
    // A folder whose name looks like a drawing file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.xqx")));
    const QString zqx = plik(QStringLiteral("tajny.zqx"));
    ASSERT_TRUE(PlikRysunku::Zapisz(zqx, prostokat(50, 50), QStringLiteral("haslo")));
    // Each case holds the arguments, the Polish fragment expected and English text that must not
    // appear.
    struct {
        QStringList argumenty;
        const char* polski;
        const char* angielski;
    } const przypadki[] = {
        { { plik(QStringLiteral("brak.xqx")), plik(QStringLiteral("o.png")) }, "nie ma takiego pliku",
          "No such file" },
        { { plik(QStringLiteral("folder.xqx")), plik(QStringLiteral("o.png")) }, "to jest folder", "directory" },
        { { rysunek_, plik(QStringLiteral("nie/ma/o.png")) }, "nie istnieje", "No such file" },
        { { plik(QStringLiteral("urwany.xqx")), plik(QStringLiteral("o.png")) }, "Niepoprawny XML",
          "Premature end of document" },
        { { zqx, plik(QStringLiteral("o.png")), QStringLiteral("--password-file"), plik(QStringLiteral("brak.txt")) },
          "pliku hasła", "No such file" },
    };
    for (const auto& p : przypadki) {
        // The extra entries run the program with a C locale and an empty LANGUAGE.
        const TWynik w = uruchomBezEkranu(QStringLiteral(TAKTIKON_PROGRAM),
                                          QStringList { QStringLiteral("--export") } + p.argumenty,
                                          { QStringLiteral("LANG=C"), QStringLiteral("LC_ALL=C"),
                                            QStringLiteral("LANGUAGE=") });
        EXPECT_EQ(w.Kod, 1) << p.polski;
        EXPECT_TRUE(w.Bledy.contains(QString::fromUtf8(p.polski))) << w.Bledy.toStdString();
        EXPECT_FALSE(w.Bledy.contains(QString::fromUtf8(p.angielski))) << w.Bledy.toStdString();
        // Exactly one newline: a single-line message for each failure.
        EXPECT_EQ(w.Bledy.count(QLatin1Char('\n')), 1) << w.Bledy.toStdString();
    }
    // None of the cases created the output file.
    EXPECT_FALSE(QFile::exists(plik(QStringLiteral("o.png"))));
}

} // namespace
