/*
 * Tests TPunkty, a list of float points read from and written to a text attribute of a DOM
 * element. The text is a comma-separated list of "x;y" pairs, written with four decimals and a dot
 * as separator under any locale. The list also supports indexed add, insert, delete and set, where
 * out-of-range indices are ignored. It also moves, scales and rotates all points at once. Text
 * that was written must read back to the same points, and the round-trip test checks this for
 * values rounded to four places.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "shared/Punkty.h"
#include "support/TestSupport.h"

#include <QDomDocument>

namespace {

QDomElement elementWithPoints(QDomDocument& doc, const QString& text)
{
    QDomElement e = doc.createElement("Lines");
    e.setAttribute("Points", text);
    return e;
}

} // namespace

TEST(Punkty, OdczytIZapisTekstu)
{
    struct Case {
        QString text;
        TVGPointF points;
        QString written;
    };
    // Parsing rules in these cases: an empty segment between two commas gives a (0, 0) point, a
    // trailing comma adds nothing, exponent notation is accepted, and a non-number reads as 0.
    // Each case is also written back and read again, so the written text must parse to the same
    // points.
    const Case cases[] = {
        { "1.5;2,3;4", { { 1.5f, 2 }, { 3, 4 } }, "1.5000;2.0000,3.0000;4.0000" },
        { "", {}, "" },
        { "1;2,,3;4", { { 1, 2 }, { 0, 0 }, { 3, 4 } }, "1.0000;2.0000,0.0000;0.0000,3.0000;4.0000" },
        { "1;2,", { { 1, 2 } }, "1.0000;2.0000" },
        { "-0.25;1e3", { { -0.25f, 1000 } }, "-0.2500;1000.0000" },
        { "abc", { { 0, 0 } }, "0.0000;0.0000" },
    };
    for (const Case& c : cases) {
        QDomDocument doc;
        QDomElement e = elementWithPoints(doc, c.text);
        const TPunkty points(e, "Points");
        EXPECT_EQ(points.ToArray(), c.points) << c.text.toStdString();
        EXPECT_EQ(points.Count(), int(c.points.size()));
        EXPECT_EQ(points.ToText(), c.written);
        // Writing under a second attribute name lets one element carry both the original text and
        // the rewritten text.
        points.WriteTo(e, "Copy");
        EXPECT_EQ(e.attribute("Copy"), c.written);
        EXPECT_EQ(TPunkty(e, "Copy").ToArray(), c.points);
    }
}

TEST(Punkty, BrakAtrybutuToBrakPunktow)
{
    QDomDocument doc;
    const QDomElement e = doc.createElement("Curve");
    EXPECT_EQ(TPunkty(e, "Points").Count(), 0);
    EXPECT_EQ(TPunkty(e, "Points").ToText(), "");
    // A null QDomNode reads as an empty list, the same as a missing attribute.
    EXPECT_EQ(TPunkty(QDomNode(), "Points").Count(), 0);
    EXPECT_EQ(TPunkty().ToText(), "");
}

TEST(Punkty, TekstNiezaleznyOdUstawienRegionalnych)
{
    taktikon::test::ScopedLocale polish(QLocale(QLocale::Polish, QLocale::Poland));
    QDomDocument doc;
    const TPunkty points(elementWithPoints(doc, "1,5;2"), "Points");
    // Under a Polish locale the comma still splits points, so "1,5;2" becomes the points "1" and
    // "5;2". A point with only one number gets 0 for the other.
    EXPECT_EQ(points.ToText(), "1.0000;0.0000,5.0000;2.0000");  // "," always separates points
    TPunkty written;
    written.Add({ 0.5f, -1 });
    EXPECT_EQ(written.ToText(), "0.5000;-1.0000");
}

TEST(Punkty, ZaokraglonePunktyPrzetrwajaZapisIOdczyt)
{
    TPunkty points;
    // Each value lies at the edge of the fourth decimal, including a large Y and a tiny negative
    // X. These are the cases where rounding to 4 places and printing with four decimals could
    // disagree.
    for (TGPPointF p : { TGPPointF { 1.23456f, -7.00005f }, TGPPointF { 0.12345f, 99999.99995f }, TGPPointF { -0.00005f, 3 } })
        points.Add(TFunMATH::RoundPoint(p, 4));
    QDomDocument doc;
    QDomElement e = doc.createElement("Lines");
    points.WriteTo(e, "Points");
    const TPunkty back(e, "Points");
    ASSERT_EQ(back.Count(), points.Count());
    for (int i = 0; i < points.Count(); ++i)
        EXPECT_EQ(back.Get(i), points.Get(i)) << i;
}

TEST(Punkty, DodajWstawUsunUstaw)
{
    TPunkty p;
    p.Add({ 1, 1 });
    p.Add({ 3, 3 });
    p.Insert(1, { 2, 2 });
    // Insert accepts an index equal to Count and appends the point there.
    p.Insert(3, { 4, 4 });  // at Count: appends
    p.Insert(0, { 0, 0 });
    EXPECT_EQ(p.ToArray(), (TVGPointF { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 } }));
    p.Delete(0);
    p.Delete(3);
    p.Set(1, { 9, 8 });
    EXPECT_EQ(p.ToArray(), (TVGPointF { { 1, 1 }, { 9, 8 }, { 3, 3 } }));
    EXPECT_EQ(p.Get(1), (TGPPointF { 9, 8 }));

    // Indices outside the list change nothing and read as (0, 0).
    for (int bad : { -1, 3, 100 }) {
        p.Set(bad, { 5, 5 });
        p.Delete(bad);
        p.TranslatePoint(bad, 1, 1);
        EXPECT_EQ(p.Get(bad), (TGPPointF {}));
    }
    // Count is 3 here, so index 4 is past Count and -1 is negative. Both inserts are ignored,
    // unlike an insert at Count, which appends.
    p.Insert(4, { 5, 5 });
    p.Insert(-1, { 5, 5 });
    EXPECT_EQ(p.ToArray(), (TVGPointF { { 1, 1 }, { 9, 8 }, { 3, 3 } }));
}

TEST(Punkty, PrzesunSkalujObroc)
{
    const TVGPointF start { { 0, 0 }, { 10, 0 }, { 10, 5 } };
    struct Case {
        const char* name;
        void (*apply)(TPunkty&);
        TVGPointF expected;
    };
    // Scale takes x and y factors and a centre. For (0, 0) with factor 2 about (10, 0), x becomes
    // 10 + 2·(0 − 10) = −10, and for (10, 5) with y factor 0.5, y becomes 2.5. Rotate by 90 about
    // the origin maps (x, y) to (−y, x), so (10, 5) becomes (−5, 10).
    const Case cases[] = {
        { "Translate", [](TPunkty& p) { p.Translate(2, -1); }, { { 2, -1 }, { 12, -1 }, { 12, 4 } } },
        { "TranslatePoint", [](TPunkty& p) { p.TranslatePoint(1, 2, -1); }, { { 0, 0 }, { 12, -1 }, { 10, 5 } } },
        { "Scale", [](TPunkty& p) { p.Scale(2, 0.5f, 10, 0); }, { { -10, 0 }, { 10, 0 }, { 10, 2.5f } } },
        { "Scale mirror", [](TPunkty& p) { p.Scale(-1, 1, 5, 0); }, { { 10, 0 }, { 0, 0 }, { 0, 5 } } },
        { "Rotate", [](TPunkty& p) { p.Rotate({ 0, 0 }, 90); }, { { 0, 0 }, { 0, 10 }, { -5, 10 } } },
        { "Rotate about", [](TPunkty& p) { p.Rotate({ 10, 0 }, 180); }, { { 20, 0 }, { 10, 0 }, { 10, -5 } } },
    };
    for (const Case& c : cases) {
        TPunkty p;
        for (TGPPointF q : start)
            p.Add(q);
        c.apply(p);
        ASSERT_EQ(p.Count(), int(c.expected.size())) << c.name;
        for (int i = 0; i < p.Count(); ++i) {
            // Coordinates are compared within 1e-4, not exactly, because scaling and rotation give
            // float results.
            EXPECT_NEAR(p.Get(i).X, c.expected[size_t(i)].X, 1e-4) << c.name << " " << i;
            EXPECT_NEAR(p.Get(i).Y, c.expected[size_t(i)].Y, 1e-4) << c.name << " " << i;
        }
    }
}
