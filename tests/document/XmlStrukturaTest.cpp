/*
 * Tests structural edits in TFunXML. It covers id allocation from one LastId counter, and moving
 * nodes among siblings, to an edge or into another parent, one at a time or in batches. It also
 * covers pruning non-elements, deleting nodes, removing empty texts, XIndex numbering and
 * TozsamoscWezla identity. Each case parses a fresh document, and wezel finds nodes by Id from the
 * root.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"

#include <functional>

using taktikon::test::rysunek;
using taktikon::test::idyDzieci;

namespace {

const char* const Warstwa = R"(<Taktikon><Layer Id="L"><Lines Id="A"/><Lines Id="B"/><Lines Id="C"/></Layer></Taktikon>)";

QDomNode wezel(const QDomDocument& document, const QString& id)
{
    return TFunXML::FindById(document.documentElement(), id);
}

} // namespace

TEST(XmlStruktura, NoweIdMaJedenLicznik)
{
    // A missing LastId behaves like -1, so the first id is 0. All prefixes draw from the same
    // counter.
    QDomDocument document = rysunek("<Taktikon/>");
    const QDomElement root = document.documentElement();
    EXPECT_EQ(TFunXML::NewId(root, "Layer"), "Layer0");
    EXPECT_EQ(root.attribute("LastId"), "0");
    EXPECT_EQ(TFunXML::NewId(root, "Layer"), "Layer1");
    EXPECT_EQ(TFunXML::NewId(root, "Lines"), "Lines2");
    EXPECT_EQ(TFunXML::NewId(root, "Text"), "Text3");
    EXPECT_EQ(root.attribute("LastId"), "3");

    // Unreadable LastId text restarts the counter at 0. 2147483647 steps to 2147483648, so the
    // counter is not limited to a 32-bit int.
    root.toElement().setAttribute("LastId", "abc");
    EXPECT_EQ(TFunXML::NewId(root, "Group"), "Group0");
    root.toElement().setAttribute("LastId", "2147483647");
    EXPECT_EQ(TFunXML::NewId(root, "Group"), "Group2147483648");
    EXPECT_EQ(TFunXML::NewId(root, "Lines"), "Lines2147483649");
}

TEST(XmlStruktura, PrzesuniecieWsrodRodzenstwaZwracaWezelWDrzewie)
{
    // by and toEdge wrap both move functions into one callable type for the table.
    const auto by = [](int delta) { return [delta](const QDomNode& n) { return TFunXML::MoveNodeBy(n, delta); }; };
    const auto toEdge = [](bool first) { return [first](const QDomNode& n) { return TFunXML::MoveNodeToEdge(n, first); }; };
    struct Row {
        const char* id;
        const char* move;
        std::function<QDomNode(const QDomNode&)> apply;
        QStringList order;
    };
    // A move past either end, such as A by -1, C by +1 or A by +3, leaves the order unchanged
    // instead of clamping. Moving by 0, or to an edge the node already holds, changes nothing.
    const Row rows[] = {
        { "A", "by -1", by(-1), { "A", "B", "C" } },   { "C", "by +1", by(1), { "A", "B", "C" } },
        { "A", "by +1", by(1), { "B", "A", "C" } },    { "A", "by +2", by(2), { "B", "C", "A" } },
        { "C", "by -2", by(-2), { "C", "A", "B" } },   { "B", "by 0", by(0), { "A", "B", "C" } },
        { "A", "by +3", by(3), { "A", "B", "C" } },    { "B", "by -1", by(-1), { "B", "A", "C" } },
        { "C", "to first", toEdge(true), { "C", "A", "B" } }, { "A", "to last", toEdge(false), { "B", "C", "A" } },
        { "A", "to first", toEdge(true), { "A", "B", "C" } }, { "C", "to last", toEdge(false), { "A", "B", "C" } },
        { "B", "to first", toEdge(true), { "B", "A", "C" } },
    };
    for (const Row& row : rows) {
        const QDomDocument document = rysunek(Warstwa);
        const QDomNode layer = wezel(document, "L");
        const QDomNode moved = row.apply(wezel(document, row.id));
        EXPECT_EQ(idyDzieci(layer), row.order) << row.id << " " << row.move;
        EXPECT_EQ(moved.parentNode(), layer);
        // The returned handle must be the node that is still in the tree, the one found again by
        // its id.
        EXPECT_EQ(moved, wezel(document, row.id));
    }
}

TEST(XmlStruktura, PrzesuniecieLiczyTylkoElementy)
{
    const QDomDocument document =
        rysunek(R"(<Taktikon><Layer Id="L"><Lines Id="A"/><!--x--><Lines Id="B"/><!--y--></Layer></Taktikon>)");
    // Comments are not counted as positions, so A passes B. The comments are also gone afterwards,
    // leaving 2 children.
    TFunXML::MoveNodeBy(wezel(document, "A"), 1);
    EXPECT_EQ(idyDzieci(wezel(document, "L")), QStringList({ "B", "A" }));
    EXPECT_EQ(wezel(document, "L").childNodes().count(), 2);
}

TEST(XmlStruktura, PrzeniesienieDoRodzica)
{
    const QDomDocument document = rysunek(
        R"(<Taktikon><Layer Id="L"><Lines Id="A"/><Group Id="G"><Arc Id="H"/></Group></Layer><Layer Id="M"/></Taktikon>)");
    // The moved node becomes the target's last child.
    const QDomNode moved = TFunXML::MoveNodeInto(wezel(document, "A"), wezel(document, "G"));
    EXPECT_EQ(moved.parentNode(), wezel(document, "G"));
    EXPECT_EQ(idyDzieci(wezel(document, "G")), QStringList({ "H", "A" }));
    EXPECT_EQ(idyDzieci(wezel(document, "L")), QStringList({ "G" }));

    // Into itself or below itself: nothing changes.
    for (const char* target : { "G", "H", "A" }) {
        const QDomNode same = TFunXML::MoveNodeInto(wezel(document, "G"), wezel(document, target));
        EXPECT_EQ(same.parentNode(), wezel(document, "L")) << target;
    }
    TFunXML::MoveNodeInto(wezel(document, "G"), wezel(document, "M"));
    EXPECT_EQ(idyDzieci(wezel(document, "M")), QStringList({ "G" }));
    EXPECT_TRUE(idyDzieci(wezel(document, "L")).isEmpty());
}

TEST(XmlStruktura, PrzycinanieIUsuwanie)
{
    QDomDocument document = rysunek("<Map><!--c--><?pi x?><![CDATA[QUJD]]><Lines/></Map>");
    QDomElement map = document.documentElement();
    // Added after parsing so that a whitespace-only text node is certainly present.
    map.appendChild(document.createTextNode("  \n"));
    // Comments, processing instructions and text are removed; CDATA and elements are kept.
    TFunXML::PruneNonElements(map);
    ASSERT_EQ(map.childNodes().count(), 2);
    EXPECT_TRUE(map.firstChild().isCDATASection());
    EXPECT_TRUE(map.lastChild().isElement());

    EXPECT_TRUE(TFunXML::DeleteNode(map.lastChild()));
    EXPECT_EQ(map.childNodes().count(), 1);
    // Fails for a null node and for an element that has no parent.
    EXPECT_FALSE(TFunXML::DeleteNode(QDomNode()));
    EXPECT_FALSE(TFunXML::DeleteNode(document.createElement("Loose")));
}

TEST(XmlStruktura, UsuniecieGdyPustyTekst)
{
    struct Row {
        const char* element;
        bool removed;
    };
    // Only a Text element is removed, and only when its Text attribute is empty or missing; a
    // single space counts as text.
    const Row rows[] = {
        { R"(<Text Id="T" Text=""/>)", true },     { R"(<Text Id="T"/>)", true },
        { R"(<Text Id="T" Text="a"/>)", false },   { R"(<Text Id="T" Text=" "/>)", false },
        { R"(<Lines Id="T" Text=""/>)", false },
    };
    for (const Row& row : rows) {
        const QDomDocument document = rysunek(QByteArray("<Layer>") + row.element + "</Layer>");
        EXPECT_EQ(TFunXML::RemoveIfEmptyText(document.documentElement().firstChild()), row.removed) << row.element;
        EXPECT_EQ(document.documentElement().hasChildNodes(), !row.removed);
    }
    EXPECT_FALSE(TFunXML::RemoveIfEmptyText(QDomNode()));
}

TEST(XmlStruktura, NumeracjaXIndexWPorzadkuWzdluznym)
{
    QDomDocument document = rysunek(R"(<Taktikon><Guides><Guide Id="g"/></Guides><Layer Id="L"><Group Id="G">
        <Lines Id="A"/><![CDATA[x]]><Group Id="H"><Arc Id="B"/></Group></Group><Text Id="C"/></Layer></Taktikon>)");
    const QDomElement root = document.documentElement();
    // Numbers in preorder starting at 1 for the root: Guides 2, Guide 3, L 4, G 5, A 6, H 7, B 8,
    // C 9. The CDATA node is skipped.
    TFunXML::RenumberXIndex(root);
    struct Row {
        const char* id;
        int xIndex;
    };
    for (const Row& row : { Row{ "g", 3 }, Row{ "L", 4 }, Row{ "G", 5 }, Row{ "A", 6 }, Row{ "H", 7 }, Row{ "B", 8 },
                            Row{ "C", 9 } })
        EXPECT_EQ(TFunXML::ReadInt(wezel(document, row.id), "XIndex", 0), row.xIndex) << row.id;
    EXPECT_EQ(root.attribute("XIndex"), "1");
    EXPECT_EQ(root.firstChildElement().attribute("XIndex"), "2");
    EXPECT_EQ(TFunXML::MaxXIndex(root), 9);
    // MaxXIndex covers only the given subtree: H holds 7 and B 8.
    EXPECT_EQ(TFunXML::MaxXIndex(wezel(document, "H")), 8);

    // Renumbering a subtree starts again at 1.
    TFunXML::RenumberXIndex(wezel(document, "H"));
    EXPECT_EQ(TFunXML::ReadInt(wezel(document, "B"), "XIndex", 0), 2);
    // A null node gives 0.
    EXPECT_EQ(TFunXML::MaxXIndex(QDomNode()), 0);
}

// Moving several nodes at once gives what moving them one by one gives,
// refusals included, with the target cleaned of what is not an element.
TEST(XmlStruktura, PrzeniesienieWieluJakPoJednym)
{
    const char* const xml = R"(<Taktikon><Layer Id="L"><Lines Id="A"/><!--x--><Group Id="G"><!--y--><Arc Id="H"/>
        </Group><Lines Id="B"/><Group Id="P"><Group Id="Q"/></Group></Layer><Layer Id="M"><Text Id="T"/></Layer>
        </Taktikon>)";
    struct Przypadek {
        QStringList wezly;
        const char* cel;
    };
    // In the third case P holds Q, so only P is refused. In the fourth, G into itself is refused.
    const Przypadek przypadki[] = {
        { { "A", "B", "T" }, "G" },
        { { "B", "G", "A" }, "M" },
        { { "A", "P", "B" }, "Q" }, // P holds Q: refused, the others move
        { { "G" }, "G" },
    };
    for (const Przypadek& p : przypadki) {
        const QDomDocument poJednym = rysunek(xml);
        for (const QString& id : p.wezly)
            TFunXML::MoveNodeInto(wezel(poJednym, id), wezel(poJednym, p.cel));
        const QDomDocument razem = rysunek(xml);
        TListaWezlow wezly;
        for (const QString& id : p.wezly)
            wezly << wezel(razem, id);
        TFunXML::MoveNodesInto(wezly, wezel(razem, p.cel));
        EXPECT_EQ(Rysunek::DoTekstu(razem), Rysunek::DoTekstu(poJednym)) << p.cel;
        // Handles taken before the batch move must still name the moved nodes.
        for (const QDomNode& n : wezly)
            EXPECT_EQ(n, wezel(razem, n.toElement().attribute("Id"))) << "handles stay valid";
    }
    const QDomDocument document = rysunek(xml);
    TFunXML::MoveNodesInto({ wezel(document, "A") }, wezel(document, "G"));
    EXPECT_EQ(idyDzieci(wezel(document, "G")), QStringList({ "H", "A" }));
    // The comment inside G was removed, leaving H and A.
    EXPECT_EQ(wezel(document, "G").childNodes().count(), 2);
    // A node from another drawing is refused.
    const QDomDocument other = rysunek(xml);
    // The node belongs to another document, so G is unchanged.
    TFunXML::MoveNodesInto({ wezel(other, "B") }, wezel(document, "G"));
    EXPECT_EQ(idyDzieci(wezel(document, "G")), QStringList({ "H", "A" }));
}

TEST(DrzewoXml, TozsamoscWezlaWspolnaDlaUchwytow)
{
    const QDomDocument document = rysunek(Warstwa);
    const QDomNode a = wezel(document, "A");
    const QDomNode a2 = document.documentElement().firstChild().firstChild();
    // Two handles to the same node, including an element handle, share one identity; a different
    // node differs, and a null node gives nullptr.
    EXPECT_EQ(TozsamoscWezla(a), TozsamoscWezla(a2));
    EXPECT_EQ(TozsamoscWezla(a.toElement()), TozsamoscWezla(a));
    EXPECT_NE(TozsamoscWezla(a), TozsamoscWezla(wezel(document, "B")));
    EXPECT_EQ(TozsamoscWezla(QDomNode()), nullptr);
}

// Numbers already right stay as written; wrong, unreadable or missing ones
// are written.
TEST(XmlStruktura, NumeracjaPoprawiaTylkoZleNumery)
{
    QDomDocument document = rysunek(R"(<Taktikon XIndex="1"><Layer Id="L" XIndex="02"><Lines Id="A" XIndex="abc"/>
        <Lines Id="B" XIndex=""/><Lines Id="C"/><Lines Id="D" XIndex="99"/><Lines Id="E" XIndex="6"/></Layer></Taktikon>)");
    // Expected numbers: root 1, L 2, then A to E as 3 to 7. L's "02" already reads as 2 and is
    // kept as written. "abc", empty, missing, 99 and E's 6 are all rewritten.
    TFunXML::RenumberXIndex(document.documentElement());
    const char* const oczekiwane[][2] = { { "L", "02" }, { "A", "3" }, { "B", "4" }, { "C", "5" }, { "D", "6" },
                                          { "E", "7" } };
    for (const auto& [id, numer] : oczekiwane)
        EXPECT_EQ(wezel(document, id).toElement().attribute("XIndex"), numer) << id;
}
