/*
 * Checks the XML writer PisarzXml against Qt's own stream writer, and checks that a character XML
 * cannot hold stops every write path before anything changes. Shallow documents must match, byte
 * for byte, what QXmlStreamWriter's auto-formatting makes from the same DOM. A 100-level nesting
 * checks the indent cap. A document carrying a lone surrogate must fail in Rysunek::DoTekstu,
 * PlikRysunku::Zapisz, THistoriaZmian::TakeSnapshot and the clipboard copy, and the old text,
 * file, history position and clipboard must stay as they were.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"
#include "document/HistoriaZmian.h"
#include "document/PisarzXml.h"
#include "document/PlikRysunku.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

using taktikon::test::rysunek;
using taktikon::test::Raporty;

namespace {

// Ranks every attribute name equally. The first test expects Zapisz to match wzorzec, which sorts
// attribute names, so equal ranks must give that same alphabetical order.
int bezRangi(const QString&)
{
    return 0;
}

// Qt's own auto-formatting, uncapped: the reference for shallow trees.
void wzorzec(QXmlStreamWriter& writer, const QDomNode& node)
{
    // Walks direct children and recurses into each element, so depth is never capped. Processing
    // instructions and other node kinds are skipped, which leaves the XML declaration out of the
    // reference.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            writer.writeStartElement(child.nodeName());
            const QDomNamedNodeMap map = child.attributes();
            QStringList names;
            for (int i = 0; i < map.count(); ++i)
                names << map.item(i).nodeName();
            // Sorting makes the attribute order fixed, whatever order QDomNamedNodeMap holds. For
            // example, the first case's Lines element must come out as B="x" before Id="2".
            names.sort();
            for (const QString& name : names)
                writer.writeAttribute(name, child.toElement().attribute(name));
            wzorzec(writer, child);
            writer.writeEndElement();
        } else if (child.isCDATASection()) {
            writer.writeCDATA(child.toCDATASection().data());
        } else if (child.isText()) {
            writer.writeCharacters(child.toText().data());
        } else if (child.isComment()) {
            writer.writeComment(child.toComment().data());
        }
    }
}

QByteArray wedlugQt(const QDomDocument& document)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    wzorzec(writer, document);
    // Drops the first byte so the reference starts directly at the first node, then ends it with a
    // single newline, the shape Zapisz must give.
    text.remove(0, 1);
    return text + '\n';
}

// Builds a drawing whose Text attribute ends in 0xD83D, a lone high surrogate. QDom holds it in
// memory, but no well-formed XML can carry it.
QDomDocument zZepsutymZnakiem()
{
    QDomDocument document = rysunek(R"(<Taktikon LastId="3"><Layer Id="Layer0"><Text Id="Text1"/></Layer></Taktikon>)");
    TFunXML::FindById(document.documentElement(), "Text1")
        .toElement()
        .setAttribute("Text", QString("a") + QChar(char16_t(0xD83D)));
    return document;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare equal.
QByteArray zawartosc(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PisarzXml, PlytkieDrzewaJakAutoformatowanieQt)
{
    const char* const cases[] = {
        R"(<Taktikon><Layer Id="1"><Lines Id="2" B="x"/><Group><Arc/></Group></Layer><Guides/></Taktikon>)",
        R"(<Taktikon><Map Id="1"><![CDATA[dane]]></Map><Text>a<b/>c</Text><Empty></Empty></Taktikon>)",
        R"(<Taktikon><!--uwaga--><Layer><!--w środku--><G/></Layer></Taktikon>)",
        R"(<Taktikon>&lt;&amp;"'<A V="&lt;&quot;&#10;"/></Taktikon>)",
    };
    // Each case runs in both modes. The formatted document is compared with the Qt reference. The
    // unformatted root element must reparse and hold no line break, so the fourth case's &#10; has
    // to stay escaped inside the attribute.
    for (const char* xml : cases) {
        const QDomDocument document = rysunek(xml);
        QByteArray text;
        ASSERT_TRUE(PisarzXml::Zapisz(document, true, bezRangi, text)) << xml;
        EXPECT_EQ(text, wedlugQt(document)) << xml;
        ASSERT_TRUE(PisarzXml::Zapisz(document.documentElement(), false, bezRangi, text));
        QDomDocument again;
        ASSERT_TRUE(again.setContent(text)) << text.constData();
        EXPECT_FALSE(text.contains('\n')) << xml;
    }
}

TEST(PisarzXml, WciecieMaGorneOgraniczenie)
{
    // Nests 100 G elements, far past MaksymalneWciecie levels, with L at the bottom.
    QByteArray xml = "<Taktikon>";
    for (int i = 0; i < 100; ++i)
        xml += "<G>";
    xml += "<L/>";
    for (int i = 0; i < 100; ++i)
        xml += "</G>";
    xml += "</Taktikon>";
    QByteArray text;
    ASSERT_TRUE(PisarzXml::Zapisz(rysunek(xml.constData()), true, bezRangi, text));
    // A capped line is a newline, then exactly 2 * MaksymalneWciecie spaces, then '<'. L must sit
    // at that indent, and no line may have one more space, so every deeper level shares the capped
    // indent.
    const QByteArray capped = '\n' + QByteArray(2 * PisarzXml::MaksymalneWciecie, ' ') + '<';
    EXPECT_TRUE(text.contains(capped + "L/>"));
    EXPECT_FALSE(text.contains(' ' + capped));
}

TEST(PisarzXml, ZnakSpozaXmlPsujeZapisAleNieStaryPlik)
{
    const QDomDocument document = zZepsutymZnakiem();
    // A sentinel value shows that a failed DoTekstu leaves the output buffer untouched.
    QByteArray text = "bez zmian";
    QString why;
    EXPECT_FALSE(Rysunek::DoTekstu(document, text, &why));
    EXPECT_EQ(text, "bez zmian");
    EXPECT_EQ(why, "Element Text zawiera znak, którego nie można zapisać w XML.");

    QTemporaryDir dir;
    // For both the plain and the scrambled format, a good save comes first. The failing save must
    // then keep the bytes identical and leave no other file beside it.
    for (const char* name : { "/r.xqx", "/r.zqx" }) {
        const QString path = dir.path() + name;
        ASSERT_TRUE(PlikRysunku::Zapisz(path, rysunek("<Taktikon/>"), "h"));
        const QByteArray before = zawartosc(path);
        why.clear();
        EXPECT_FALSE(PlikRysunku::Zapisz(path, document, "h", &why)) << name;
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(zawartosc(path), before) << name;
        // Hidden files are listed too, so a leftover temporary file starting with a dot would also
        // be caught.
        for (const QString& left : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(left == "r.xqx" || left == "r.zqx") << left.toStdString();
    }
}

TEST(PisarzXml, ZnakSpozaXmlPsujeMigawkeIKopie)
{
    // After the first snapshot the position is 1. The failing snapshot must keep it at 1 and write
    // no file for position 2.
    THistoriaZmian historia(taktikon::test::dataDir() + "/UndoRedo/");
    ASSERT_TRUE(historia.TakeSnapshot(rysunek("<Taktikon/>")));
    QString why;
    const QDomDocument document = zZepsutymZnakiem();
    EXPECT_FALSE(historia.TakeSnapshot(document, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(historia.Pozycja(), 1);
    EXPECT_FALSE(QFile::exists(historia.PlikMigawki(2)));

    // Seeds the clipboard so a failed copy can be seen to leave it alone. Raporty captures
    // reported codes, and the copy must report exactly FXML.KOPIUJ.
    QGuiApplication::clipboard()->setText("poprzednia zawartość");
    Raporty raporty;
    EXPECT_FALSE(TFunXML::CopyNodesToClipboard({ TFunXML::FindById(document.documentElement(), "Text1") }));
    EXPECT_EQ(raporty.kody, QStringList{ "FXML.KOPIUJ" });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "poprzednia zawartość");
}
