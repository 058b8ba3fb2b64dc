#include "shared/IniFile.h"
#include "shared/ui/TDMUI.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

namespace {

QString NowyPlik(const QString& name)
{
    const QString path = taktikon::test::dataDir() + u'/' + name;
    QFile::remove(path);
    return path;
}

} // namespace

// The section is named after the window's class, here "QWidget".
TEST(PolozenieOkna, ZapisIOdczytStanuNormalnego)
{
    TIniFile ini(NowyPlik("polozenie.ini"));
    QWidget saved;
    saved.setGeometry(40, 50, 640, 480);
    TDMUI::SaveWindowPlacement(ini, saved, true, true);
    EXPECT_EQ(ini.ReadInteger("QWidget", "OdLewej", -1), saved.x()) << "the frame's position, as move() takes it";
    EXPECT_EQ(ini.ReadInteger("QWidget", "OdGory", -1), saved.y());
    EXPECT_EQ(ini.ReadInteger("QWidget", "Szer", -1), 640);
    EXPECT_EQ(ini.ReadInteger("QWidget", "Wys", -1), 480);
    EXPECT_EQ(ini.ReadInteger("QWidget", "Stan", -1), 0);

    QWidget loaded;
    loaded.setGeometry(0, 0, 100, 100);
    TDMUI::LoadWindowPlacement(ini, loaded, true, true);
    EXPECT_EQ(loaded.pos(), saved.pos());
    EXPECT_EQ(loaded.size(), QSize(640, 480));
    EXPECT_FALSE(loaded.windowState() & Qt::WindowMaximized);
}

TEST(PolozenieOkna, ZmaksymalizowaneZapisujeTylkoStan)
{
    TIniFile ini(NowyPlik("maks.ini"));
    QWidget window;
    window.setGeometry(10, 20, 500, 400);
    // What the last save in the normal state wrote.
    for (const char* key : { "OdLewej", "OdGory", "Szer", "Wys" })
        ini.WriteInteger("QWidget", key, 7);
    window.setWindowState(Qt::WindowMaximized);
    TDMUI::SaveWindowPlacement(ini, window, true, true);
    EXPECT_EQ(ini.ReadInteger("QWidget", "Stan", -1), 2);
    for (const char* key : { "OdLewej", "OdGory", "Szer", "Wys" })
        EXPECT_EQ(ini.ReadInteger("QWidget", key, -1), 7) << key << ": the last normal placement is kept";

    QWidget loaded;
    TDMUI::LoadWindowPlacement(ini, loaded, true, true);
    EXPECT_TRUE(loaded.windowState() & Qt::WindowMaximized);
}

TEST(PolozenieOkna, ZminimalizowaneZapisujeStanZero)
{
    TIniFile ini(NowyPlik("min.ini"));
    QWidget window;
    window.setWindowState(Qt::WindowMinimized);
    TDMUI::SaveWindowPlacement(ini, window, false, true);
    EXPECT_EQ(ini.ReadInteger("QWidget", "Stan", -1), 0);
    EXPECT_FALSE(ini.ValueExists("QWidget", "Szer"));
}

TEST(PolozenieOkna, BezKluczyOknoBezZmian)
{
    const TIniFile ini(NowyPlik("puste.ini"));
    QWidget window;
    window.setGeometry(30, 40, 300, 200);
    TDMUI::LoadWindowPlacement(ini, window, true, true);
    EXPECT_EQ(window.geometry(), QRect(30, 40, 300, 200));
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
}

TEST(PolozenieOkna, BezPolozeniaTylkoRozmiar)
{
    TIniFile ini(NowyPlik("rozmiar.ini"));
    ini.WriteInteger("QWidget", "OdLewej", 300);
    ini.WriteInteger("QWidget", "Szer", 333);
    QWidget window;
    window.setGeometry(5, 6, 100, 100);
    TDMUI::LoadWindowPlacement(ini, window, false, false);
    EXPECT_EQ(window.x(), 5);
    EXPECT_EQ(window.width(), 333);
}
