/*
 * Tests TFunXML's attribute readers and writers. It checks typed reads with their defaults, how
 * null and non-element nodes behave, what the Schemat::Domyslne defaults give on bare elements,
 * and the text written for points, pens and fonts. Obiekt is a single Lines element whose
 * attributes exercise each reader, and ScopedLocale sets the Polish locale for the number checks.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "support/TestSupport.h"

using taktikon::test::rysunek;

namespace {

// F and P use a decimal comma while H uses a dot. C is six hex digits and E is present but empty.
const char* const Obiekt = R"(<Taktikon><Lines Id="Lines1" A="1" B="true" I="12" J="abc" F="1,5" G="abc" H="-2.25"
    C="ff0000" P="3,5;7" E=""/></Taktikon>)";

} // namespace

TEST(XmlAtrybuty, OdczytLogicznychCalkowitychRzeczywistychITekstu)
{
    const QDomDocument document = rysunek(Obiekt);
    const QDomNode node = document.documentElement().firstChild();
    struct BoolRow {
        const char* name;
        bool defaultValue;
        bool expected;
    };
    // A present attribute overrides the default: "1" reads true, while "true", an empty value and
    // "12" all read false. Only a missing attribute (X) falls back to the default.
    for (const BoolRow& row : { BoolRow{ "A", false, true }, BoolRow{ "B", true, false }, BoolRow{ "X", true, true },
                                BoolRow{ "X", false, false }, BoolRow{ "E", true, false }, BoolRow{ "I", true, false } })
        EXPECT_EQ(TFunXML::ReadBool(node, row.name, row.defaultValue), row.expected) << row.name;

    struct IntRow {
        const char* name;
        int defaultValue;
        int expected;
    };
    // Text that is not a whole integer ("abc", empty, "1,5") gives the default, not 0.
    for (const IntRow& row : { IntRow{ "I", 0, 12 }, IntRow{ "J", 7, 7 }, IntRow{ "X", -1, -1 }, IntRow{ "E", 5, 5 },
                               IntRow{ "F", 3, 3 } })
        EXPECT_EQ(TFunXML::ReadInt(node, row.name, row.defaultValue), row.expected) << row.name;

    // Under the Polish locale both "1,5" and "-2.25" parse. Unlike ReadInt, unparsable or empty
    // text gives 0 rather than the default.
    taktikon::test::ScopedLocale polish{ QLocale(QLocale::Polish) };
    struct FloatRow {
        const char* name;
        float defaultValue;
        float expected;
    };
    for (const FloatRow& row : { FloatRow{ "F", 0, 1.5f }, FloatRow{ "G", 1, 0 }, FloatRow{ "X", 2.5f, 2.5f },
                                 FloatRow{ "H", 9, -2.25f }, FloatRow{ "E", 4, 0 } })
        EXPECT_EQ(TFunXML::ReadFloat(node, row.name, row.defaultValue), row.expected) << row.name;

    EXPECT_EQ(TFunXML::ReadText(node, "E", "d"), "");
    EXPECT_EQ(TFunXML::ReadText(node, "X", "d"), "d");
    // Colour text is RRGGBB or RRGGBBAA and is returned as ARGB. "ff0000" gets full alpha, giving
    // 0xFFFF0000, and "000000FF" gives 0xFF000000. An empty default gives transparent white,
    // 0x00FFFFFF.
    EXPECT_EQ(TFunXML::ReadColor(node, "C", ""), 0xFFFF0000);
    EXPECT_EQ(TFunXML::ReadColor(node, "X", "000000FF"), 0xFF000000);
    EXPECT_EQ(TFunXML::ReadColor(node, "X", ""), 0x00FFFFFF);
    // Points are "x;y" with a locale decimal comma: "3,5;7" gives (3.5, 7). A missing attribute
    // gives (0, 0).
    EXPECT_EQ(TFunXML::ReadPoint(node, "P"), (TGPPointF{ 3.5f, 7 }));
    EXPECT_EQ(TFunXML::ReadPoint(node, "X"), (TGPPointF{ 0, 0 }));
    // The name lookup is case-sensitive.
    EXPECT_TRUE(TFunXML::HasAttributeNamed(node, "E"));
    EXPECT_FALSE(TFunXML::HasAttributeNamed(node, "e"));
}

TEST(XmlAtrybuty, PusteIInneNizElementWezlyDajaDomyslne)
{
    const QDomDocument document = rysunek("<Taktikon><!--c--></Taktikon>");
    // A null node, a comment node and the document node all behave alike: reads return their
    // defaults or empty values, and the writes return without any check on the result.
    for (const QDomNode& node : { QDomNode(), document.documentElement().firstChild(), QDomNode(document) }) {
        EXPECT_EQ(TFunXML::ReadText(node, "Id", "d"), "d");
        EXPECT_TRUE(TFunXML::ReadBool(node, "Visible", true));
        EXPECT_EQ(TFunXML::ReadInt(node, "LastId", -1), -1);
        EXPECT_EQ(TFunXML::ReadFloat(node, "Angle", 1.5f), 1.5f);
        EXPECT_EQ(TFunXML::ReadPen(node, "Pen"), TPenDesc{});
        EXPECT_FALSE(TFunXML::HasAttributeNamed(node, "Id"));
        TFunXML::WritePoint(node, "Pos", { 1, 2 });
        TFunXML::WritePen(node, "Pen", {});
        TFunXML::WriteFont(node, "Font", {});
    }
}

// Missing attributes read through the Schemat defaults: LastId -1, layers visible and unblocked,
// XIndex 0, open shapes, transparent white fill, hatch style -1 in opaque black, height ratio 0,
// and maps hidden at opacity 0.
TEST(XmlAtrybuty, DomyslneSchematuGolegoDokumentu)
{
    const QDomDocument document = rysunek("<Taktikon><Layer/><Lines/><Map/></Taktikon>");
    const QDomElement root = document.documentElement();
    const QDomNode layer = root.firstChild();
    const QDomNode lines = layer.nextSibling();
    const QDomNode map = lines.nextSibling();
    namespace D = Schemat::Domyslne;
    EXPECT_EQ(TFunXML::ReadInt(root, Schemat::LastId, D::LastId), -1);
    EXPECT_TRUE(TFunXML::ReadBool(layer, Schemat::Visible, D::Visible));
    EXPECT_FALSE(TFunXML::ReadBool(layer, Schemat::Blocked, D::Blocked));
    EXPECT_EQ(TFunXML::ReadInt(lines, Schemat::XIndex, D::XIndex), 0);
    EXPECT_FALSE(TFunXML::ReadBool(lines, Schemat::Closed, D::Closed));
    EXPECT_EQ(TFunXML::ReadColor(lines, Schemat::Fill, D::Fill), 0x00FFFFFF);
    EXPECT_EQ(TFunXML::ReadInt(lines, Schemat::HatchStyle, D::HatchStyle), -1);
    EXPECT_EQ(TFunXML::ReadColor(lines, Schemat::HatchColor, D::HatchColor), 0xFF000000);
    EXPECT_EQ(TFunXML::ReadFloat(lines, Schemat::HeightRatio, D::HeightRatio), 0.0f);
    EXPECT_FALSE(TFunXML::ReadBool(map, Schemat::Visible, D::MapVisible));
    EXPECT_EQ(TFunXML::ReadInt(map, Schemat::Opacity, D::MapOpacity), 0);
    // A missing Pen reads as transparent white with width 0, and a missing Font as an empty name
    // at size 10.
    EXPECT_EQ(TFunXML::ReadPen(lines, Schemat::Pen), (TPenDesc{ 0x00FFFFFF, 0, 0 }));
    EXPECT_EQ(TFunXML::ReadFont(lines, Schemat::Font), (TFontDesc{ "", 10, 0 }));
}

TEST(XmlAtrybuty, ZapisUzywaTekstowKodekow)
{
    // The written numbers use dots despite the Polish locale. Pos has four decimals, pen width two
    // and font size one. Colours are written RRGGBBAA, so 0xFF000000 becomes "000000FF".
    taktikon::test::ScopedLocale polish{ QLocale(QLocale::Polish) };
    QDomDocument document = rysunek("<Taktikon><Text/></Taktikon>");
    const QDomElement text = document.documentElement().firstChildElement();
    TFunXML::WritePoint(text, Schemat::Pos, { 12.5f, -3.25f });
    TFunXML::WritePen(text, Schemat::Pen, { 0xFF000000, 1.5f, 1 });
    TFunXML::WriteFont(text, Schemat::Font, { "Verdana", 100, 1 });
    EXPECT_EQ(text.attribute("Pos"), "12.5000;-3.2500");
    EXPECT_EQ(text.attribute("Pen"), "Color=000000FF;Width=1.50;DashStyle=1");
    EXPECT_EQ(text.attribute("Font"), "Name=Verdana;Size=100.0;Style=1");
    // The written pen and font text reads back to the same values.
    EXPECT_EQ(TFunXML::ReadPen(text, Schemat::Pen), (TPenDesc{ 0xFF000000, 1.5f, 1 }));
    EXPECT_EQ(TFunXML::ReadFont(text, Schemat::Font), (TFontDesc{ "Verdana", 100, 1 }));
    // A DashStyle of 0 is left out of the text, and 0xFF0000FF is written as "0000FFFF".
    TFunXML::WritePen(text, Schemat::Pen, { 0xFF0000FF, 2, 0 });
    EXPECT_EQ(text.attribute("Pen"), "Color=0000FFFF;Width=2.00");
}
