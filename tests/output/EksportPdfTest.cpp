/*
 * Tests the PDF export: a one-page file with the drawing embedded as a raster, errors raised by
 * the PDF library reported through the list of library messages, a full disk reported in the
 * program's own words, margins that leave no room, and an unwritable folder. Most failing cases
 * write an older file of the same name first and check that it keeps its content and that no
 * temporary file stays beside it. A fixture supplies a temporary folder, a 200 × 100 rectangle
 * drawing and page parameters.
 */
#include "output/BledyPdf.h"
#include "output/EksportObrazu.h"
#include "output/EksportPdf.h"
#include "output/PomocWyjscia.h"
#include "support/LimitRozmiaruPliku.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace taktikon::test;

class EksportPdfTest : public ::testing::Test {
protected:
    // Parameters for a page of the given size in points, 595 × 841 by default, with default
    // margins; the other fields keep TParametryPdf's defaults.
    TParametryPdf parametry(QSize strona = QSize(595, 841)) const
    {
        TParametryPdf p;
        p.Geometria = GeometriaStrony::DlaPdf(strona, TMarginesy {});
        return p;
    }
    QString plik(const QString& nazwa) const { return dir_.filePath(nazwa); }

    QTemporaryDir dir_;
    QDomDocument rysunek_ = prostokat(200, 100);
};

TEST_F(EksportPdfTest, DpiZIndeksu)
{
    // Index 0 selects 300 dpi and index 1 selects 600.
    EXPECT_EQ(EksportPdf::DpiZIndeksu(0), 300);
    EXPECT_EQ(EksportPdf::DpiZIndeksu(1), 600);
}

TEST_F(EksportPdfTest, ZapisujeJednaStroneZRastremBezPlikuObrazu)
{
    QString blad;
    QStringList bledy;
    // The last argument collects messages of the PDF library; it must stay empty on success.
    ASSERT_TRUE(EksportPdf::Eksportuj(rysunek_.documentElement(), EksportObrazu::Obszar(rysunek_.documentElement()), plik(QStringLiteral("a.pdf")), parametry(), &blad,
                                      &bledy))
        << blad.toStdString();
    EXPECT_TRUE(bledy.isEmpty());
    EXPECT_TRUE(tresc(plik(QStringLiteral("a.pdf"))).startsWith("%PDF-"));
    // The raster of the 483-point-wide picture at 300 dpi, in the PDF only.
    EXPECT_TRUE(tresc(plik(QStringLiteral("a.pdf"))).contains("/Width 2012"));
    // Only the PDF remains: the raster lives inside it, and nothing else is left in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("a.pdf") })
        << "no picture and no temporary file left";
}

TEST_F(EksportPdfTest, BladBibliotekiZostawiaStaryPlik)
{
    // A page 2 points wide is refused by the library.
    zapisz(plik(QStringLiteral("a.pdf")), "stary");
    TParametryPdf p = parametry(QSize(595, 841));
    p.Geometria.PageWidth = 2;
    QString blad;
    QStringList bledy;
    EXPECT_FALSE(EksportPdf::Eksportuj(rysunek_.documentElement(), EksportObrazu::Obszar(rysunek_.documentElement()), plik(QStringLiteral("a.pdf")), p, &blad, &bledy));
    ASSERT_FALSE(bledy.isEmpty());
    // 0x1054 is the code BledyPdf describes as an invalid page size; the first message must be
    // exactly its formatted text with detail 0.
    EXPECT_EQ(bledy.first(), BledyPdf::Tekst(0x1054, 0));
    EXPECT_EQ(tresc(plik(QStringLiteral("a.pdf"))), QByteArray("stary"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("a.pdf") })
        << "the old file only";
}

// The disk fills up while the PDF is written (the file-size limit holds for
// root too): said in our words, not as a compression error of the PDF
// library, and the older file stays.
TEST_F(EksportPdfTest, PelnyDyskPodczasZapisuZostawiaStaryPlik)
{
    zapisz(plik(QStringLiteral("a.pdf")), "stary");
    QString blad;
    QStringList bledy;
    bool ok = false;
    {
        // The limit lives in its own block so that it is lifted again before the file is read
        // back.
        const LimitRozmiaruPliku limit(1024);
        ok = EksportPdf::Eksportuj(rysunek_.documentElement(), EksportObrazu::Obszar(rysunek_.documentElement()),
                                   plik(QStringLiteral("a.pdf")), parametry(), &blad, &bledy);
    }
    EXPECT_FALSE(ok);
    // No library messages: the failure comes through blad alone, which names how many bytes were
    // written before the limit stopped the write.
    EXPECT_TRUE(bledy.isEmpty()) << bledy.join(' ').toStdString();
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można zapisać pliku "))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(QStringLiteral("(zapisano 1024 z "))) << blad.toStdString();
    EXPECT_EQ(tresc(plik(QStringLiteral("a.pdf"))), QByteArray("stary"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("a.pdf") });
}

TEST_F(EksportPdfTest, MarginesyBezMiejscaNicNiePisza)
{
    // Left and right margins wider than the page: refused, not a dot of a
    // picture placed off the page.
    TParametryPdf p = parametry();
    // Two margins of 150 leave the content no width; the refusal comes before any file is created,
    // so the folder stays empty.
    p.Geometria = GeometriaStrony::DlaPdf(QSize(595, 841), TMarginesy { 20, 150, 150, 20 });
    QString blad;
    EXPECT_FALSE(EksportPdf::Eksportuj(rysunek_.documentElement(), EksportObrazu::Obszar(rysunek_.documentElement()),
                                       plik(QStringLiteral("a.pdf")), p, &blad));
    EXPECT_EQ(blad, QStringLiteral("Marginesy nie zostawiają miejsca na rysunek."));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(EksportPdfTest, NiezapisywalnyFolder)
{
    zapisz(plik(QStringLiteral("plik")), "x");
    QString blad;
    // A regular file stands where the folder should be; only the start of the message is checked.
    EXPECT_FALSE(EksportPdf::Eksportuj(rysunek_.documentElement(), EksportObrazu::Obszar(rysunek_.documentElement()), plik(QStringLiteral("plik/a.pdf")), parametry(),
                                       &blad));
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można zapisać pliku"))) << blad.toStdString();
}

} // namespace
