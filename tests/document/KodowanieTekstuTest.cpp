/*
 * Checks the text-encoding helpers: UTF-8 detection over a table of byte strings with expected
 * answers, and a round trip through Windows-1250. In that round trip each Polish letter becomes
 * one byte, and a character outside the code page makes the conversion fail and leaves the output
 * empty.
 */
#include "document/KodowanieTekstu.h"

#include <gtest/gtest.h>

TEST(KodowanieTekstu, RozpoznajeUtf8)
{
    struct Przypadek {
        QByteArray bytes;
        bool utf8;
    };
    const Przypadek cases[] = {
        { "", true },
        { "ascii", true },
        { "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", true }, // żółć
        { "\xEF\xBB\xBF<a/>", true },
        { "\xBF\xF3\xB3\xE6", false }, // żółć in Windows-1250
        { "\xC5", false },              // cut short
    };
    for (const Przypadek& c : cases)
        EXPECT_EQ(KodowanieTekstu::JestUtf8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
}

TEST(KodowanieTekstu, Windows1250TamIZPowrotem)
{
    const QString polish = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
    QByteArray bytes;
    ASSERT_TRUE(KodowanieTekstu::DoWindows1250(polish, bytes));
    EXPECT_EQ(bytes.size(), polish.size());
    EXPECT_EQ(bytes.mid(2, 4), QByteArray("\xBF\xF3\xB3\xE6"));
    EXPECT_EQ(KodowanieTekstu::ZWindows1250(bytes), polish);

    EXPECT_FALSE(KodowanieTekstu::DoWindows1250("Tokio 東京", bytes));
    EXPECT_TRUE(bytes.isEmpty());
}
