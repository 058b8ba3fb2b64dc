/*
 * Checks the TDM point and rectangle helpers. It covers rounding float coordinates to integers,
 * converting ints to floats without loss, mapping a point to the screen, building a rectangle from
 * any two opposite corners, a point list that rounds its entries and keeps their addresses, and
 * bounds-checked lookup in a list of DOM nodes.
 */
#include <gtest/gtest.h>

#include "shared/TDM.h"

#include <QDomDocument>

#include <cmath>
#include <limits>

TEST(DMPunkty, ZaokraglanieDoNajblizszejPolowkiDoParzystej)
{
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even integer (2.5 → 2, -2.5 → -2), values beyond the int range saturate to
    // int max or min, and NaN gives 0.
    const Case cases[] = {
        { 0.5f, 0 }, { 1.5f, 2 }, { 2.5f, 2 }, { 3.5f, 4 }, { -0.5f, 0 }, { -1.5f, -2 }, { -2.5f, -2 },
        { 2.4999f, 2 }, { 2.5001f, 3 }, { -7.6f, -8 },
        { 1e20f, std::numeric_limits<int>::max() }, { -1e20f, std::numeric_limits<int>::min() }, { NAN, 0 },
    };
    // Each value is tried in the X slot, in the Y slot, and as both X and width of RoundRect,
    // while the other parts use values whose rounding is fixed (0.5 → 0, 1.5 → 2).
    for (const Case& c : cases) {
        EXPECT_EQ(TDM::RoundPointF({ c.value, 0.5f }), (TGPPoint { c.expected, 0 })) << c.value;
        EXPECT_EQ(TDM::RoundPointF({ 1.5f, c.value }), (TGPPoint { 2, c.expected })) << c.value;
        EXPECT_EQ(TDM::RoundRect(c.value, 0, c.value, 1), (TGPRect { c.expected, 0, c.expected, 1 })) << c.value;
    }
}

TEST(DMPunkty, ZamianyBezZmianyWartosci)
{
    EXPECT_EQ(TDM::PointFromInts({ -3, 7 }), (TGPPointF { -3, 7 }));
    EXPECT_EQ(TDM::RectFromInts({ 1, -2, 30, 40 }), (TGPRectF { 1, -2, 30, 40 }));
    // Matches point times 2 plus the offsets: 2.5 · 2 + 10 = 15 and -1 · 2 - 20 = -22.
    EXPECT_EQ(TDM::ToScreen({ 2.5f, -1 }, 2, 10, -20), (TGPPointF { 15, -22 }));
}

TEST(DMPunkty, ProstokatZDowolnychNaroznikow)
{
    const TGPRect expected { 2, 3, 8, 4 };
    // Every corner order gives the same rectangle: the smaller X and Y as origin, width 10 - 2 = 8
    // and height 7 - 3 = 4.
    EXPECT_EQ(TDM::RectFromCorners(2, 3, 10, 7), expected);
    EXPECT_EQ(TDM::RectFromCorners(10, 7, 2, 3), expected);
    EXPECT_EQ(TDM::RectFromCorners(10, 3, 2, 7), expected);
    EXPECT_EQ(TDM::RectFromCorners(2, 7, 10, 3), expected);
    EXPECT_EQ(TDM::RectFromCorners(5, 5, 5, 5), (TGPRect { 5, 5, 0, 0 }));
}

TEST(DMPunkty, ListaPunktowZaokraglaICzysci)
{
    TListaPunktow list;
    // Coordinates are rounded to four decimals: 1.23456 → 1.2346, and -0.00004 → 0.
    TDM::AddRoundedPoint(list, { 1.23456f, -0.00004f });
    TDM::AddRoundedPoint(list, { 0.00005f, 7 });
    // The address is kept so the test can later confirm that the 100 extra insertions did not move
    // the first entry.
    const TGPPointF* first = list.front().get();
    for (int i = 0; i < 100; ++i)
        TDM::AddRoundedPoint(list, { float(i), 0 });
    ASSERT_EQ(list.size(), 102u);
    EXPECT_EQ(list.front().get(), first);  // entries keep their place as the list grows
    EXPECT_FLOAT_EQ(first->X, 1.2346f);
    EXPECT_FLOAT_EQ(first->Y, 0.0f);
    EXPECT_FLOAT_EQ(list[1]->X, 0.0f);  // 0.5 of the last place rounds to even
    TDM::ClearPointList(list);
    EXPECT_TRUE(list.empty());
}

TEST(DMPunkty, WezelListyLubPusty)
{
    QDomDocument doc;
    const QList<QDomNode> nodes { doc.createElement("Lines"), doc.createElement("Curve") };
    // Indexes that are negative, past the end, or into an empty list give a null node instead of
    // failing.
    EXPECT_EQ(TDM::ListNodeAt(nodes, 0).nodeName(), "Lines");
    EXPECT_EQ(TDM::ListNodeAt(nodes, 1).nodeName(), "Curve");
    for (qsizetype outside : { qsizetype(-1), qsizetype(2), qsizetype(1000) })
        EXPECT_TRUE(TDM::ListNodeAt(nodes, outside).isNull()) << outside;
    EXPECT_TRUE(TDM::ListNodeAt({}, 0).isNull());
}
