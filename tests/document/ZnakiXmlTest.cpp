/*
 * Tests ZnakiXml, which replaces characters XML cannot carry with ZnakiXml::Zastepczy and counts
 * the replacements. Napraw and Poprawny work on one string, NaprawDrzewo on a whole DOM tree. The
 * tree repair reaches attribute names and values, CDATA text and element names, and drops
 * processing instructions whose target is unusable. It reports how many repairs it made, so a
 * second run on a repaired tree gives 0.
 */
#include "DokumentTestowy.h"

#include "document/ZnakiXml.h"

#include <QDomCDATASection>
#include <QDomProcessingInstruction>

namespace {

// The cases below hold only if Zastepczy is U+FFFD: that character is kept without being counted,
// yet it equals Zast in the expected output.
const QChar Zast(ZnakiXml::Zastepczy);

} // namespace

TEST(ZnakiXml, NaprawiaTylkoZnakiKtorychXmlNieUnosi)
{
    const QString pair = QString::fromUtf8("😀");
    const QChar high(char16_t(0xD83D));
    const QChar low(char16_t(0xDE00));
    // A valid surrogate pair is kept, while a surrogate without its partner is replaced alone, so
    // high + high + low loses only the first high half.
    const struct {
        QString in;
        QString out;
        int replaced;
    } cases[] = {
        { "Łódź\t\r\n東京", "Łódź\t\r\n東京", 0 },
        { pair, pair, 0 },
        { QString("a") + high, QString("a") + Zast, 1 },
        { QString(high) + "b", QString(Zast) + "b", 1 },
        { QString(low) + high, QString(Zast) + Zast, 2 },
        { QString(high) + high + low, QString(Zast) + high + low, 1 },
        { QString(QChar(char16_t(1))) + QChar(char16_t(0x1F)), QString(Zast) + Zast, 2 },
        { QString(QChar(char16_t(0xFFFE))) + QChar(char16_t(0xFFFF)) + QChar(char16_t(0xFFFD)),
          QString(Zast) + Zast + Zast, 2 },
    };
    // Poprawny must agree with Napraw: a string is valid exactly when nothing in it would be
    // replaced.
    for (const auto& c : cases) {
        int replaced = 0;
        EXPECT_EQ(ZnakiXml::Napraw(c.in, replaced), c.out) << c.in.toUtf8().toHex().constData();
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ(ZnakiXml::Poprawny(c.in), c.replaced == 0);
    }
}

TEST(ZnakiXml, NaprawaDrzewaObejmujeNazwyWartosciITresc)
{
    const QString bad(QChar(char16_t(0xD83D)));
    QDomDocument document = taktikon::test::rysunek("<Taktikon><Layer Id=\"L\"><Map/></Layer></Taktikon>");
    QDomElement layer = document.documentElement().firstChildElement();
    layer.setAttribute("Name", "x" + bad);
    layer.setAttribute("N" + bad, "v");
    layer.firstChildElement().appendChild(document.createCDATASection("dane" + bad));
    layer.appendChild(document.createElement("G" + bad));
    // An instruction with such a target goes, and what follows it is still
    // repaired.
    layer.insertBefore(document.createProcessingInstruction("p" + bad, "d"), layer.firstChild());
    // So does one whose target is no XML name; a sound one stays.
    layer.appendChild(document.createProcessingInstruction("~l", "d"));
    layer.appendChild(document.createProcessingInstruction("dobra-nazwa", "d"));

    // Six repairs: the Name value, the attribute name, the CDATA text, the element name and the
    // two removed instructions. The sound instruction and Id stay.
    EXPECT_EQ(ZnakiXml::NaprawDrzewo(document), 6);
    ASSERT_TRUE(layer.lastChild().isProcessingInstruction());
    EXPECT_EQ(layer.lastChild().toProcessingInstruction().target(), "dobra-nazwa");
    EXPECT_TRUE(layer.firstChild().isElement()) << "the instruction is gone";
    EXPECT_EQ(layer.attribute("Name"), QString("x") + Zast);
    EXPECT_EQ(layer.attribute(QString("N") + Zast), "v");
    EXPECT_EQ(layer.attribute("Id"), "L");
    EXPECT_EQ(layer.firstChildElement().firstChild().toCDATASection().data(), QString("dane") + Zast);
    EXPECT_EQ(layer.lastChildElement().tagName(), QString("G") + Zast);
    // A repaired tree has nothing left to repair.
    EXPECT_EQ(ZnakiXml::NaprawDrzewo(document), 0);
}
