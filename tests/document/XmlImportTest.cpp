/*
 * Tests bringing nodes from other documents into a drawing. ImportNode copies a subtree under a
 * parent, and AssignNewIds renumbers a subtree from the root's LastId. InsertComponentFile loads a
 * component file into one new group and leaves the drawing untouched when it fails.
 * ImportNodesWithNewIds must match the same imports done one at a time. zapiszPlik writes fixture
 * files into the test data folder, and numerId reads the trailing number of an id.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"
#include "support/TestSupport.h"

#include <QFile>

using taktikon::test::rysunek;
using taktikon::test::idyDzieci;

namespace {

// QFile's WriteOnly truncates any earlier file of the same name. A failed open is flagged by
// EXPECT, but the path is returned either way.
QString zapiszPlik(const QString& name, const QByteArray& text)
{
    const QString path = taktikon::test::dataDir() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// Walks back over trailing digits: "Group8" stops at index 5, and mid gives "8", so the result is
// 8. An id with no trailing digits gives toInt of an empty string, which is 0.
int numerId(const QString& id)
{
    qsizetype digits = id.size();
    while (digits > 0 && id.at(digits - 1).isDigit())
        --digits;
    return id.mid(digits).toInt();
}

} // namespace

TEST(XmlImport, ImportWezlaKopiujeDrzewoIZachowujeId)
{
    QDomDocument source = rysunek(R"(<Other><Group Id="G" XIndex="7"><!--c--><Lines Id="A" Points="1;2,3;4">
        </Lines><Map><![CDATA[QUJD]]></Map></Group></Other>)");
    QDomDocument document = rysunek(R"(<Taktikon LastId="5"><Layer Id="L"><Text Id="T"/><!--x--></Layer></Taktikon>)");
    const QDomNode layer = document.documentElement().firstChild();
    // The copy keeps its original ids and drops comments, so Lines serializes self-closed. The
    // layer's own comment is removed as well, leaving 2 children, and LastId stays 5.
    const QDomElement copy = TFunXML::ImportNode(document, layer, source.documentElement().firstChild());
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.ownerDocument(), document);
    EXPECT_EQ(idyDzieci(layer), QStringList({ "T", "G" }));
    EXPECT_EQ(layer.childNodes().count(), 2);
    EXPECT_EQ(Rysunek::WezelDoTekstu(copy, false),
              R"(<Group Id="G" XIndex="7"><Lines Id="A" Points="1;2,3;4"/><Map><![CDATA[QUJD]]></Map></Group>)");
    EXPECT_EQ(document.documentElement().attribute("LastId"), "5");

    // A comment cannot be imported, and neither can a node into a parent from another document;
    // both give a null element.
    EXPECT_TRUE(TFunXML::ImportNode(document, layer, source.documentElement().firstChild().firstChild()).isNull());
    EXPECT_TRUE(TFunXML::ImportNode(document, source.documentElement(), layer).isNull());
}

TEST(XmlImport, NoweIdWKolejnosciDokumentu)
{
    QDomDocument document = rysunek(R"(<Taktikon LastId="9"><Layer Id="L"><Group Id="G"><Lines Id="A"/>
        <Group Id="H"><Arc Id="B"/></Group></Group></Layer></Taktikon>)");
    const QDomElement root = document.documentElement();
    const QDomNode group = TFunXML::FindById(root, "G");
    // The given node and its descendants are renumbered in document order from LastId + 1, each id
    // being the tag name plus the number. G becomes Group10, A Lines11, H Group12 and B Arc13, so
    // LastId ends at 13.
    TFunXML::AssignNewIds(root, group);
    EXPECT_EQ(group.toElement().attribute("Id"), "Group10");
    EXPECT_EQ(idyDzieci(group), QStringList({ "Lines11", "Group12" }));
    EXPECT_EQ(idyDzieci(group.lastChild()), QStringList({ "Arc13" }));
    EXPECT_EQ(root.attribute("LastId"), "13");
}

TEST(XmlImport, WstawienieKomponentuTworzyJednaGrupeZNowymiId)
{
    // Of the component's elements, only Lines and Text end up in the group; Guides and the unknown
    // element are not copied.
    const QString path = zapiszPlik("Komponent.xqxc", R"(<?xml version="1.0" encoding="utf-8"?>
<!--Created by: Taktikon-->
<Taktikon LastId="40">
  <Guides><Guide Id="Guide1" Pos="0;0" Angle="0"/></Guides>
  <Lines Id="Lines2" Points="0;0,10;0" Closed="0"/>
  <Unknown Id="U3"/>
  <Text Id="Text4" Text="Gaśnica"/>
</Taktikon>
)");
    QDomDocument document = rysunek(R"(<Taktikon LastId="7"><Layer Id="Layer0"/></Taktikon>)");
    const QDomNode layer = document.documentElement().firstChild();
    QString blad;
    // The wrapping group takes LastId 7 + 1 = Group8 before its children get 9 and 10, so the
    // group's number is lower than its first child's.
    const QDomElement group = TFunXML::InsertComponentFile(document, layer, path, &blad);
    ASSERT_FALSE(group.isNull()) << blad.toStdString();
    EXPECT_EQ(group.parentNode(), layer);
    EXPECT_EQ(group.tagName(), "Group");
    EXPECT_EQ(group.attribute("Id"), "Group8");
    EXPECT_EQ(idyDzieci(group), QStringList({ "Lines9", "Text10" }));
    EXPECT_LT(numerId(group.attribute("Id")), numerId(group.firstChildElement().attribute("Id")));
    EXPECT_EQ(group.lastChildElement().attribute("Text"), "Gaśnica");
    EXPECT_EQ(document.documentElement().attribute("LastId"), "10");
}

TEST(XmlImport, UszkodzonyKomponentZostawiaDokumentBezZmian)
{
    // Unclosed tags; the loop also tries a file that does not exist.
    const QString damaged = zapiszPlik("Uszkodzony.xqxc", "<Taktikon><Lines Id=\"Lines1\"><Text></Taktikon>");
    QDomDocument document = rysunek(R"(<Taktikon LastId="7"><Layer Id="Layer0"><Lines Id="Lines3"/></Layer></Taktikon>)");
    const QByteArray before = Rysunek::DoTekstu(document);
    const QDomNode layer = document.documentElement().firstChild();
    for (const QString& path : { damaged, taktikon::test::dataDir() + "/Brak.xqxc" }) {
        QString blad;
        EXPECT_TRUE(TFunXML::InsertComponentFile(document, layer, path, &blad).isNull());
        // Both failures fill the error with a Polish prefix followed by the path and leave the
        // serialized document exactly as before.
        EXPECT_TRUE(blad.startsWith("Nie można wstawić komponentu z pliku " + path)) << blad.toStdString();
        EXPECT_EQ(Rysunek::DoTekstu(document), before);
    }
}

// Copies of several nodes at once are the copies made one by one: the same
// text, the same ids, the parent cleaned of what is not an element.
TEST(XmlImport, ImportWieluJakPoJednym)
{
    // The target layer holds an element and a comment.
    const char* const doDokumentu = R"(<Taktikon LastId="5"><Layer Id="L"><Text Id="T"/><!--x-->
        </Layer></Taktikon>)";
    QDomDocument source = rysunek(R"(<Other><Group Id="G"><!--c--><Lines Id="A"/></Group><!--s--><Arc Id="B"/>
        <Text Id="C"/></Other>)");
    // Sources in order: Group (containing a comment), a comment, Arc, Text.
    TListaWezlow sources;
    for (QDomNode n = source.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
        sources << n;

    QDomDocument poJednym = rysunek(doDokumentu);
    const QDomNode warstwa1 = poJednym.documentElement().firstChild();
    QStringList oczekiwane;
    // Reference run: import each node, skip the null result from the comment, then renumber.
    // Group6 uses 7 for its Lines child, so Arc gets 8 and Text 9.
    for (const QDomNode& n : sources) {
        const QDomElement copy = TFunXML::ImportNode(poJednym, warstwa1, n);
        if (copy.isNull())
            continue;
        TFunXML::AssignNewIds(poJednym.documentElement(), copy);
        oczekiwane << copy.attribute("Id");
    }

    QDomDocument razem = rysunek(doDokumentu);
    const QDomNode warstwa2 = razem.documentElement().firstChild();
    // Seeded with the existing child to show that the call appends to the list rather than
    // clearing it.
    TListaWezlow kopie { warstwa2.firstChild() };
    TFunXML::ImportNodesWithNewIds(razem, warstwa2, sources, kopie);
    ASSERT_EQ(kopie.size(), 4);
    EXPECT_EQ(kopie.first(), warstwa2.firstChild()) << "the list is appended to";
    QStringList ids;
    for (qsizetype i = 1; i < kopie.size(); ++i) {
        EXPECT_EQ(kopie[i].parentNode(), warstwa2);
        ids << kopie[i].toElement().attribute("Id");
    }
    EXPECT_EQ(ids, oczekiwane);
    EXPECT_EQ(ids, QStringList({ "Group6", "Arc8", "Text9" }));
    EXPECT_EQ(Rysunek::DoTekstu(razem), Rysunek::DoTekstu(poJednym));
    // Text, Group, Arc and Text: the layer's comment was removed.
    EXPECT_EQ(warstwa2.childNodes().count(), 4);

    // Nothing importable: the parent keeps what it holds.
    QDomDocument pusty = rysunek(doDokumentu);
    const QDomNode warstwa3 = pusty.documentElement().firstChild();
    TListaWezlow brak;
    // Only a comment is offered, so nothing is added and the layer keeps both its Text and its
    // comment.
    TFunXML::ImportNodesWithNewIds(pusty, warstwa3, { source.documentElement().firstChild().firstChild() }, brak);
    EXPECT_TRUE(brak.isEmpty());
    EXPECT_EQ(warstwa3.childNodes().count(), 2);
}
