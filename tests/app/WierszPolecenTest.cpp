// The command line: how it is read, and the program's answers to a wrong
// one, to --version and to GNU-style options, run as a whole process
// without a display.
#include "app/WierszPolecen.h"

#include "document/PlikRysunku.h"
#include "document/Rysunek.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace taktikon::test;
using WierszPolecen::TTryb;

TEST(WierszPolecen, TrybyIPlikiOkna)
{
    // The rows show the precedence. After -- every argument is a file, even --help or -, and
    // --help yields Pomoc with no error though --bogus follows. --version wins over --export, and
    // in Eksport mode the files go to Eksport, so Pliki stays empty.
    const struct {
        QStringList Argumenty;
        TTryb Tryb;
        QStringList Pliki;
    } przypadki[] = {
        { {}, TTryb::Okno, {} },
        { { "a.xqx", "b.zqx" }, TTryb::Okno, { "a.xqx", "b.zqx" } },
        // Qt's own options and their values are no files.
        { { "-platform", "xcb", "a.xqx", "-style=fusion", "-reverse" }, TTryb::Okno, { "a.xqx" } },
        { { "--", "--help", "-a.xqx", "-" }, TTryb::Okno, { "--help", "-a.xqx", "-" } },
        { { "a.xqx", "--help", "--bogus" }, TTryb::Pomoc, {} },
        { { "-h" }, TTryb::Pomoc, {} },
        { { "--version", "--export" }, TTryb::Wersja, {} },
        { { "--export", "a.xqx", "a.png" }, TTryb::Eksport, {} },
    };
    for (const auto& p : przypadki) {
        WierszPolecen::TPolecenie polecenie;
        // An empty QString from Czytaj means the line was accepted.
        EXPECT_EQ(WierszPolecen::Czytaj(p.Argumenty, polecenie), QString()) << p.Argumenty.join(' ').toStdString();
        EXPECT_EQ(polecenie.Tryb, p.Tryb) << p.Argumenty.join(' ').toStdString();
        EXPECT_EQ(polecenie.Pliki, p.Pliki) << p.Argumenty.join(' ').toStdString();
    }
}

TEST(WierszPolecen, OpcjeEksportuWObuPostaciach)
{
    WierszPolecen::TPolecenie p;
    // Options may come before or after --export, in either the --opt value or the --opt=value
    // form. The first plain argument is the input and the second the output. A repeated --portrait
    // is accepted, and --password-file takes the next argument even when it starts with '-'.
    ASSERT_EQ(WierszPolecen::Czytaj({ "--width=500", "--export", "--scale", "80", "a.xqx", "--margins=1,2,3,4",
                                      "--portrait", "--portrait", "b.pdf", "--dpi=600", "--password-file", "-h" },
                                    p),
              QString());
    EXPECT_EQ(p.Eksport.Wejscia, QStringList { "a.xqx" });
    EXPECT_EQ(p.Eksport.Wyjscie, "b.pdf");
    EXPECT_EQ(p.Eksport.Szerokosc, 500);
    EXPECT_EQ(p.Eksport.Skala, 80);
    EXPECT_EQ(p.Eksport.Dpi, 600);
    EXPECT_EQ(p.Eksport.Marginesy, (TMarginesy { 1, 2, 3, 4 }));
    EXPECT_EQ(p.Eksport.Orientacja, QPageLayout::Portrait);
    EXPECT_EQ(p.Eksport.PlikHasla, "-h") << "a value may start with '-'";

    // p is reused. The third call expects x/a.PNG rather than a file in out, so the earlier
    // --outdir must not carry over.
    ASSERT_EQ(WierszPolecen::Czytaj({ "--export", "x/a.xqx", "b.v2.zqx", "--format", "pdf", "--outdir", "out" }, p),
              QString());
    // With --outdir, each output is the input's base name up to its last dot plus the format,
    // placed in that folder. So b.v2.zqx gives out/b.v2.pdf, and the x/ folder is dropped.
    EXPECT_EQ(EksportWierszaPolecen::Wyjscia(p.Eksport), QStringList({ "out/a.pdf", "out/b.v2.pdf" }));
    ASSERT_EQ(WierszPolecen::Czytaj({ "--export", "x/a.xqx", "b.xqx", "--format=PNG" }, p), QString());
    // Without --outdir, each output sits beside its input and keeps the format exactly as typed,
    // so PNG stays upper case.
    EXPECT_EQ(EksportWierszaPolecen::Wyjscia(p.Eksport), QStringList({ "x/a.PNG", "b.PNG" }));
}

TEST(WierszPolecen, BledneWierszePolecen)
{
    // With --bogus=1, the message names the option without its value. An empty value after '=' and
    // --scale 49 are both invalid values, while --width with nothing after it is a missing value.
    const struct {
        QStringList Argumenty;
        const char* Blad;
    } przypadki[] = {
        { { "--bogus" }, "nieznana opcja '--bogus'" },
        { { "--bogus=1", "a.xqx" }, "nieznana opcja '--bogus'" },
        { { "-x" }, "nieznana opcja '-x'" },
        { { "--width=500" }, "opcja '--width' działa tylko z '--export'" },
        { { "a.xqx", "--format", "png" }, "opcja '--format' działa tylko z '--export'" },
        { { "--export", "a.xqx", "b.pdf", "--landscape", "--portrait" },
          "opcje '--landscape' i '--portrait' wykluczają się" },
        { { "--export", "a.xqx", "b.pdf", "--landscape=1" }, "opcja '--landscape' nie przyjmuje wartości" },
        { { "--export", "a.xqx", "b.png", "--width" }, "opcja '--width' wymaga wartości" },
        { { "--export", "a.xqx", "b.png", "--width=" }, "niepoprawna wartość opcji --width: ''" },
        { { "--export", "a.xqx", "b.png", "--scale", "49" }, "niepoprawna wartość opcji --scale: '49'" },
        { { "--export", "a.xqx", "b.pdf", "--margins", "1,2,3" }, "niepoprawna wartość opcji --margins" },
        { { "--export", "a.xqx" }, "po '--export' podaj plik rysunku i plik wynikowy" },
        { { "--export", "a.xqx", "b.xqx", "c.xqx" }, "kilka rysunków naraz wymaga opcji '--format'" },
        { { "--export", "a.xqx", "--outdir", "out" }, "opcja '--outdir' wymaga opcji '--format'" },
        { { "--export", "--format", "png" }, "po '--export' podaj rysunki do eksportu" },
        { { "--export", "a.xqx", "--format", "bmp" }, "nieznany format 'bmp'" },
        { { "--export", "a.xqx", "b.bmp" }, "Nieznany format pliku '.bmp'" },
        { { "-platform" }, "opcja '-platform' wymaga wartości" },
    };
    for (const auto& p : przypadki) {
        WierszPolecen::TPolecenie polecenie;
        const QString blad = WierszPolecen::Czytaj(p.Argumenty, polecenie);
        // Only the start of each message is compared, so more text may follow. The message must
        // stay on one line because the program prints it as a single line of standard error.
        EXPECT_TRUE(blad.startsWith(QString::fromUtf8(p.Blad))) << blad.toStdString();
        EXPECT_FALSE(blad.contains(QLatin1Char('\n'))) << blad.toStdString();
    }
}

// The program itself, in a data folder of its own that must stay empty when
// nothing was to start.
class WierszPolecenProgramu : public ::testing::Test {
protected:
    TWynikProgramu uruchom(const QStringList& argumenty) const
    {
        // Runs the built program in dir_ without a display, with TAKTIKON_DATA_DIR set to dane_,
        // so any folder it makes for its data lands there.
        return uruchomBezEkranu(QStringLiteral(TAKTIKON_PROGRAM), argumenty,
                                { QStringLiteral("TAKTIKON_DATA_DIR=") + dane_.path() }, dir_.path());
    }
    // Hidden files are included, so anything the program writes into dir_ shows up.
    QStringList pliki() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    bool nicNieUruchomiono() const
    {
        // An empty folder means the program created nothing in its data folder.
        return QDir(dane_.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QTemporaryDir dane_;
};

TEST_F(WierszPolecenProgramu, WersjaBezEkranu)
{
    const TWynikProgramu w = uruchom({ QStringLiteral("--version") });
    EXPECT_EQ(w.Kod, 0);
    // Standard output must be exactly one line holding the program name and a three-part version.
    // Standard error must be empty and the data folder untouched.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Taktikon \\d+\\.\\d+\\.\\d+\\n$")).match(w.Wyjscie).hasMatch())
        << w.Wyjscie.toStdString();
    EXPECT_EQ(w.Bledy, QString());
    EXPECT_TRUE(nicNieUruchomiono());
}

TEST_F(WierszPolecenProgramu, BledneWierszeJednymWierszemIKodem2)
{
    const QString rysunek = dir_.filePath(QStringLiteral("a.xqx"));
    // A real drawing a.xqx exists, so each failure comes from the options and not from a missing
    // file.
    ASSERT_TRUE(PlikRysunku::Zapisz(rysunek, Rysunek::Nowy(), QString()));
    const QStringList przed = pliki();
    const struct {
        QStringList Argumenty;
        const char* Bledy;
    } przypadki[] = {
        { { "--bogus" }, "taktikon: nieznana opcja '--bogus'; zobacz 'taktikon --help'\n" },
        { { "--bogus=1", "a.xqx" }, "taktikon: nieznana opcja '--bogus'; zobacz 'taktikon --help'\n" },
        { { "a.xqx", "--width=500" },
          "taktikon: opcja '--width' działa tylko z '--export'; zobacz 'taktikon --help'\n" },
        { { "--export", "a.xqx", "a.pdf", "--landscape", "--portrait" },
          "taktikon: opcje '--landscape' i '--portrait' wykluczają się; zobacz 'taktikon --help'\n" },
    };
    // Each wrong line must end with exit code 2 and nothing on standard output. Standard error
    // must hold one line: taktikon:, the message, and a pointer to --help.
    for (const auto& p : przypadki) {
        const TWynikProgramu w = uruchom(p.Argumenty);
        EXPECT_EQ(w.Kod, 2) << p.Argumenty.join(' ').toStdString();
        EXPECT_EQ(w.Bledy, QString::fromUtf8(p.Bledy));
        EXPECT_EQ(w.Wyjscie, QString());
    }
    EXPECT_EQ(pliki(), przed) << "nothing exported";
    EXPECT_TRUE(nicNieUruchomiono()) << "no settings, log or undo folder made";
}

TEST_F(WierszPolecenProgramu, OpcjaZeZnakiemRownosciIKoniecOpcji)
{
    // Files whose names start with '-' follow "--".
    ASSERT_TRUE(PlikRysunku::Zapisz(dir_.filePath(QStringLiteral("-plan.xqx")),
                                    rysunek("<Taktikon LastId=\"2\"><Layer Id=\"1\"><Lines Id=\"2\" "
                                            "Points=\"0;0,100;0,100;50,0;50\" Closed=\"1\" Fill=\"000000FF\"/>"
                                            "</Layer></Taktikon>"),
                                    QString()));
    // --width=500 comes before --, and the drawing is 100 by 50. The expected image keeps that 2:1
    // ratio, so 500 wide gives 250 high.
    const TWynikProgramu w = uruchom({ QStringLiteral("--export"), QStringLiteral("--width=500"), QStringLiteral("--"),
                                       QStringLiteral("-plan.xqx"), QStringLiteral("-plan.png") });
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(QImage(dir_.filePath(QStringLiteral("-plan.png"))).size(), QSize(500, 250));
}

} // namespace
