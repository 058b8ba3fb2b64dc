/*
 * Checks WybierzPlikStartowy against a table of cases built on real files: two drawings, a folder
 * and a component file with an upper-case extension. By the table, the first argument naming an
 * existing drawing wins, then the last file when AutoPlik is on. Folders, components, missing
 * paths and a never-saved name give an empty result.
 */
#include "app/PlikStartowy.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(PlikStartowy, WyborPlikuStartowego)
{
    const QString dir = taktikon::test::dataDir() + "/start/";
    // A folder whose name ends in .xqx, so the extension alone must not pass it as a drawing.
    QDir().mkpath(dir + "folder.xqx");
    const QString a = dir + "a.xqx";
    const QString b = dir + "b.xqx";
    const QString komponent = dir + "hydrant.XQXC";
    for (const QString& path : { a, b, komponent }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString missing = dir + "brak.xqx";
    const QString folder = dir + "folder.xqx";

    const struct {
        const char* Opis;
        QStringList Argumenty;
        bool AutoPlik;
        QString Ostatni;
        QString Wynik;
    } cases[] = {
        { "missing first argument, existing second", { missing, b }, false, QString(), b },
        { "first existing argument wins", { a, b }, true, b, a },
        { "a folder is no file", { folder }, false, QString(), QString() },
        { "a library component is no drawing", { komponent, b }, false, QString(), b },
        { "no argument, AutoPlik on", {}, true, a, a },
        { "no argument, AutoPlik off", {}, false, a, QString() },
        { "arguments all missing, last file", { missing }, true, b, b },
        { "last file missing", {}, true, missing, QString() },
        { "never-saved drawing name", {}, true, "Nowy01", QString() },
        { "nothing at all", {}, true, QString(), QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WybierzPlikStartowy(c.Argumenty, c.AutoPlik, c.Ostatni), c.Wynik) << c.Opis;
}
