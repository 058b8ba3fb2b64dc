/*
 * Tests the two collectors that walk a drawing: CollectVisibleShapes, which decides which nodes
 * count as visible shapes, and CollectSnapPoints, which decides which points each shape offers and
 * how excluded nodes and hidden layers prune the walk. Both append to the caller's list. punkty
 * copies collected points into a TVGPointF so rows compare by value.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"

using taktikon::test::rysunek;
using taktikon::test::idy;

TEST(XmlKolekcje, WidoczneKsztaltyBioraGrupyWCalosciIPomijajaUkryte)
{
    const QDomDocument document = rysunek(R"(<Taktikon><Guides><Guide Id="g"/></Guides>
        <Layer Id="L0"><Lines Id="A"/><Text Id="B" Visible="0"/><Group Id="G"><Arc Id="C"/></Group></Layer>
        <Layer Id="L1" Visible="0"><Curve Id="D"/></Layer>
        <Layer Id="L2" Visible="1" Blocked="1"><Other Id="X"><Curve Id="E"/></Other><Group Id="H" Visible="false"/></Layer>
        <Map/></Taktikon>)");
    // Guides are skipped, and hidden Text B and hidden layer L1 are left out. Group G counts as
    // one shape without its Arc. A blocked layer still counts. The unknown Other is not collected,
    // but its Curve E is. Group H with Visible="false" is skipped.
    TListaWezlow list;
    TFunXML::CollectVisibleShapes(document.documentElement(), list);
    EXPECT_EQ(idy(list), QStringList({ "A", "G", "E" }));

    // Appends, and collects the members of a group asked directly.
    TFunXML::CollectVisibleShapes(TFunXML::FindById(document.documentElement(), "G"), list);
    EXPECT_EQ(idy(list), QStringList({ "A", "G", "E", "C" }));
}

namespace {

TVGPointF punkty(const TListaPunktow& list)
{
    TVGPointF points;
    // Each entry of TListaPunktow is dereferenced to copy its point.
    for (const auto& p : list)
        points.push_back(*p);
    return points;
}

} // namespace

TEST(XmlKolekcje, PunktyPrzyciaganiaLiniiDodajaSrodkiBokow)
{
    struct Row {
        const char* element;
        TVGPointF expected;
    };
    // Lines give their vertices, then the midpoint of each side. Closed="1" adds the closing side
    // (10;6 to 0;0, midpoint 5;3), and a missing Closed counts as open. A single point gives no
    // midpoint. Curve and Arc give only their points, Text gives only Pos, a Group gives its
    // members' points, and Guides and hidden shapes give none.
    const Row rows[] = {
        { R"(<Lines Points="0;0,10;0,10;6" Closed="1"/>)", { { 0, 0 }, { 10, 0 }, { 10, 6 }, { 5, 0 }, { 10, 3 }, { 5, 3 } } },
        { R"(<Lines Points="0;0,10;0,10;6" Closed="0"/>)", { { 0, 0 }, { 10, 0 }, { 10, 6 }, { 5, 0 }, { 10, 3 } } },
        { R"(<Lines Points="0;0,10;0,10;6"/>)", { { 0, 0 }, { 10, 0 }, { 10, 6 }, { 5, 0 }, { 10, 3 } } },
        { R"(<Lines Points="1.00003;0,2;0"/>)", { { 1.0f, 0 }, { 2, 0 }, { 1.5f, 0 } } },
        { R"(<Lines Points="" Closed="1"/>)", {} },
        { R"(<Lines Points="4;4" Closed="1"/>)", { { 4, 4 } } },
        { R"(<Curve Points="0;0,10;0,10;6" Closed="1"/>)", { { 0, 0 }, { 10, 0 }, { 10, 6 } } },
        { R"(<Arc Points="0;0,10;0,3;3" HeightRatio="20"/>)", { { 0, 0 }, { 10, 0 }, { 3, 3 } } },
        { R"(<Text Pos="2,5;7" Points="1;1"/>)", { { 2.5f, 7 } } },
        { R"(<Group Points="1;1"><Text Pos="1;2"/></Group>)", { { 1, 2 } } },
        { R"(<Guide Pos="1;2"/>)", {} },
        { R"(<Lines Points="0;0,2;0" Visible="0"/>)", {} },
    };
    for (const Row& row : rows) {
        const QDomDocument document = taktikon::test::rysunek(QByteArray("<Layer>") + row.element + "</Layer>");
        TListaPunktow list;
        TFunXML::CollectSnapPoints(document.documentElement(), {}, list);
        EXPECT_EQ(punkty(list), row.expected) << row.element;
    }
}

TEST(XmlKolekcje, PunktyPrzyciaganiaPomijajaWykluczoneIUkrytePoddrzewa)
{
    const QDomDocument document = rysunek(R"(<Taktikon><Guides><Guide Pos="9;9"/></Guides>
        <Layer Id="L0"><Text Id="A" Pos="1;1"/><Group Id="G"><Text Id="B" Pos="2;2"/></Group></Layer>
        <Layer Id="L1" Visible="0"><Text Id="C" Pos="3;3"/></Layer>
        <Layer Id="L2"><Text Id="D" Pos="4;4"/><Text Id="E" Pos="5;5"/></Layer></Taktikon>)");
    const QDomNode root = document.documentElement();
    TListaPunktow list;
    // Excluding G and E drops B and E. L1 is hidden and the guide is skipped, leaving (1;1) and
    // (4;4).
    TFunXML::CollectSnapPoints(root, { TFunXML::FindById(root, "G"), TFunXML::FindById(root, "E") }, list);
    EXPECT_EQ(punkty(list), (TVGPointF{ { 1, 1 }, { 4, 4 } }));

    // Asked directly, G's own members are collected and appended after the earlier points.
    TFunXML::CollectSnapPoints(TFunXML::FindById(root, "G"), {}, list);
    EXPECT_EQ(punkty(list), (TVGPointF{ { 1, 1 }, { 4, 4 }, { 2, 2 } }));
}
