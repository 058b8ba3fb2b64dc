/*
 * Tests the print and PDF-export dialog TForm_Drukuj through its public accessors. Configure takes
 * a drawing element, a name and an export flag, and from them sets the page orientation, the title
 * and the no-printer notice. Geometry, PDF export, the timer-driven preview and QPrinter output
 * are each checked with A4 numbers: 20 mm margins come to 56 points and leave a 483 x 729 content
 * area. The margin spin boxes switch the action button on and off at once, and settings round-trip
 * through an ini file under the section "TForm_Drukuj".
 */
#include "output/Form_Drukuj.h"
#include "output/PomocWyjscia.h"
#include "shared/FolderyDanych.h"
#include "shared/IniFile.h"
#include "shared/Kodeki.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace taktikon::test;

class Form_DrukujTest : public ::testing::Test {
protected:
    // Declared before okno_, so the Polish locale is in force while the dialog is built and is
    // restored only after the dialog is destroyed; the expected A4 sizes and Polish texts assume
    // it.
    ScopedLocale polski_ { QLocale(QLocale::Polish, QLocale::Poland) };
    TForm_Drukuj okno_;
    // A 3:1 drawing of 300 x 100 units and, below, its 1:3 counterpart, so that each orientation
    // gets chosen.
    QDomDocument szeroki_ = prostokat(300, 100);
    QDomDocument wysoki_ = prostokat(100, 300);
};

TEST_F(Form_DrukujTest, OrientacjaWedlugKsztaltuRysunku)
{
    // The flag set to true gives the PDF title and false the print-preview title; the wide drawing
    // picks landscape and the tall one portrait.
    okno_.Configure(szeroki_.documentElement(), QStringLiteral("rys"), true);
    EXPECT_TRUE(okno_.RBPoziom()->isChecked());
    EXPECT_EQ(okno_.windowTitle(), QStringLiteral("Eksport do PDF"));
    okno_.Configure(wysoki_.documentElement(), QStringLiteral("rys"), false);
    EXPECT_TRUE(okno_.RBPion()->isChecked());
    EXPECT_EQ(okno_.windowTitle(), QStringLiteral("Podgląd Wydruku"));
}

TEST_F(Form_DrukujTest, BezDrukarkiPdfNaPapierzeRegionu)
{
    // The no-printer path can only be seen on a machine without printers, so the test is skipped
    // anywhere else.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed on this machine";
    okno_.Configure(wysoki_.documentElement(), QStringLiteral("rys"), true);
    EXPECT_FALSE(okno_.MaDrukarke());
    EXPECT_FALSE(okno_.BrakDrukarki()->isHidden());
    EXPECT_EQ(okno_.BrakDrukarki()->text(),
              QStringLiteral("Brak zainstalowanej drukarki: strona PDF w domyślnym formacie A4."));
    EXPECT_TRUE(okno_.BtnDrukujEksportuj()->isEnabled());
    const TPageGeometry g = okno_.GeometriaPdf();
    // A4 portrait is 595 x 841 points; 20 mm is 56.69 points, kept as 56 on every side, so the
    // content is 595 - 112 by 841 - 112.
    EXPECT_EQ(QSize(g.PageWidth, g.PageHeight), QSize(595, 841));
    EXPECT_EQ(g.Content, QRect(56, 56, 483, 729));

    // Printing needs a printer: its button is off in print mode.
    okno_.Configure(wysoki_.documentElement(), QStringLiteral("rys"), false);
    EXPECT_FALSE(okno_.BtnDrukujEksportuj()->isEnabled());
    // In print mode the notice loses the sentence about PDF paper.
    EXPECT_EQ(okno_.BrakDrukarki()->text(), QStringLiteral("Brak zainstalowanej drukarki."));
}

TEST_F(Form_DrukujTest, EksportPdfBezObrazuRastraNaDysku)
{
    QTemporaryDir dir;
    okno_.Configure(szeroki_.documentElement(), QStringLiteral("rys"), true);
    // Index 1 of the resolution list is the 600 dpi that the width check below relies on.
    okno_.CBRozdzielczosc()->setCurrentIndex(1);
    const QString pdf = dir.filePath(QStringLiteral("rys.pdf"));
    QString blad;
    ASSERT_TRUE(okno_.EksportujDo(pdf, &blad)) << blad.toStdString();
    EXPECT_TRUE(tresc(pdf).startsWith("%PDF-"));
    // Landscape A4 content 729 x 483 points; the 3:1 drawing is 729 wide,
    // rastered at 600 dpi, a picture that exists only inside the PDF.
    EXPECT_TRUE(tresc(pdf).contains("/Width " + QByteArray::number(729 * 600 / 72)));
    // The 6075-pixel-wide raster (729 x 600 / 72) must leave no PNG in the data folder.
    EXPECT_EQ(QDir(TFolderyDanych::FolderDanych()).entryList({ QStringLiteral("*.png") }, QDir::Files), QStringList());
    // Hidden files are listed too, so any temporary file next to the PDF would fail this check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("rys.pdf") });
}

TEST_F(Form_DrukujTest, PodgladPokazujeRysunekIMarginesy)
{
    okno_.Configure(szeroki_.documentElement(), QStringLiteral("rys"), true);
    okno_.resize(900, 620);
    okno_.show();
    // Showing the dialog starts a 250 ms preview timer; the test stops it and calls GenerujPodglad
    // directly, so no event loop is needed.
    ASSERT_TRUE(okno_.TimerGenerujPodglad()->isActive());
    EXPECT_EQ(okno_.TimerGenerujPodglad()->interval(), 250);
    okno_.TimerGenerujPodglad()->stop();
    okno_.GenerujPodglad();
    const QImage obraz = okno_.Podglad()->pixmap().toImage();
    ASSERT_FALSE(obraz.isNull());
    // Landscape page proportions; the drawing in the middle.
    EXPECT_NEAR(double(obraz.width()) / obraz.height(), 841.0 / 595, 0.02);
    EXPECT_TRUE(czarny(obraz.pixel(obraz.width() / 2, obraz.height() / 2)));
    // The dashed top margin line: some of its pixels are bluish.
    const int y = int(56 * double(obraz.width() + obraz.height()) / (841 + 595));
    int niebieskie = 0;
    for (int x = 0; x < obraz.width(); ++x) {
        const QRgb p = obraz.pixel(x, y);
        // A pixel counts as bluish when its blue exceeds its red by more than 40.
        niebieskie += qBlue(p) > qRed(p) + 40;
    }
    // More than a fifth of the row, but not all of it: the line is there, and its gaps show that
    // it is dashed.
    EXPECT_GT(niebieskie, obraz.width() / 5);
    EXPECT_LT(niebieskie, obraz.width());
    okno_.hide();
}

TEST_F(Form_DrukujTest, MarginesyBezMiejscaNieDrukuja)
{
    QTemporaryDir dir;
    // Print mode on a portrait A4 PDF printer; the two 150 mm margins leave no content area.
    okno_.Configure(szeroki_.documentElement(), QStringLiteral("rys"), false);
    okno_.SBMargines(0)->setValue(150);
    okno_.SBMargines(3)->setValue(150);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("druk.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QString blad;
    EXPECT_FALSE(okno_.BtnDrukujEksportuj()->isEnabled());
    // The check fails before any output is opened, so the error text is set and no file appears.
    EXPECT_FALSE(okno_.DrukujNa(printer, &blad));
    EXPECT_EQ(blad, QStringLiteral("Marginesy nie zostawiają miejsca na rysunek."));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("druk.pdf"))));
}

TEST_F(Form_DrukujTest, EksportBezMiejscaWylaczony)
{
    // The PDF button goes off while the margins leave no room, and back on.
    okno_.Configure(szeroki_.documentElement(), QStringLiteral("rys"), true);
    ASSERT_TRUE(okno_.BtnDrukujEksportuj()->isEnabled());
    // Changing the spin boxes alone turns the button off and back on, with no further call to
    // Configure.
    okno_.SBMargines(1)->setValue(150);
    okno_.SBMargines(2)->setValue(150);
    EXPECT_FALSE(okno_.BtnDrukujEksportuj()->isEnabled());
    okno_.SBMargines(2)->setValue(20);
    EXPECT_TRUE(okno_.BtnDrukujEksportuj()->isEnabled());
}

TEST_F(Form_DrukujTest, UstawieniaWPliku)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("t.ini")));
    okno_.LoadSettings(ini);
    // An empty ini yields the defaults: the first resolution, the PDF not opened, and the default
    // margins.
    EXPECT_EQ(okno_.CBRozdzielczosc()->currentIndex(), 0);
    EXPECT_FALSE(okno_.CHKOtworz()->isChecked());
    EXPECT_EQ(okno_.Marginesy(), TMarginesy {});
    okno_.CBRozdzielczosc()->setCurrentIndex(1);
    okno_.CHKOtworz()->setChecked(true);
    okno_.SBMargines(2)->setValue(7);
    okno_.SaveSettings(ini);
    // The default of -1 tells a missing key apart from a stored value.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TForm_Drukuj"), QStringLiteral("IndeksDPI"), -1), 1);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("TForm_Drukuj"), QStringLiteral("OtworzPDF"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TForm_Drukuj"), QStringLiteral("MarginPrawy"), -1), 7);
    // A new dialog reading the same file gets 7 as its third margin, while the others stay at the
    // default 20.
    TForm_Drukuj drugie;
    drugie.LoadSettings(ini);
    EXPECT_EQ(drugie.Marginesy(), (TMarginesy { 20, 20, 7, 20 }));
}

} // namespace

namespace {

// Printing onto Qt's PDF printer, then the page looked at with pdftoppm.
TEST_F(Form_DrukujTest, WydrukWMarginesach)
{
    // Without pdftoppm the page cannot be rasterised, so the test is skipped.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    okno_.Configure(szeroki_.documentElement(), QStringLiteral("rys"), false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("druk.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Printer geometry with default margins: the left margin is 20 mm in the printer's own
    // resolution.
    const TPageGeometry g = TForm_Drukuj::GeometriaDrukarki(printer, TMarginesy {});
    EXPECT_EQ(g.MarginLeft, TDMKodeki::MmToPixels(20, printer.resolution()));
    QString blad;
    ASSERT_TRUE(okno_.DrukujNa(printer, &blad)) << blad.toStdString();
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("druk.pdf"))));

    QProcess p;
    p.start(pdftoppm, { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                        dir.filePath(QStringLiteral("druk.pdf")), dir.filePath(QStringLiteral("strona")) });
    // pdftoppm at 72 dpi maps one point to one pixel, so A4 comes out as 595 x 842 and page
    // coordinates can be read off directly.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage strona(dir.filePath(QStringLiteral("strona.png")));
    ASSERT_EQ(strona.size(), QSize(595, 842));
    // The 3:1 drawing fills the 483-point content width, centred vertically.
    const int srodekY = 842 / 2;
    // The content spans 56..539 across, and the 3:1 drawing, 483 wide, is 161 high, reaching 80.5
    // above and below the centre row; 62 and 532 lie just inside it, while 50, 545 and the points
    // 90 above and below fall outside.
    EXPECT_TRUE(czarny(strona.pixel(297, srodekY)));
    EXPECT_TRUE(czarny(strona.pixel(62, srodekY)));
    EXPECT_TRUE(czarny(strona.pixel(532, srodekY)));
    for (const QPoint pt : { QPoint(50, srodekY), QPoint(545, srodekY), QPoint(297, srodekY - 90),
                             QPoint(297, srodekY + 90) })
        EXPECT_TRUE(bialy(strona.pixel(pt))) << pt.x() << "," << pt.y();
}

} // namespace
