#include <gtest/gtest.h>

#include "geometry/FunMATH.h"

#include <QDomDocument>

namespace {

// A layer with a polyline, a group holding a text and a curve, and a text
// without a position.
QDomDocument sample()
{
    QDomDocument doc;
    doc.setContent(QStringLiteral(R"(<Taktikon><Layer Id="1">
        <Lines Id="2" Points="0;0,10;0,10;10"/>
        <Group Id="3">
          <Text Id="4" Pos="20;20" Points="99;99"/>
          <Curve Id="5" Points="30;0,40;0"/>
        </Group>
        <Text Id="6"/>
      </Layer></Taktikon>)"));
    return doc;
}

} // namespace

TEST(NajblizszyPunkt, NajblizszyPrzezCalePoddrzewo)
{
    const QDomDocument doc = sample();
    const QList<QDomNode> layer { doc.documentElement().firstChild() };
    struct Case {
        TGPPointF a, start, expected;
    };
    const Case cases[] = {
        { { 9, 1 }, { 1000, 1000 }, { 10, 0 } },
        { { 21, 19 }, { 1000, 1000 }, { 20, 20 } },   // a Text offers its Pos
        { { 99, 99 }, { 1000, 1000 }, { 20, 20 } },   // ...and not its Points
        { { 39, 1 }, { 1000, 1000 }, { 40, 0 } },     // inside a group
        { { 9, 1 }, { 9, 2 }, { 9, 2 } },             // start itself is nearer
        { { 5, 0 }, { 5, 5 }, { 5, 5 } },             // ties keep start (0;0 and 10;0 are 5 away too)
        { { 5, 0 }, { 1000, 1000 }, { 0, 0 } },       // ties keep the earlier point
    };
    for (const Case& c : cases) {
        const TGPPointF found = TFunMATH::NearestPoint(c.a, c.start, layer);
        EXPECT_EQ(found, c.expected) << c.a.X << ";" << c.a.Y;
    }
}

TEST(NajblizszyPunkt, KolejnoscWezlowNaLiscieDecydujePrzyRownych)
{
    const QDomDocument doc = sample();
    const QDomElement layer = doc.documentElement().firstChildElement();
    const QDomNode lines = layer.firstChildElement("Lines");
    const QDomNode group = layer.firstChildElement("Group");
    // (25, 10) is sqrt(125) from 30;0 and from 20;20, and 15 from 10;10.
    EXPECT_EQ(TFunMATH::NearestPoint({ 25, 10 }, { 1000, 0 }, { group, lines }), (TGPPointF { 20, 20 }));
    EXPECT_EQ(TFunMATH::NearestPoint({ 25, 10 }, { 1000, 0 }, { lines }), (TGPPointF { 10, 10 }));
    EXPECT_EQ(TFunMATH::NearestPoint({ 25, 10 }, { 1, 2 }, {}), (TGPPointF { 1, 2 }));
}
