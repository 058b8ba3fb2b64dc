/*
 * Checks log entry formatting in TDMDziennik: a header with time and code, the message trimmed
 * with line endings made "\n", and UTF-8 text. It also checks that creating TDM empties the log,
 * and that the warning callback runs only for reports flagged to show, even with no log file.
 */
#include <gtest/gtest.h>

#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QFile>

namespace {

QByteArray readLog()
{
    QFile file(taktikon::test::dataDir() + "/Taktikon.log");
    // A missing log reads as empty, so the contains checks fail instead of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Dziennik, WpisDwuwierszowyPodJednymNaglowkiem)
{
    // "\r\n" becomes "\n", and spaces around the message are trimmed.
    EXPECT_EQ(TDMDziennik::FormatujWpis("14:03:27", "U1.OP.592", "  first\r\nsecond  "),
              QByteArray("-- 14:03:27 [U1.OP.592]\nfirst\nsecond\n"));
}

TEST(Dziennik, PustaWiadomoscTylkoNaglowek)
{
    // A message of only whitespace leaves just the header line.
    EXPECT_EQ(TDMDziennik::FormatujWpis("00:00:01", "X.Y.1", "   "), QByteArray("-- 00:00:01 [X.Y.1]\n"));
}

TEST(Dziennik, PolskieZnakiWUtf8)
{
    EXPECT_EQ(TDMDziennik::FormatujWpis("10:00:00", "U1.OP.592", "Błąd otwarcia pliku:"),
              QString("-- 10:00:00 [U1.OP.592]\nBłąd otwarcia pliku:\n").toUtf8());
}

TEST(Dziennik, NowyPrzebiegCzysciDziennikIBezOknaNicNiePokazuje)
{
    {
        QFile old(taktikon::test::dataDir() + "/Taktikon.log");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("poprzedni przebieg\n");
    }
    // Creating TDM on the data folder opens the log anew, dropping the previous run's text.
    TDM dm(taktikon::test::dataDir() + "/");
    int shown = 0;
    TDMDziennik::UstawPokazOstrzezenie([&](const QString&, const QString&) { ++shown; });
    TDM::ReportError("A.B.1", "jeden", false);
    TDM::ReportError("A.B.2", "dwa", true);
    // The callback is cleared so the lambda holding a reference to the local counter does not
    // outlive the test.
    TDMDziennik::UstawPokazOstrzezenie({});

    const QByteArray log = readLog();
    EXPECT_FALSE(log.contains("poprzedni"));
    EXPECT_TRUE(log.contains("[A.B.1]\njeden\n"));
    EXPECT_TRUE(log.contains("[A.B.2]\ndwa\n"));
    // Only the report passed true reaches the callback.
    EXPECT_EQ(shown, 1);
}

TEST(Dziennik, BezPlikuDziennikaOknoNadalPokazane)
{
    // The folder does not exist, so opening the log fails.
    TDMDziennik::OtworzDziennik("/nonexistent-folder/Taktikon.log");
    EXPECT_FALSE(TDMDziennik::DziennikOtwarty());
    int shown = 0;
    TDMDziennik::UstawPokazOstrzezenie([&](const QString&, const QString&) { ++shown; });
    TDMDziennik::ReportError("A.B.3", "trzy", true);
    TDMDziennik::UstawPokazOstrzezenie({});
    EXPECT_EQ(shown, 1);
}
