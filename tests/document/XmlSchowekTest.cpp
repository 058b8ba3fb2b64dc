/*
 * Tests copying and pasting through the system clipboard. CopyNodesToClipboard wraps the nodes in
 * QXClipboard and stores the same text both as "Taktikon.XML" data and as plain text.
 * ClipboardHasDrawing recognizes that data, and PasteNodesFromClipboard imports it under a parent
 * with fresh ids, appending the new nodes to a list. Malformed clipboard data is reported as
 * FXML.WKLEJ and leaves the drawing unchanged. Each test sets the clipboard itself before reading
 * it.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

using taktikon::test::rysunek;
using taktikon::test::idy;
using taktikon::test::idyDzieci;
using taktikon::test::Raporty;

namespace {

const char* const Zrodlo = R"(<Taktikon LastId="20"><Layer Id="Layer0"><Lines Id="Lines1" Points="0;0,1;1"/>
    <Group Id="Group2"><Arc Id="Arc3"/><Text Id="Text4" Text="Łódź ¦ 東京"/><Curve Id="Curve5"/></Group></Layer></Taktikon>)";

QStringList wszystkieIdy(const QDomNode& node)
{
    QStringList ids;
    // Visits the node and every descendant; returning TKrok::Wejdz continues into children, so
    // every Id in the tree is gathered.
    PrzejdzDrzewo(node, [&](const QDomNode& visited) {
        if (visited.toElement().hasAttribute("Id"))
            ids << visited.toElement().attribute("Id");
        return TKrok::Wejdz;
    });
    return ids;
}

} // namespace

TEST(XmlSchowek, KopiowanieZapisujeTenSamFragmentWObuFormatach)
{
    const QDomDocument source = rysunek(Zrodlo);
    const QDomNode root = source.documentElement();
    // Text4 sits inside a group but is copied alone, with its original id, and the non-ASCII text
    // survives the UTF-8 data.
    TFunXML::CopyNodesToClipboard({ TFunXML::FindById(root, "Lines1"), TFunXML::FindById(root, "Text4") });
    ASSERT_TRUE(TFunXML::ClipboardHasDrawing());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString expected =
        R"(<QXClipboard><Lines Id="Lines1" Points="0;0,1;1"/><Text Id="Text4" Text="Łódź ¦ 東京"/></QXClipboard>)";
    EXPECT_EQ(QString::fromUtf8(data->data("Taktikon.XML")), expected);
    EXPECT_EQ(data->text(), expected);

    // Plain text alone on the clipboard is not a drawing.
    QGuiApplication::clipboard()->setText("zwykły tekst");
    EXPECT_FALSE(TFunXML::ClipboardHasDrawing());
}

TEST(XmlSchowek, PodwojneWklejenieDajeNoweIdPowyzejLastId)
{
    const QDomDocument source = rysunek(Zrodlo);
    const QDomNode sourceRoot = source.documentElement();
    TFunXML::CopyNodesToClipboard({ TFunXML::FindById(sourceRoot, "Lines1"), TFunXML::FindById(sourceRoot, "Group2") });

    QDomDocument document = rysunek(R"(<Taktikon LastId="3"><Layer Id="Layer0"><Lines Id="Lines1"/></Layer></Taktikon>)");
    const QDomElement root = document.documentElement();
    const QDomNode layer = root.firstChild();
    TListaWezlow pasted;
    // Each paste numbers from the current LastId. The first gives Lines4, Group5 and children 6 to
    // 8; the second gives Lines9, Group10 and children 11 to 13. The existing Lines1 keeps its id.
    ASSERT_TRUE(TFunXML::PasteNodesFromClipboard(document, layer, pasted));
    ASSERT_TRUE(TFunXML::PasteNodesFromClipboard(document, layer, pasted));

    EXPECT_EQ(idy(pasted), QStringList({ "Lines4", "Group5", "Lines9", "Group10" }));
    EXPECT_EQ(idyDzieci(pasted.at(1)), QStringList({ "Arc6", "Text7", "Curve8" }));
    EXPECT_EQ(idyDzieci(layer), QStringList({ "Lines1", "Lines4", "Group5", "Lines9", "Group10" }));
    EXPECT_EQ(root.attribute("LastId"), "13");
    const QStringList ids = wszystkieIdy(root);
    // Every id in the drawing must be unique after both pastes.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(TFunXML::FindById(layer, "Text7").toElement().attribute("Text"), "Łódź ¦ 東京");
    for (const QDomNode& node : pasted)
        EXPECT_EQ(node.parentNode(), layer);
}

TEST(XmlSchowek, PustaKopiaNicNieWkleja)
{
    // Copying nothing still writes "<QXClipboard/>", which counts as a drawing. Pasting it
    // succeeds, adds nothing and leaves LastId at 3.
    TFunXML::CopyNodesToClipboard({});
    EXPECT_TRUE(TFunXML::ClipboardHasDrawing());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<QXClipboard/>");
    QDomDocument document = rysunek(R"(<Taktikon LastId="3"><Layer Id="Layer0"/></Taktikon>)");
    TListaWezlow pasted;
    EXPECT_TRUE(TFunXML::PasteNodesFromClipboard(document, document.documentElement().firstChild(), pasted));
    EXPECT_TRUE(pasted.isEmpty());
    EXPECT_EQ(document.documentElement().attribute("LastId"), "3");
}

TEST(XmlSchowek, ZlyXmlSchowkaZgloszonyINicNieImportuje)
{
    // An unclosed element, non-XML text and empty data.
    for (const QByteArray& text : { QByteArray("<QXClipboard><Lines Id=\"A\"></QXClipboard>"), QByteArray("tekst"),
                                    QByteArray() }) {
        auto* data = new QMimeData;
        data->setData("Taktikon.XML", text);
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        QDomDocument document = rysunek(R"(<Taktikon LastId="3"><Layer Id="Layer0"/></Taktikon>)");
        const QByteArray before = Rysunek::DoTekstu(document);
        Raporty raporty;
        TListaWezlow pasted;
        EXPECT_FALSE(TFunXML::PasteNodesFromClipboard(document, document.documentElement().firstChild(), pasted));
        EXPECT_TRUE(pasted.isEmpty());
        EXPECT_EQ(Rysunek::DoTekstu(document), before);
        EXPECT_EQ(raporty.kody, QStringList({ "FXML.WKLEJ" }));
    }
}
