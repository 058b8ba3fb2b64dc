#include <gtest/gtest.h>

#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QLocale>

// Checks that TDM::FormatText handles printf-style conversions itself: flags, width, precision,
// length modifiers and "*" width. Each value is converted to the kind its conversion asks for, and
// unmatched or unknown specifiers give harmless text.
TEST(FormatText, KonwersjePrintfBezJegoZagrozen)
{
    // Polish uses a comma as the decimal separator, yet the float rows still expect a point.
    taktikon::test::ScopedLocale polish{ QLocale(QLocale::Polish) };
    struct Row {
        QString actual;
        QString expected;
    };
    const Row rows[] = {
        { TDM::FormatText("%s-%d", QString(), 5), "-5" },
        { TDM::FormatText("%s-%d", static_cast<const char*>(nullptr), 5), "-5" },
        { TDM::FormatText("Warstwa %d", 1), "Warstwa 1" },
        { TDM::FormatText("%s%d", QStringLiteral("Lines"), 12), "Lines12" },
        { TDM::FormatText("%.2f", 1.5), "1.50" },
        { TDM::FormatText("%.4f;%.4f", 0.5f, -1.0f), "0.5000;-1.0000" },
        { TDM::FormatText("%5s|%-3d|", "ab", 7), "   ab|7  |" },
        { TDM::FormatText("%.2s", "abcdef"), "ab" },
        { TDM::FormatText("%*d", 4, 7), "   7" },
        { TDM::FormatText("%02X%02x", 171u, 10), "AB0a" },
        { TDM::FormatText("%c%c", 'x', QChar(u'ż')), "xż" },
        { TDM::FormatText("100%%"), "100%" },
        { TDM::FormatText("Błąd: %s", "żółw"), "Błąd: żółw" },
        { TDM::FormatText("%ld %lld %hd", 1L, 2LL, short(3)), "1 2 3" },
        // User text is a value, never a format.
        { TDM::FormatText("%s", "100%d %s %n"), "100%d %s %n" },
        // Too few values, wrong kinds and unknown conversions stay harmless.
        { TDM::FormatText("%d %d", 1), "1 " },
        { TDM::FormatText("%d", "12"), "12" },
        { TDM::FormatText("%d", "abc"), "0" },
        { TDM::FormatText("%s", 2.5), "2.5" },
        { TDM::FormatText("%q", 5), "%q" },
        { TDM::FormatText("ends with %"), "ends with %" },
        { TDM::FormatText("%d", 1e300), "0" },
        { TDM::FormatText("text (null)", QString()), "text (null)" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected);
}

TEST(FormatText, OgromnaSzerokoscOgraniczona)
{
    // A width of 999999999 is capped, keeping the output at 1001 characters or fewer.
    EXPECT_LE(TDM::FormatText("%999999999d", 1).size(), 1001);
}
