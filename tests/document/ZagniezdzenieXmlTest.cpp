/*
 * Exercises the nesting-depth limit of ZagniezdzenieXml on each path these tests bring XML in by:
 * SprawdzTekst, Rysunek::ZTekstu, opening .xqx and password-encrypted .zqx files, pasting
 * clipboard fragments, inserting component files, moving nodes and grouping. Most tests build a
 * chain of nested elements with zagniezdzony. They check that anything past
 * ZagniezdzenieXml::Limit is refused with ZagniezdzenieXml::Komunikat while the target drawing
 * stays byte for byte as it was, compared through Rysunek::DoTekstu. A drawing exactly at the
 * limit must still open, save, reopen and snapshot unchanged.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"
#include "document/HistoriaZmian.h"
#include "document/PlikRysunku.h"
#include "document/PlikZQX.h"
#include "document/PisarzXml.h"
#include "document/ZagniezdzenieXml.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>

using taktikon::test::rysunek;
using taktikon::test::Raporty;

namespace {

// levels nested elements: Taktikon, Layer, then Groups down to one Lines.
QByteArray zagniezdzony(int levels, const char* root = "Taktikon")
{
    // Root and Layer take two levels and the Lines one more, so levels - 3 Groups make up the
    // total: levels 10 gives 7 Groups. Below 3 the loops add nothing and the chain is still three
    // deep.
    QByteArray text = QByteArray("<") + root + " LastId=\"9\"><Layer Id=\"Layer0\">";
    for (int i = 0; i < levels - 3; ++i)
        text += "<Group Id=\"Group1\">";
    text += "<Lines Id=\"Lines2\" Points=\"0;0,1;1\"/>";
    for (int i = 0; i < levels - 3; ++i)
        text += "</Group>";
    return text + "</Layer></" + root + ">";
}

void zapiszBajty(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const char* const Maly = R"(<Taktikon LastId="3"><Layer Id="Layer0"><Lines Id="Lines1"/></Layer></Taktikon>)";

} // namespace

TEST(ZagniezdzenieXml, StrumienOdrzucaTekstPonadLimit)
{
    using ZagniezdzenieXml::TTekst;
    const std::pair<int, TTekst> cases[] = { { 3, TTekst::Dobry },
                                             { ZagniezdzenieXml::Limit, TTekst::Dobry },
                                             { ZagniezdzenieXml::Limit + 1, TTekst::ZaGleboki },
                                             { 300, TTekst::ZaGleboki },
                                             { 50000, TTekst::ZaGleboki } };
    for (const auto& [levels, expected] : cases) {
        ZagniezdzenieXml::Blad why;
        EXPECT_EQ(ZagniezdzenieXml::SprawdzTekst(zagniezdzony(levels), &why), expected) << levels;
        EXPECT_EQ(ZagniezdzenieXml::SprawdzTekst(QString::fromUtf8(zagniezdzony(levels))), expected) << levels;
        // The reason is filled in only for refusals; an accepted text leaves komunikat empty.
        EXPECT_EQ(why.komunikat.isEmpty(), expected == TTekst::Dobry);
    }
}

TEST(ZagniezdzenieXml, TekstNieczytelnyDlaSprawdzeniaJestOdrzucany)
{
    // Nothing after the fault was checked, so the text never reaches the
    // parser; the refusal says where the reading stopped.
    ZagniezdzenieXml::Blad why;
    EXPECT_EQ(ZagniezdzenieXml::SprawdzTekst(QByteArray("<a>\n<b></a>"), &why), ZagniezdzenieXml::TTekst::Niepoprawny);
    EXPECT_FALSE(why.komunikat.isEmpty());
    // The mismatched closing tag sits on the second line of the text, so the reported row is 2.
    EXPECT_EQ(why.wiersz, 2);
    EXPECT_GT(why.kolumna, 0);
}

TEST(ZagniezdzenieXml, NiezadeklarowanyPrzedrostekNieOmijaLimitu)
{
    // A prefix with no namespace declaration stops a namespace-aware reader
    // at the root, while the parser, reading without namespaces, goes on.
    QTemporaryDir dir;
    for (const int levels : { 300, 3000 }) {
        QByteArray text = zagniezdzony(levels);
        // The undeclared prefix goes into the root's attribute list, ahead of the deep chain.
        text.replace("<Taktikon LastId=\"9\"", "<Taktikon LastId=\"9\" a:b=\"1\"");
        EXPECT_EQ(ZagniezdzenieXml::SprawdzTekst(text), ZagniezdzenieXml::TTekst::ZaGleboki) << levels;
        QDomDocument document = rysunek(Maly);
        QString why;
        EXPECT_FALSE(Rysunek::ZTekstu(text, document, &why)) << levels;
        EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());
        // The same text saved as a file must be refused by the loader too, with the same reason.
        zapiszBajty(dir.path() + "/p.xqx", text);
        EXPECT_EQ(PlikRysunku::Wczytaj(dir.path() + "/p.xqx", {}, document, &why), PlikRysunku::TOdczyt::Blad);
        EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());
    }
    // Within the limit the same prefix is an ordinary attribute name.
    QByteArray shallow = zagniezdzony(10);
    shallow.replace("<Taktikon LastId=\"9\"", "<Taktikon LastId=\"9\" a:b=\"1\"");
    QDomDocument document;
    ASSERT_TRUE(Rysunek::ZTekstu(shallow, document));
    EXPECT_EQ(document.documentElement().attribute("a:b"), "1");
}

TEST(ZagniezdzenieXml, GlebokoscIPoziom)
{
    const QDomDocument document = rysunek(zagniezdzony(10));
    const QDomElement lines = TFunXML::FindById(document.documentElement(), "Lines2").toElement();
    // Depth counts the node itself and every element below it along the chain. The document node
    // and its root element both give 10 for the ten-element chain, and the leaf gives 1.
    EXPECT_EQ(ZagniezdzenieXml::GlebokoscPoddrzewa(document), 10);
    EXPECT_EQ(ZagniezdzenieXml::GlebokoscPoddrzewa(document.documentElement()), 10);
    EXPECT_EQ(ZagniezdzenieXml::GlebokoscPoddrzewa(lines), 1);
    // Poziom is the element's level from the top: the innermost Lines is at 10, and the document
    // node itself is 0.
    EXPECT_EQ(ZagniezdzenieXml::Poziom(lines), 10);
    EXPECT_EQ(ZagniezdzenieXml::Poziom(document), 0);
}

TEST(ZagniezdzenieXml, ZbytGlebokiRysunekNieZmieniaDokumentu)
{
    QTemporaryDir dir;
    for (const int levels : { ZagniezdzenieXml::Limit + 1, 300, 50000 }) {
        const QByteArray text = zagniezdzony(levels);
        QDomDocument document = rysunek(Maly);
        // Serialized form of the small drawing, compared at the end to show that no refusal
        // touched it.
        const QByteArray before = Rysunek::DoTekstu(document);
        QString why;
        EXPECT_FALSE(Rysunek::ZTekstu(text, document, &why)) << levels;
        EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());

        zapiszBajty(dir.path() + "/g.xqx", text);
        // The .zqx copy carries an XML declaration and is encrypted with password h, which Wczytaj
        // is given below, so the depth check has to meet the decrypted text.
        zapiszBajty(dir.path() + "/g.zqx", PlikZQX::Zaszyfruj("<?xml version=\"1.0\"?>" + text, "h"));
        for (const char* name : { "/g.xqx", "/g.zqx" }) {
            why.clear();
            EXPECT_EQ(PlikRysunku::Wczytaj(dir.path() + name, "h", document, &why), PlikRysunku::TOdczyt::Blad);
            EXPECT_EQ(why, ZagniezdzenieXml::Komunikat()) << name;
        }
        EXPECT_EQ(Rysunek::DoTekstu(document), before);
    }
}

TEST(ZagniezdzenieXml, Windows1250TezPrzechodziSprawdzenie)
{
    // A byte that is not UTF-8 stops the first reading early; the second,
    // as Windows-1250, must still meet the check.
    QDomDocument document = rysunek(Maly);
    QByteArray text = zagniezdzony(300);
    // The byte goes right after Layer0, inside its attribute value, before the deep chain begins.
    text.insert(text.indexOf("Layer0") + 6, "\xB9");
    QString why;
    EXPECT_FALSE(Rysunek::ZTekstu(text, document, &why));
    EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());
}

TEST(ZagniezdzenieXml, RysunekNaLimicieZapisujeSieLiniowo)
{
    QTemporaryDir dir;
    QDomDocument document;
    ASSERT_TRUE(Rysunek::ZTekstu(zagniezdzony(ZagniezdzenieXml::Limit), document));
    QByteArray text;
    ASSERT_TRUE(Rysunek::DoTekstu(document, text));
    // Each of the 2 * 256 lines holds at most the capped indentation and one tag.
    const int lines = 2 * ZagniezdzenieXml::Limit + 2;
    EXPECT_LT(text.size(), lines * (2 * PisarzXml::MaksymalneWciecie + 60));
    const QString path = dir.path() + "/limit.xqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, document, {}));
    QDomDocument reopened;
    // Saving and reopening the limit-deep drawing must give back the same text, so nothing at the
    // limit is lost in the round trip.
    ASSERT_EQ(PlikRysunku::Wczytaj(path, {}, reopened), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(Rysunek::DoTekstu(reopened), text);

    THistoriaZmian historia(taktikon::test::dataDir() + "/UndoRedo/");
    ASSERT_TRUE(historia.TakeSnapshot(reopened));
    QFile snapshot(historia.PlikMigawki(1));
    // The first snapshot file is expected to be exactly three bytes longer than the serialized
    // text.
    EXPECT_EQ(snapshot.size(), text.size() + 3);
}

TEST(ZagniezdzenieXml, ZbytGlebokiFragmentSchowkaNieZmieniaRysunku)
{
    // With Limit - 1 levels, the innermost Lines is at Limit - 1 and its parent group, deepest, is
    // at Limit - 2.
    QDomDocument deep = rysunek(zagniezdzony(ZagniezdzenieXml::Limit - 1));
    const QDomNode deepest = TFunXML::FindById(deep.documentElement(), "Lines2").parentNode();
    const QDomElement layer = deep.documentElement().firstChildElement();
    const struct {
        QByteArray text;
        QDomNode parent;
    } cases[] = {
        { zagniezdzony(50000, "QXClipboard"), layer },
        { zagniezdzony(300, "QXClipboard"), layer },
        // Fits alone, but not below the deepest group.
        { R"(<QXClipboard><Group Id="G"><Group Id="H"><Lines Id="L"/></Group></Group></QXClipboard>)", deepest },
    };
    for (const auto& c : cases) {
        const QByteArray before = Rysunek::DoTekstu(deep);
        Raporty raporty;
        TListaWezlow pasted;
        // Each refused paste must leave the pasted list empty, report FXML.WKLEJ exactly once and
        // keep the drawing unchanged. Below deepest, the three-level fragment would put its Lines
        // at Limit + 1.
        EXPECT_FALSE(TFunXML::ImportFragment(c.text, deep, c.parent, pasted));
        EXPECT_TRUE(pasted.isEmpty());
        EXPECT_EQ(raporty.kody, QStringList{ "FXML.WKLEJ" });
        EXPECT_EQ(Rysunek::DoTekstu(deep), before);
    }
    TListaWezlow pasted;
    // A single Lines under deepest lands at Limit - 1 and is accepted.
    EXPECT_TRUE(TFunXML::ImportFragment(R"(<QXClipboard><Lines Id="L"/></QXClipboard>)", deep, deepest, pasted));
    EXPECT_EQ(pasted.size(), 1);
}

TEST(ZagniezdzenieXml, ZbytGlebokiKomponentNieZmieniaRysunku)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/k.xqx";
    for (const int levels : { 50000, 300, ZagniezdzenieXml::Limit }) {
        zapiszBajty(path, zagniezdzony(levels));
        QDomDocument document = rysunek(Maly);
        const QByteArray before = Rysunek::DoTekstu(document);
        QString why;
        const QDomNode layer = document.documentElement().firstChild();
        // At the limit the file opens, but inside a new group below a layer
        // it would nest two levels deeper.
        EXPECT_TRUE(TFunXML::InsertComponentFile(document, layer, path, &why).isNull()) << levels;
        // Only containment is checked, since the reason may carry more text around the depth
        // message.
        EXPECT_TRUE(why.contains(ZagniezdzenieXml::Komunikat())) << why.toStdString();
        EXPECT_EQ(Rysunek::DoTekstu(document), before);
    }
}

TEST(ZagniezdzenieXml, PrzeniesienieIGrupowanieNiePrzekraczajaLimitu)
{
    QDomDocument document = rysunek(zagniezdzony(ZagniezdzenieXml::Limit));
    QDomElement layer = document.documentElement().firstChildElement();
    QDomElement extra = document.createElement("Group");
    extra.appendChild(document.createElement("Lines"));
    layer.appendChild(extra);
    const QDomNode chain = layer.firstChildElement();
    // With Limit levels the innermost Lines is at Limit, so lowest, its parent group, is at Limit
    // - 1 (255). chain is the outermost group, at level 3.
    const QDomNode lowest = TFunXML::FindById(layer, "Lines2").parentNode();

    // Two levels into the group at level 255: one too deep; one level up fits.
    EXPECT_EQ(TFunXML::MoveNodeInto(extra, lowest).parentNode(), layer);
    EXPECT_EQ(TFunXML::MoveNodeInto(extra, lowest.parentNode()).parentNode(), lowest.parentNode());
    // Moved back, so the grouping checks start with extra directly in layer.
    TFunXML::MoveNodeInto(extra, layer);

    // The whole chain wrapped in one more group: too deep; the small group fits.
    QString why;
    // Grouping adds one level to every selected node. The chain's Lines would go from Limit to
    // Limit + 1, while extra alone only goes from level 4 to 5.
    EXPECT_FALSE(ZagniezdzenieXml::MoznaZgrupowac({ chain, extra }, &why));
    EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());
    EXPECT_TRUE(ZagniezdzenieXml::MoznaZgrupowac({ extra }));
}
