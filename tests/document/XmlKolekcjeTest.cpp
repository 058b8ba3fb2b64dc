#include "DokumentTestowy.h"

#include "document/FunXML.h"

using taktikon::test::dokument;
using taktikon::test::idy;

TEST(XmlKolekcje, CollectVisibleShapesTakesGroupsWholeAndSkipsHidden)
{
    const QDomDocument document = dokument(R"(<Taktikon><Guides><Guide Id="g"/></Guides>
        <Layer Id="L0"><Lines Id="A"/><Text Id="B" Visible="0"/><Group Id="G"><Arc Id="C"/></Group></Layer>
        <Layer Id="L1" Visible="0"><Curve Id="D"/></Layer>
        <Layer Id="L2" Visible="1" Blocked="1"><Other Id="X"><Curve Id="E"/></Other><Group Id="H" Visible="false"/></Layer>
        <Map/></Taktikon>)");
    TListaWezlow list;
    TFunXML::CollectVisibleShapes(document.documentElement(), list);
    EXPECT_EQ(idy(list), QStringList({ "A", "G", "E" }));

    // Appends, and collects the members of a group asked directly.
    TFunXML::CollectVisibleShapes(TFunXML::FindById(document.documentElement(), "G"), list);
    EXPECT_EQ(idy(list), QStringList({ "A", "G", "E", "C" }));
}
