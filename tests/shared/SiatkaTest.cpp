/*
 * Tests TDMSiatka, which holds two grid steps, a major-line interval and two colours, and loads
 * and saves them in an ini section. A fresh object holds zeros and opaque black until
 * LoadGridSettings runs, and that call supplies defaults for keys that are missing. Steps are
 * written in the current locale's number format and colours as hex text with alpha last. Both read
 * back to the values that were saved.
 */
#include "shared/IniFile.h"
#include "shared/Siatka.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Deletes any file left by an earlier run, so each test starts from an empty ini.
QString NowyPlik(const QString& name)
{
    const QString path = taktikon::test::dataDir() + u'/' + name;
    QFile::remove(path);
    return path;
}

} // namespace

TEST(Siatka, PrzedWczytaniemZeraICzarny)
{
    const TDMSiatka grid;
    EXPECT_EQ(grid.GridStepX, 0.0);
    EXPECT_EQ(grid.GridMajorEvery, 0);
    EXPECT_EQ(grid.GridMinorColour, 0xFF000000u);
}

TEST(Siatka, BezSekcjiSiatkaDomyslna)
{
    const TIniFile ini(NowyPlik("bez-siatki.ini"));
    TDMSiatka grid;
    grid.LoadGridSettings(ini);
    EXPECT_DOUBLE_EQ(grid.GridStepX, 10.0);
    EXPECT_DOUBLE_EQ(grid.GridStepY, 10.0);
    EXPECT_EQ(grid.GridMajorEvery, 5);
    EXPECT_EQ(grid.GridMinorColour, 0x220000FFu);
    EXPECT_EQ(grid.GridMajorColour, 0x440000FFu);
}

TEST(Siatka, ZapisIOdczytWFormacieRegionalnym)
{
    // Under the Polish locale the step 2.5 is written as "2,5", and LoadGridSettings must parse it
    // back.
    const taktikon::test::ScopedLocale polish(QLocale(QLocale::Polish, QLocale::Poland));
    const QString path = NowyPlik("siatka.ini");
    TDMSiatka saved;
    saved.GridStepX = 2.5;
    saved.GridStepY = 7.25;
    saved.GridMajorEvery = 4;
    saved.GridMinorColour = 0x80ABCDEF;
    saved.GridMajorColour = 0xFF102030;
    {
        TIniFile ini(path);
        saved.SaveGridSettings(ini);
    }
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Siatka", "OdstepX", ""), "2,5");
    // 0x80ABCDEF is written as ABCDEF80: the alpha byte moves from the front of the value to the
    // end of the text.
    EXPECT_EQ(ini.ReadString("Siatka", "Kolor1", ""), "ABCDEF80");
    EXPECT_EQ(ini.ReadString("Siatka", "Kolor2", ""), "102030FF");
    TDMSiatka loaded;
    loaded.LoadGridSettings(ini);
    EXPECT_DOUBLE_EQ(loaded.GridStepX, 2.5);
    EXPECT_DOUBLE_EQ(loaded.GridStepY, 7.25);
    EXPECT_EQ(loaded.GridMajorEvery, 4);
    EXPECT_EQ(loaded.GridMinorColour, 0x80ABCDEFu);
    EXPECT_EQ(loaded.GridMajorColour, 0xFF102030u);
}

TEST(Siatka, KoloryKrotkieIUszkodzone)
{
    const QString path = NowyPlik("kolory.ini");
    {
        TIniFile ini(path);
        ini.WriteString("Siatka", "Kolor1", "00ff00");
        // "zz" is not hex, so that pair reads as 0. With only six digits the alpha is taken as FF,
        // so Kolor2 comes out opaque black.
        ini.WriteString("Siatka", "Kolor2", "zz0000");
    }
    const TIniFile ini(path);
    TDMSiatka grid;
    grid.LoadGridSettings(ini);
    EXPECT_EQ(grid.GridMinorColour, 0xFF00FF00u) << "six digits mean opaque";
    EXPECT_EQ(grid.GridMajorColour, 0xFF000000u) << "an unreadable pair reads as 0";
}
