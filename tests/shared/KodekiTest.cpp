/*
 * Table-driven tests for the TDM text codecs, each checking parse and format results row by row.
 * They cover colours as hex, floats with a dot or comma, points and point lists, integer pairs,
 * and splitting of comma lists. They also cover key=value property lists, pen and font
 * descriptions, and mm/pixel and degree/radian conversion. underEveryLocale runs a check twice,
 * once in the locale already set and once under Polish with its decimal comma, so the expected
 * text must not depend on locale. Failures print the input row.
 */
#include <gtest/gtest.h>

#include "shared/TDM.h"
#include "support/TestSupport.h"

#include <QLocale>

#include <functional>

namespace {

// Every codec must give the same text under a decimal comma.
void underEveryLocale(const std::function<void()>& check)
{
    {
        SCOPED_TRACE("C locale");
        // The first run uses whatever locale is current.
        check();
    }
    SCOPED_TRACE("Polish locale");
    // The second run uses Polish, where the decimal separator is a comma.
    taktikon::test::ScopedLocale polish{ QLocale(QLocale::Polish) };
    check();
}

} // namespace

TEST(Kodeki, StrToColor)
{
    struct Row {
        QString text;
        Colour expected;
    };
    // Six digits are RRGGBB with alpha FF, and eight digits are RRGGBBAA, packed as 0xAARRGGBB.
    // Empty gives 0x00FFFFFF. A pair that is not hex reads as 0: "ZZ", "-1", " F" and non-ASCII
    // letters. "ABC" reads as AB, 0C and a missing 00. Seven digits give alpha 0F, and beyond
    // eight digits the rest is ignored: 11 22 33 44 gives 0x44112233.
    const Row rows[] = {
        { "", 0x00FFFFFF },
        { "FF0000", 0xFFFF0000 },
        { "FF000080", 0x80FF0000 },
        { "ZZ00FF", 0xFF0000FF },
        { "ABC", 0xFFAB0C00 },
        { "0000FF22", 0x220000FF },
        { "ff00aa", 0xFFFF00AA },
        { "FF0000F", 0x0FFF0000 },
        { "112233445566", 0x44112233 },
        { "-10000", 0xFF000000 },
        { " F0000", 0xFF000000 },
        { "ĄĘ00FF", 0xFF0000FF },
    };
    for (const Row& row : rows)
        EXPECT_EQ(TDM::StrToColor(row.text), row.expected) << row.text.toStdString();
}

TEST(Kodeki, ColorToStrIBajty)
{
    // The flag adds alpha as a trailing pair, and it is on by default, so 0x0A0B0C0D gives
    // "0B0C0D0A".
    EXPECT_EQ(TDM::ColorToStr(0x80FF0000, true), "FF000080");
    EXPECT_EQ(TDM::ColorToStr(0x80FF0000, false), "FF0000");
    EXPECT_EQ(TDM::ColorToStr(0x220000FF), "0000FF22");
    EXPECT_EQ(TDM::ColorToStr(0x0A0B0C0D), "0B0C0D0A");

    // MakeColor takes alpha, red, green and blue and packs them as 0xAARRGGBB, which the four
    // accessors unpack.
    const Colour c = TDM::MakeColor(0x12, 0x34, 0x56, 0x78);
    EXPECT_EQ(c, 0x12345678u);
    EXPECT_EQ(TDM::ColorA(c), 0x12);
    EXPECT_EQ(TDM::ColorR(c), 0x34);
    EXPECT_EQ(TDM::ColorG(c), 0x56);
    EXPECT_EQ(TDM::ColorB(c), 0x78);
    // Round trips hold even for zero alpha, which the default alpha flag keeps.
    for (Colour colour : { 0x00000000u, 0xFFFFFFFFu, 0x80FF0000u, 0x01020304u })
        EXPECT_EQ(TDM::StrToColor(TDM::ColorToStr(colour)), colour);
}

TEST(Kodeki, StrToFloatDot)
{
    struct Row {
        QString text;
        float defaultValue;
        float expected;
    };
    // Either a comma or a dot works as the decimal sign, but "1,234.5" is rejected as a grouped
    // number. Spaces around the number are trimmed, but inner spaces are not allowed. A leading +
    // or dot and an exponent are accepted. The default is returned for trailing junk, inf, nan,
    // hex, a doubled or lone sign, non-ASCII letters, and values beyond float range such as 1e40
    // or 200 digits.
    const Row rows[] = {
        { "1,5", 7, 1.5f },
        { "1.5", 7, 1.5f },
        { "1,234.5", 7, 7 },
        { "abc", 7, 7 },
        { "", -2, -2 },
        { " 2.25 ", 0, 2.25f },
        { "-3", 0, -3 },
        { "1e3", 0, 1000 },
        { "1.5x", 9, 9 },
        { "inf", 4, 4 },
        { "nan", 4, 4 },
        { "1e40", 4, 4 },
        { "+1.5", 0, 1.5f },
        { ".5", 0, 0.5f },
        { "-2,5e-1", 0, -0.25f },
        { "1 5", 3, 3 },
        { "0x10", 3, 3 },
        { "--1", 3, 3 },
        { "+", 3, 3 },
        { "1,5\u0105", 3, 3 },
        { QString(200, u'1') + ".5", 3, 3 },
    };
    underEveryLocale([&] {
        for (const Row& row : rows)
            EXPECT_EQ(TDM::StrToFloatDot(row.text, row.defaultValue), row.expected) << row.text.toStdString();
    });
}

TEST(Kodeki, FloatToStrFixed)
{
    struct Row {
        double value;
        int decimals;
        QString expected;
    };
    // The value is rounded to the given decimals. -0.001 at two decimals is "0.00" with no minus
    // sign, and negative decimals count as 0. With 18 decimals, digits beyond about 15 significant
    // come out as zeros. Large values get no group separators.
    const Row rows[] = {
        { 1.5, 2, "1.50" },
        { 0, 0, "0" },
        { 1.5f, 1, "1.5" },
        { 100, 1, "100.0" },
        { -0.001, 2, "0.00" },
        { -12.345678, 4, "-12.3457" },
        { 1234567.891, 1, "1234567.9" },
        { 1.0 / 3.0, 18, "0.333333333333333000" },
        { 123456789012.5, 6, "123456789012.500000" },
        { 2, -3, "2" },
    };
    underEveryLocale([&] {
        for (const Row& row : rows)
            EXPECT_EQ(TDM::FloatToStrFixed(row.value, row.decimals), row.expected) << row.value;
    });
}

TEST(Kodeki, Punkty)
{
    struct Row {
        QString text;
        TGPPointF expected;
    };
    // Coordinates are split on ';', and each may use a decimal comma. A bad or missing coordinate
    // becomes 0, and a third field is ignored.
    const Row rows[] = {
        { "3,5;7", { 3.5f, 7 } },
        { "abc;2", { 0, 2 } },
        { "", { 0, 0 } },
        { "12.5;-3.25", { 12.5f, -3.25f } },
        { "1;2;3", { 1, 2 } },
        { "5", { 5, 0 } },
        { ";4", { 0, 4 } },
        { "5;", { 5, 0 } },
    };
    underEveryLocale([&] {
        for (const Row& row : rows)
            EXPECT_EQ(TDM::StrToPointF(row.text), row.expected) << row.text.toStdString();
        // PointFToStr always gives four decimals and ';'. PointFToStrPrec takes the separator and
        // decimals and inserts the separator literally, so "%s%n" is not treated as a format.
        EXPECT_EQ(TDM::PointFToStr(12.5f, -3.25f), "12.5000;-3.2500");
        EXPECT_EQ(TDM::PointFToStr(0.5f, -1), "0.5000;-1.0000");
        EXPECT_EQ(TDM::PointFToStrPrec(1.5f, 2, ";", 1), "1.5;2.0");
        EXPECT_EQ(TDM::PointFToStrPrec(1, 2, " x ", 0), "1 x 2");
        EXPECT_EQ(TDM::PointFToStrPrec(1, 2, "%s%n", 1), "1.0%s%n2.0");
    });
}

TEST(Kodeki, StrToIntPair)
{
    struct Row {
        QString text;
        TIntPair expected;
    };
    // "1.5" is not an integer and gives 0, a + sign is accepted, and a third field is ignored.
    const Row rows[] = {
        { "3;4", { 3, 4 } }, { "3", { 3, 0 } },      { "", { 0, 0 } },
        { "a;7", { 0, 7 } }, { "1.5;2", { 0, 2 } }, { "-2;+5;9", { -2, 5 } },
    };
    for (const Row& row : rows)
        EXPECT_EQ(TDM::StrToIntPair(row.text), row.expected) << row.text.toStdString();
}

TEST(Kodeki, ZasadaPodzialu)
{
    struct Row {
        QString text;
        QStringList expected;
    };
    // Splitting and then dropping a final empty item fits every row. "," splits to two empties and
    // keeps one, ",," keeps two, and "" gives an empty list. Empty items in the middle stay.
    const Row rows[] = {
        { "", {} },
        { "a", { "a" } },
        { "1;2,,3;4", { "1;2", "", "3;4" } },
        { "1;2,", { "1;2" } },
        { ",", { "" } },
        { ",,", { "", "" } },
        { ",a", { "", "a" } },
    };
    for (const Row& row : rows)
        EXPECT_EQ(TDM::SplitList(row.text, u','), row.expected) << row.text.toStdString();
}

TEST(Kodeki, ListyPunktow)
{
    underEveryLocale([] {
        // An empty item becomes the point (0,0), and a trailing comma adds nothing.
        EXPECT_EQ(TDM::StrToPointList("1;2,,3;4"), (TVGPointF{ { 1, 2 }, { 0, 0 }, { 3, 4 } }));
        EXPECT_EQ(TDM::StrToPointList("1;2,"), (TVGPointF{ { 1, 2 } }));
        EXPECT_TRUE(TDM::StrToPointList("").empty());
        EXPECT_EQ(TDM::PointListToStr({}), "");

        const QString three = "0.0000;0.0000,100.0000;0.0000,100.0000;50.0000";
        EXPECT_EQ(TDM::StrToPointList(three), (TVGPointF{ { 0, 0 }, { 100, 0 }, { 100, 50 } }));
        // Four-decimal output reads back and writes out unchanged, so stored lists are stable.
        EXPECT_EQ(TDM::PointListToStr(TDM::StrToPointList(three)), three);
        EXPECT_EQ(TDM::PointListToStr(TDM::StrToPointList("1.5;2,3;4")), "1.5000;2.0000,3.0000;4.0000");
    });
}

TEST(Kodeki, ListyWlasciwosci)
{
    struct Row {
        QString list;
        QString key;
        QString expected;
    };
    // Keys match without regard to case but must match whole, so "Colour" is not "Color". The
    // first match wins, items without '=' are skipped, and a value keeps any later '='. A missing
    // key gives empty text.
    const Row rows[] = {
        { "Color=0000FFFF;Width=1.50", "color", "0000FFFF" },
        { "Color=0000FFFF;Width=1.50", "WIDTH", "1.50" },
        { "Width=1;width=2", "Width", "1" },
        { "Color=0000FFFF", "Width", "" },
        { "Width;Width=3", "Width", "3" },
        { "Name=a=b", "Name", "a=b" },
        { "", "Name", "" },
        { "Colour=1", "Color", "" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(TDM::PropertyValue(row.list, row.key), row.expected) << row.list.toStdString();
    // Entries with an empty value are left out; if all are empty, the result is empty text.
    EXPECT_EQ(TDM::JoinProperties({ { "A", "1" }, { "B", "" }, { "C", "3" } }), "A=1;C=3");
    EXPECT_EQ(TDM::JoinProperties({ { "A", "" } }), "");
}

TEST(Kodeki, OpisyPiora)
{
    underEveryLocale([] {
        // The colour is written with its alpha pair (0xFF0000FF gives "0000FFFF") and the width
        // with two decimals. DashStyle appears only when it is not 0.
        EXPECT_EQ(TDM::PenToStr({ 0xFF0000FF, 1.5f, 0 }), "Color=0000FFFF;Width=1.50");
        EXPECT_EQ(TDM::PenToStr({ 0xFF000000, 1.5f, 1 }), "Color=000000FF;Width=1.50;DashStyle=1");

        struct Row {
            QString list;
            TPenDesc expected;
        };
        // Missing or unreadable parts fall back to colour 0x00FFFFFF (as for an empty colour
        // string), width 0 and dash 0. Keys may come in any case and order, and a six-digit colour
        // gets full alpha.
        const Row rows[] = {
            { "", { 0x00FFFFFF, 0, 0 } },
            { "Color=0000FFFF;Width=1.50", { 0xFF0000FF, 1.5f, 0 } },
            { "dashstyle=3;width=2,5;COLOR=FF0000", { 0xFFFF0000, 2.5f, 3 } },
            { "Width=abc;DashStyle=x", { 0x00FFFFFF, 0, 0 } },
        };
        for (const Row& row : rows)
            EXPECT_EQ(TDM::StrToPen(row.list), row.expected) << row.list.toStdString();
    });
}

TEST(Kodeki, OpisyCzcionki)
{
    underEveryLocale([] {
        // Size is written with one decimal, so 12.25 gives "12.3". An empty name is left out,
        // while Style is always written.
        EXPECT_EQ(TDM::FontToStr({ "Verdana", 100, 1 }), "Name=Verdana;Size=100.0;Style=1");
        EXPECT_EQ(TDM::FontToStr({ "", 12.25f, 0 }), "Size=12.3;Style=0");

        struct Row {
            QString list;
            TFontDesc expected;
        };
        // Defaults are an empty name, size 10 and style 0. Keys ignore case, size accepts a
        // decimal comma, and a non-ASCII name is kept as given.
        const Row rows[] = {
            { "", { "", 10, 0 } },
            { "Name=Arial", { "Arial", 10, 0 } },
            { "name=Łódź Sans;SIZE=8,5;style=3", { "Łódź Sans", 8.5f, 3 } },
            { "Name=Verdana;Size=x;Style=y", { "Verdana", 10, 0 } },
        };
        for (const Row& row : rows)
            EXPECT_EQ(TDM::StrToFont(row.list), row.expected) << row.list.toStdString();
    });
}

TEST(Kodeki, JednostkiIKaty)
{
    struct Row {
        int value;
        int dpi;
        int expected;
    };
    // Pixels are mm / 25.4 × dpi, cut toward zero. 10 mm at 300 dpi is 118.1, giving 118, and 118
    // mm is 1393.7, giving 1393, not 1394. Negative input mirrors positive, and dpi 0 gives 0.
    const Row mmToPixels[] = { { 10, 300, 118 }, { 118, 300, 1393 }, { 0, 96, 0 }, { -10, 300, -118 }, { 25, 0, 0 } };
    for (const Row& row : mmToPixels)
        EXPECT_EQ(TDM::MmToPixels(row.value, row.dpi), row.expected) << row.value << " mm at " << row.dpi;
    // The reverse is also cut toward zero: 118 px at 300 dpi is 9.99 mm, giving 9, and 96 px at 96
    // dpi is 25.4, giving 25. Again dpi 0 gives 0.
    const Row pixelsToMm[] = { { 118, 300, 9 }, { -118, 300, -9 }, { 96, 96, 25 }, { 118, 0, 0 } };
    for (const Row& row : pixelsToMm)
        EXPECT_EQ(TDM::PixelsToMm(row.value, row.dpi), row.expected) << row.value << " px at " << row.dpi;

    // 180° must equal Pi radians, and a degree value must survive the round trip through radians.
    EXPECT_FLOAT_EQ(TDM::DegToRad(180), float(TDM::Pi));
    EXPECT_FLOAT_EQ(TDM::RadToDeg(float(TDM::Pi / 2)), 90);
    EXPECT_FLOAT_EQ(TDM::RadToDeg(TDM::DegToRad(-37.5f)), -37.5f);
}
