/*
 * Tests Warstwy on new and hand-built drawings: adding the standard layers, where a new layer goes
 * relative to the current layer and the title-block layer, and the id and name it receives.
 * Results are checked through dzieci, which lists the root's child elements as "tag:Id:Name".
 */
#include "DokumentTestowy.h"

#include "document/Warstwy.h"

using taktikon::test::rysunek;

namespace {

// "Id:Name" of the root's children, in document order.
QStringList dzieci(const QDomElement& root)
{
    // A missing attribute gives an empty part, so Guides appears as "Guides::".
    QStringList items;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        items << child.tagName() + ':' + child.attribute("Id") + ':' + child.attribute("Name");
    return items;
}

} // namespace

TEST(Warstwy, NowyRysunekDostajeTabelkeNaGorzeIWarstweAktualna)
{
    QDomDocument document = Rysunek::Nowy();
    const QDomElement root = document.documentElement();
    // The first call returns true and builds Guides, "Warstwa 1" and then "Tabelka" last, so
    // Tabelka comes after every other layer. ALayer names Layer1, and LastId 1 matches the two
    // numbers used, 0 and 1.
    ASSERT_TRUE(Warstwy::DodajStandardoweWarstwy(root));
    EXPECT_EQ(dzieci(root), (QStringList{ "Guides::", "Layer:Layer1:Warstwa 1", "Layer:Layer0:Tabelka" }));
    EXPECT_EQ(root.attribute("ALayer"), "Layer1");
    EXPECT_EQ(root.attribute("LastId"), "1");
    const QDomElement layer = root.lastChildElement();
    EXPECT_EQ(layer.attribute("Visible"), "1");
    EXPECT_EQ(layer.attribute("Blocked"), "0");

    // The second call must return false and leave the serialized text byte for byte unchanged.
    const QByteArray before = Rysunek::DoTekstu(document);
    EXPECT_FALSE(Warstwy::DodajStandardoweWarstwy(root));
    EXPECT_EQ(Rysunek::DoTekstu(document), before);
}

TEST(Warstwy, NowaWarstwaNadAktualnaAleNigdyNadTabelka)
{
    struct Przypadek {
        const char* current;
        QStringList order;
    };
    // A new layer goes just above the current one. When the current layer is Tabelka (Layer0), it
    // still goes below Tabelka. With no current layer it goes first after Guides. In every row it
    // gets id Layer2 and becomes ALayer.
    const Przypadek cases[] = {
        { "Layer1", { "Guides::", "Layer:Layer1:Warstwa 1", "Layer:Layer2:Nowa", "Layer:Layer0:Tabelka" } },
        { "Layer0", { "Guides::", "Layer:Layer1:Warstwa 1", "Layer:Layer2:Nowa", "Layer:Layer0:Tabelka" } },
        { "", { "Guides::", "Layer:Layer2:Nowa", "Layer:Layer1:Warstwa 1", "Layer:Layer0:Tabelka" } },
    };
    for (const Przypadek& c : cases) {
        QDomDocument document = Rysunek::Nowy();
        const QDomElement root = document.documentElement();
        Warstwy::DodajStandardoweWarstwy(root);
        const QDomElement added = Warstwy::DodajWarstwe(root, "Nowa", c.current);
        EXPECT_EQ(dzieci(root), c.order) << c.current;
        EXPECT_EQ(added.attribute("Id"), "Layer2");
        EXPECT_EQ(root.attribute("ALayer"), "Layer2");
    }
}

TEST(Warstwy, PustaNazwaLiczyDzieciKorzenia)
{
    // With no name given and three root children here, the name comes out "Warstwa 2". The id is
    // LastId 7 + 1, so Layer8.
    QDomDocument document = rysunek("<Taktikon LastId=\"7\"><Guides/><Layer Id=\"Layer0\"/><Map/></Taktikon>");
    const QDomElement added = Warstwy::DodajWarstwe(document.documentElement(), {}, "Layer0");
    EXPECT_EQ(added.attribute("Name"), "Warstwa 2");
    EXPECT_EQ(added.attribute("Id"), "Layer8");
}
