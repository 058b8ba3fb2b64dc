/*
 * Checks the XML lookup helpers of TFunXML against one small drawing with nested groups and a
 * duplicated Id. FindOutermost climbs from a node to its outermost ancestor of a given name.
 * FindById searches a subtree and returns the first match in document order. IndexById gives the
 * found node's position among its siblings, and FindChild looks only at direct children.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"

using taktikon::test::rysunek;

namespace {

const char* const Zagniezdzony = R"(<Taktikon><Guides/><Layer Id="L0"/><Layer Id="L1"><Text Id="T"/>
    <Group Id="G1"><Group Id="G2"><Lines Id="A"/><Lines Id="A"/></Group></Group></Layer></Taktikon>)";

} // namespace

TEST(XmlSzukanie, NajbardziejZewnetrznyPrzezZagniezdzoneGrupy)
{
    const QDomDocument document = rysunek(Zagniezdzony);
    const QDomNode root = document.documentElement();
    // FindById returns the first of the two Lines elements sharing Id "A", and the climbs below
    // start from it.
    const QDomNode lines = TFunXML::FindById(root, "A");
    struct Row {
        const char* name;
        const char* id;
    };
    // The outermost match wins, so from A, Group gives G1 rather than the nearer G2. The start
    // node itself counts, so Lines gives A. No match gives a null node, whose Id attribute reads
    // as an empty string.
    for (const Row& row : { Row{ "Layer", "L1" }, Row{ "Group", "G1" }, Row{ "Lines", "A" }, Row{ "Map", "" } })
        EXPECT_EQ(TFunXML::FindOutermost(lines, row.name).toElement().attribute("Id"), row.id) << row.name;
    EXPECT_EQ(TFunXML::FindOutermost(lines, "Taktikon"), root);
    EXPECT_TRUE(TFunXML::FindOutermost(QDomNode(), "Layer").isNull());
}

TEST(XmlSzukanie, SzukaniePoIdIIndeks)
{
    const QDomDocument document = rysunek(Zagniezdzony);
    const QDomNode root = document.documentElement();
    const QDomNode first = TFunXML::FindById(root, "A");
    EXPECT_EQ(first, TFunXML::FindById(root, "G2").firstChild());
    EXPECT_EQ(TFunXML::FindById(root, "L1").nodeName(), "Layer");
    EXPECT_TRUE(TFunXML::FindById(root, "nope").isNull());
    EXPECT_TRUE(TFunXML::FindById(root, "").isNull());
    // The search stays inside the given subtree: L0 has no children, so A is not found from there.
    EXPECT_TRUE(TFunXML::FindById(TFunXML::FindById(root, "L0"), "A").isNull());
    // The start node itself is a candidate, so searching from A finds A.
    EXPECT_EQ(TFunXML::FindById(first, "A"), first);

    struct Row {
        const char* id;
        int index;
    };
    // The index counts all siblings, Guides included: L0 is 1 and L1 is 2 under the root, and G1
    // is 1 after Text in L1. A missing Id gives 0, the same as a first child.
    for (const Row& row : { Row{ "L0", 1 }, Row{ "L1", 2 }, Row{ "G1", 1 }, Row{ "A", 0 }, Row{ "nope", 0 } })
        EXPECT_EQ(TFunXML::IndexById(root, row.id), row.index) << row.id;
}

TEST(XmlSzukanie, SzukanieDziecka)
{
    const QDomDocument document = rysunek(Zagniezdzony);
    const QDomNode root = document.documentElement();
    // Only direct children are searched and the first match is returned: L0 rather than L1. Text,
    // a grandchild, is not found.
    EXPECT_EQ(TFunXML::FindChild(root, "Layer").toElement().attribute("Id"), "L0");
    EXPECT_EQ(TFunXML::FindChild(root, "Guides").nodeName(), "Guides");
    EXPECT_TRUE(TFunXML::FindChild(root, "Text").isNull());
    EXPECT_TRUE(TFunXML::FindChild(QDomNode(), "Text").isNull());
}
