/*
 * Checks TFunMATH::GuideIntersections, which reads the Guide children of a guides element, each a
 * line through Pos at Angle degrees. It fills a point list with their crossings rounded to 4
 * decimals. Each crossing is expected twice, once from each guide of the pair, and parallel guides
 * add none.
 */
#include <gtest/gtest.h>

#include "geometry/FunMATH.h"
#include "geometry/PomocTestow.h"

#include <QDomDocument>

namespace {

// The parse result is not checked; every case here is well formed.
std::vector<TGPPointF> crossingsOf(const QString& guidesXml)
{
    QDomDocument doc;
    doc.setContent(guidesXml);
    TListaPunktow list;
    TFunMATH::GuideIntersections(doc.documentElement(), list);
    return taktikon::test::values(list);
}

} // namespace

TEST(Prowadnice, KazdePrzeciecieDwukrotnie)
{
    struct Case {
        QString xml;
        std::vector<TGPPointF> expected;
    };
    // The expected order matches taking each guide in turn against every other: 1 with 3, 2 with
    // 3, then 3 with 1 and 3 with 2. A guide with no Angle is horizontal, here through y = 2, and
    // the 45 degree guide through (4, 4) meets it at (2, 2).
    const Case cases[] = {
        // Two parallel horizontals and one vertical: two crossings, each twice.
        { R"(<Guides><Guide Id="1" Pos="0;1" Angle="0.00"/><Guide Id="2" Pos="0;5" Angle="180.00"/>
             <Guide Id="3" Pos="3;0" Angle="90.00"/></Guides>)",
          { { 3, 1 }, { 3, 5 }, { 3, 1 }, { 3, 5 } } },
        // Missing angle reads 0; other children are not guides.
        { R"(<Guides><Guide Pos="0;2"/><Comment/><Guide Pos="4;4" Angle="45"/></Guides>)",
          { { 2, 2 }, { 2, 2 } } },
        // Crossings are rounded to 4 decimals.
        { R"(<Guides><Guide Pos="0;0" Angle="0"/><Guide Pos="0.333333;7" Angle="270"/></Guides>)",
          { { 0.3333f, 0 }, { 0.3333f, 0 } } },
        { R"(<Guides><Guide Pos="0;0" Angle="90"/><Guide Pos="5;0" Angle="270"/></Guides>)", {} },
        { R"(<Guides><Guide Pos="0;0" Angle="30"/></Guides>)", {} },
        { R"(<Guides/>)", {} },
    };
    for (const Case& c : cases) {
        const std::vector<TGPPointF> found = crossingsOf(c.xml);
        ASSERT_EQ(found.size(), c.expected.size()) << c.xml.toStdString();
        for (size_t i = 0; i < found.size(); ++i)
            taktikon::test::expectNear(found[i], c.expected[i]);
    }
}
