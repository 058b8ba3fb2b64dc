/*
 * Tests Schemat's element-kind checks and Rysunek's creation, reading and writing of drawings. A
 * new drawing holds an XML declaration, a creator comment and a root with only Guides. Reading
 * accepts any indentation and another root name. Writing declares UTF-8, indents two spaces and
 * puts attributes in a set order, whatever order they were added in. Failed reads leave the
 * document as it was.
 */
#include <gtest/gtest.h>

#include "document/Rysunek.h"
#include "document/Schemat.h"

#include <QDomComment>

TEST(Schemat, RodzajeElementow)
{
    struct Row {
        QString name;
        bool shape;
        bool shapeOrGroup;
    };
    // Matching is exact and case-sensitive, so "lines", an empty name and a comma-joined list are
    // no kind. Group counts only for JestKsztaltemLubGrupa, and Layer, Line and Guides count for
    // neither.
    const Row rows[] = {
        { "Text", true, true },     { "Curve", true, true },  { "Lines", true, true },
        { "Arc", true, true },      { "Group", false, true }, { "Layer", false, false },
        { "Line", false, false },   { "", false, false },     { "Curve,Lines", false, false },
        { "lines", false, false },  { "Guides", false, false },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Schemat::JestKsztaltem(row.name), row.shape) << row.name.toStdString();
        EXPECT_EQ(Schemat::JestKsztaltemLubGrupa(row.name), row.shapeOrGroup) << row.name.toStdString();
    }
}

TEST(Schemat, NowyRysunek)
{
    const QDomDocument document = Rysunek::Nowy();
    // Exactly three top-level nodes: the declaration, the creator comment and the root.
    const QDomNodeList top = document.childNodes();
    ASSERT_EQ(top.count(), 3);
    EXPECT_TRUE(top.at(0).isProcessingInstruction());
    EXPECT_EQ(top.at(0).nodeName(), "xml");
    EXPECT_EQ(top.at(1).toComment().data(),
              "Created by: Taktikon, Producer: Kelmar - Programy na zamówienie (https://www.kelmar.pl)");
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), "Taktikon");
    EXPECT_FALSE(root.hasAttributes());
    ASSERT_EQ(root.childNodes().count(), 1);
    EXPECT_EQ(root.firstChild().nodeName(), "Guides");

    const QString text = QString::fromUtf8(Rysunek::DoTekstu(document));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("<!--Created by: Taktikon, Producer: Kelmar - Programy na zamówienie (https://www.kelmar.pl)-->"));
    // The only child is indented by two spaces, and the empty Guides element is self-closed.
    EXPECT_TRUE(text.contains("<Taktikon>\n  <Guides/>\n</Taktikon>")) << text.toStdString();
}

TEST(Schemat, InnyAdresProducenta)
{
    // The argument changes only the address inside the producer comment.
    const QDomDocument document = Rysunek::Nowy("https://example.org");
    EXPECT_EQ(document.childNodes().at(1).toComment().data(),
              "Created by: Taktikon, Producer: Kelmar - Programy na zamówienie (https://example.org)");
}

TEST(Schemat, WczytanieDowolnegoWciecia)
{
    // The texts vary the declaration, tabs, CRLF, blank lines, spaces before "/>" and the root
    // name.
    const char* texts[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!--x--><Taktikon LastId=\"3\"><Guides/><Layer Id=\"Layer0\"/></Taktikon>",
        "<?xml version=\"1.0\"?>\n<Taktikon LastId=\"3\">\n\t\t<Guides/>\n    <Layer Id=\"Layer0\">\n\n</Layer>\n</Taktikon>\n",
        "<Rysunek LastId=\"3\">\r\n <Guides />\r\n <Layer Id=\"Layer0\" />\r\n</Rysunek>",
    };
    for (const char* text : texts) {
        QDomDocument document;
        ASSERT_TRUE(Rysunek::ZTekstu(text, document)) << text;
        const QDomElement root = document.documentElement();
        EXPECT_EQ(root.attribute("LastId"), "3");
        const QDomNodeList children = root.childNodes();
        // Whitespace-only text between elements is dropped, so only the two elements remain.
        ASSERT_EQ(children.count(), 2) << text;
        EXPECT_TRUE(children.at(0).isElement());
        EXPECT_EQ(children.at(1).toElement().attribute("Id"), "Layer0");
    }
}

TEST(Schemat, ZapisIOdczytDajaTenSamDokument)
{
    QDomDocument document = Rysunek::Nowy();
    QDomElement layer = document.createElement(Schemat::Layer);
    layer.setAttribute(Schemat::Name, "Warstwa ąęł ¦ <&>\"");
    document.documentElement().appendChild(layer);
    const QByteArray text = Rysunek::DoTekstu(document);

    QDomDocument loaded;
    ASSERT_TRUE(Rysunek::ZTekstu(text, loaded));
    // Writing the loaded document again must give the same bytes, and Polish letters and < & > "
    // must survive escaping and back.
    EXPECT_EQ(Rysunek::DoTekstu(loaded), text);
    EXPECT_EQ(loaded.documentElement().lastChildElement().attribute("Name"), "Warstwa ąęł ¦ <&>\"");
}

TEST(Schemat, UszkodzonyTekstZostawiaDokument)
{
    QDomDocument document = Rysunek::Nowy();
    QString blad;
    // The Guides element is left unclosed. The message starts with the line number, and the
    // document keeps its old root.
    EXPECT_FALSE(Rysunek::ZTekstu("<Taktikon><Guides></Taktikon>", document, &blad));
    EXPECT_TRUE(blad.startsWith("Niepoprawny XML (wiersz 1")) << blad.toStdString();
    EXPECT_EQ(document.documentElement().tagName(), "Taktikon");
    EXPECT_FALSE(Rysunek::ZPliku("/nonexistent/plik.xqx", document, &blad));
    EXPECT_TRUE(blad.contains("/nonexistent/plik.xqx"));
}

TEST(Schemat, ZapisDeklarujeUtf8)
{
    // Byte 0xB9 is read under the windows-1250 declaration and must come out as ą in UTF-8 under a
    // utf-8 declaration.
    const QByteArray windows1250 = "<?xml version='1.0' encoding='windows-1250'?>\n<Taktikon Name=\"\xb9\"/>";
    QDomDocument document;
    ASSERT_TRUE(Rysunek::ZTekstu(windows1250, document));
    const QByteArray text = Rysunek::DoTekstu(document);
    EXPECT_EQ(text, QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Taktikon Name=\"ą\"/>\n").toUtf8());

    QDomDocument bare;
    ASSERT_TRUE(Rysunek::ZTekstu("<Taktikon/>", bare));
    // A text with no declaration also gets the UTF-8 declaration when written.
    EXPECT_TRUE(Rysunek::DoTekstu(bare).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Taktikon/>"));
}

TEST(Schemat, AtrybutyZapisywaneWKolejnosciTworzenia)
{
    QDomDocument document = Rysunek::Nowy();
    QDomElement layer = document.createElement(Schemat::Layer);
    document.documentElement().appendChild(layer);
    QDomElement text = document.createElement(Schemat::Text);
    layer.appendChild(text);
    // The attributes are set in a scrambled order. The expected output shows the writer's set
    // order: Id first, then the known names, with Alpha and Zeta last in name order.
    for (const char* name : { "XIndex", "Zeta", "Padding", "Pen", "Fill", "Align", "Color", "Font", "Text", "Rotare",
                              "Pos", "Id", "Alpha" })
        text.setAttribute(name, "1");
    for (const char* name : { "Blocked", "Visible", "Name", "Id" })
        layer.setAttribute(name, "1");
    const QString saved = QString::fromUtf8(Rysunek::DoTekstu(document));
    EXPECT_TRUE(saved.contains(R"(<Layer Id="1" Name="1" Visible="1" Blocked="1">)")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(<Text Id="1" Pos="1" Rotare="1" Text="1" Font="1" Color="1" Align="1" Fill="1" Pen="1" Padding="1" XIndex="1" Alpha="1" Zeta="1"/>)"))
        << saved.toStdString();
}
