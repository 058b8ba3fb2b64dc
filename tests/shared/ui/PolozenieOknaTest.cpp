/*
 * Tests saving and restoring a window's placement in an ini section named after the widget's
 * class. It also tests the clamping that keeps a restored window on a visible screen. Position and
 * size are stored as separate keys, plus a state key: 0 for normal and minimised, 2 for maximised.
 * When the window is maximised only the state is written, so the last normal geometry survives.
 * Loading applies only the keys that are present and passes the position through
 * WidocznyEkran::Polozenie, which moves a window that is off the screens onto one of them.
 */
#include "shared/IniFile.h"
#include "shared/ui/WidocznyEkran.h"
#include "shared/ui/TDMUI.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Removes a leftover file, so each test begins with an empty ini.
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
    // State 0 stands for the normal state.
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
    // The keys are seeded with 7 before maximising. The test then shows that Save writes only
    // Stan, as 2, and keeps the seeded values.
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
    // A minimised window is saved as state 0, and in this call no size key is written.
    TDMUI::SaveWindowPlacement(ini, window, false, true);
    EXPECT_EQ(ini.ReadInteger("QWidget", "Stan", -1), 0);
    EXPECT_FALSE(ini.ValueExists("QWidget", "Szer"));
}

TEST(PolozenieOkna, BezKluczyOknoBezZmian)
{
    const TIniFile ini(NowyPlik("puste.ini"));
    QWidget window;
    window.setGeometry(30, 40, 300, 200);
    // With no keys in the section, the window keeps both its geometry and its state.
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
    // Only OdLewej and Szer exist: the width becomes 333 and the height stays. With these
    // arguments the stored OdLewej is not applied, so x stays 5.
    TDMUI::LoadWindowPlacement(ini, window, false, false);
    EXPECT_EQ(window.x(), 5);
    EXPECT_EQ(window.width(), 333);
}

TEST(PolozenieOkna, OknoZawszeNaWidocznymEkranie)
{
    const QList<QRect> screens { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
    // Traced cases: a window off every screen is clamped into the first one, x to 0 and y to 1080
    // − 600 = 480. A window near both screens' corners moves into the second, x to its left edge
    // 1920 and y to 1024 − 300 = 724. A window larger than any screen goes to the first screen's
    // top-left.
    const struct {
        QRect window, expected;
        const char* what;
    } cases[] = {
        { QRect(100, 100, 800, 600), QRect(100, 100, 800, 600), "inside: unchanged" },
        { QRect(2000, 50, 800, 600), QRect(2000, 50, 800, 600), "on the second screen: stays there" },
        { QRect(10, 10, 32767, 32767), QRect(10, 10, 32767, 32767), "title bar on a screen: left alone" },
        { QRect(-32767, 32767, 800, 600), QRect(0, 480, 800, 600), "off every screen: onto the first" },
        { QRect(2000, -500, 800, 600), QRect(2000, 0, 800, 600), "title bar above the second: pulled down" },
        { QRect(1900, 1020, 400, 300), QRect(1920, 724, 400, 300), "only a corner on the second: into it" },
        { QRect(40000, 40000, 32767, 32767), QRect(0, 0, 32767, 32767), "too large to fit: top-left corner" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidocznyEkran::Polozenie(c.window, screens), c.expected) << c.what;
    // With an empty screen list there is nothing to clamp to, so the rectangle comes back
    // unchanged.
    EXPECT_EQ(WidocznyEkran::Polozenie(QRect(-5, -5, 10, 10), {}), QRect(-5, -5, 10, 10));
}

TEST(PolozenieOkna, WrogiPlikUstawienNieWyprowadzaOknaZaEkran)
{
    TIniFile ini(NowyPlik("wrogi.ini"));
    ini.WriteInteger("QWidget", "OdLewej", -32767);
    ini.WriteInteger("QWidget", "OdGory", 32767);
    ini.WriteInteger("QWidget", "Szer", 32767);
    ini.WriteInteger("QWidget", "Wys", 32767);
    QWidget window;
    // The stored values are at the extremes and the size cannot fit, so the window lands at the
    // top-left of the primary screen's available area.
    TDMUI::LoadWindowPlacement(ini, window, true, false);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.pos(), screen.topLeft()) << window.x() << "," << window.y();
}
