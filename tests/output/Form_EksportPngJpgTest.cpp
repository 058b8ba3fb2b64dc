/*
 * Tests the PNG and JPG export dialog TForm_EksportPngJpg. SetUp configures it with a 2:1 drawing
 * of 200 x 100 units and a target path in a temporary folder, and each test then drives the
 * dialog's spin boxes and checkbox. Width and height stay tied to the drawing's proportions, the
 * format follows the file extension, and settings round-trip through an ini file.
 */
#include "output/Form_EksportPngJpg.h"
#include "output/PomocWyjscia.h"
#include "shared/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace taktikon::test;

class Form_EksportPngJpgTest : public ::testing::Test {
protected:
    void SetUp() override { okno_.Configure(rysunek_.documentElement(), dir_.filePath(QStringLiteral("rys.png"))); }

    // Declared before okno_, so the folder outlives the dialog.
    QTemporaryDir dir_;
    QDomDocument rysunek_ = prostokat(200, 100);
    TForm_EksportPngJpg okno_;
};

TEST_F(Form_EksportPngJpgTest, WymiarySiePodazaja)
{
    okno_.SBSzerokosc()->setValue(1000);
    // For the 2:1 drawing, a width of 1000 gives a height of 500, and a height of 300 gives a
    // width of 600.
    EXPECT_EQ(okno_.SBWysokosc()->value(), 500);
    okno_.SBWysokosc()->setValue(300);
    EXPECT_EQ(okno_.SBSzerokosc()->value(), 600);
    EXPECT_EQ(okno_.SBSkala()->minimum(), 50);
    EXPECT_EQ(okno_.SBSkala()->maximum(), 100);
    EXPECT_EQ(okno_.SBSzerokosc()->maximum(), 10000);
}

TEST_F(Form_EksportPngJpgTest, EksportWedlugRozszerzenia)
{
    okno_.SBSzerokosc()->setValue(300);
    QString blad;
    // The upper-case extension is still taken as PNG, and a width of 300 gives 300 x 150.
    ASSERT_TRUE(okno_.EksportujDo(dir_.filePath(QStringLiteral("a.PNG")), &blad)) << blad.toStdString();
    const QImage obraz(dir_.filePath(QStringLiteral("a.PNG")), "PNG");
    EXPECT_EQ(obraz.size(), QSize(300, 150));

    EXPECT_FALSE(okno_.EksportujDo(dir_.filePath(QStringLiteral("a.bmp")), &blad));
    EXPECT_EQ(blad, QStringLiteral("Nieznany format pliku '.bmp'"));
    // The refused format leaves no file behind, so the folder holds only the PNG.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("a.PNG") });
}

TEST_F(Form_EksportPngJpgTest, UstawieniaWPliku)
{
    TIniFile ini(dir_.filePath(QStringLiteral("t.ini")));
    okno_.LoadSettings(ini);
    // From an empty ini the width defaults to 1000 and the quality to 95.
    EXPECT_EQ(okno_.SBSzerokosc()->value(), 1000);
    EXPECT_EQ(okno_.SBSkala()->value(), 95);
    okno_.SBSzerokosc()->setValue(640);
    okno_.SBSkala()->setValue(80);
    okno_.CHKOtworz()->setChecked(true);
    okno_.SaveSettings(ini);
    const QString s = QStringLiteral("TForm_EksportPngJpg");
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Szerokosc"), 0), 640);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Skala"), 0), 80);
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("OtworzPlik"), false));
}

} // namespace
