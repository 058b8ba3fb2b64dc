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
    const std::pair<int, bool> cases[] = { { 3, true }, { ZagniezdzenieXml::Limit, true },
                                           { ZagniezdzenieXml::Limit + 1, false }, { 300, false },
                                           { 50000, false } };
    for (const auto& [levels, fits] : cases) {
        QString why;
        EXPECT_EQ(ZagniezdzenieXml::SprawdzTekst(zagniezdzony(levels), &why), fits) << levels;
        EXPECT_EQ(ZagniezdzenieXml::SprawdzTekst(QString::fromUtf8(zagniezdzony(levels))), fits) << levels;
        EXPECT_EQ(why.isEmpty(), fits);
    }
    // Not well-formed text is left to the parser that follows.
    EXPECT_TRUE(ZagniezdzenieXml::SprawdzTekst(QByteArray("<a><b></a>")));
}

TEST(ZagniezdzenieXml, GlebokoscIPoziom)
{
    const QDomDocument document = rysunek(zagniezdzony(10));
    const QDomElement lines = TFunXML::FindById(document.documentElement(), "Lines2").toElement();
    EXPECT_EQ(ZagniezdzenieXml::GlebokoscPoddrzewa(document), 10);
    EXPECT_EQ(ZagniezdzenieXml::GlebokoscPoddrzewa(document.documentElement()), 10);
    EXPECT_EQ(ZagniezdzenieXml::GlebokoscPoddrzewa(lines), 1);
    EXPECT_EQ(ZagniezdzenieXml::Poziom(lines), 10);
    EXPECT_EQ(ZagniezdzenieXml::Poziom(document), 0);
}

TEST(ZagniezdzenieXml, ZbytGlebokiRysunekNieZmieniaDokumentu)
{
    QTemporaryDir dir;
    for (const int levels : { ZagniezdzenieXml::Limit + 1, 300, 50000 }) {
        const QByteArray text = zagniezdzony(levels);
        QDomDocument document = rysunek(Maly);
        const QByteArray before = Rysunek::DoTekstu(document);
        QString why;
        EXPECT_FALSE(Rysunek::ZTekstu(text, document, &why)) << levels;
        EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());

        zapiszBajty(dir.path() + "/g.xqx", text);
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
    ASSERT_EQ(PlikRysunku::Wczytaj(path, {}, reopened), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(Rysunek::DoTekstu(reopened), text);

    THistoriaZmian historia(taktikon::test::dataDir() + "/UndoRedo/");
    ASSERT_TRUE(historia.TakeSnapshot(reopened));
    QFile snapshot(historia.PlikMigawki(1));
    EXPECT_EQ(snapshot.size(), text.size() + 3);
}

TEST(ZagniezdzenieXml, ZbytGlebokiFragmentSchowkaNieZmieniaRysunku)
{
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
        EXPECT_FALSE(TFunXML::ImportFragment(c.text, deep, c.parent, pasted));
        EXPECT_TRUE(pasted.isEmpty());
        EXPECT_EQ(raporty.kody, QStringList{ "FXML.WKLEJ" });
        EXPECT_EQ(Rysunek::DoTekstu(deep), before);
    }
    TListaWezlow pasted;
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
    const QDomNode lowest = TFunXML::FindById(layer, "Lines2").parentNode();

    // Two levels into the group at level 255: one too deep; one level up fits.
    EXPECT_EQ(TFunXML::MoveNodeInto(extra, lowest).parentNode(), layer);
    EXPECT_EQ(TFunXML::MoveNodeInto(extra, lowest.parentNode()).parentNode(), lowest.parentNode());
    TFunXML::MoveNodeInto(extra, layer);

    // The whole chain wrapped in one more group: too deep; the small group fits.
    QString why;
    EXPECT_FALSE(ZagniezdzenieXml::MoznaZgrupowac({ chain, extra }, &why));
    EXPECT_EQ(why, ZagniezdzenieXml::Komunikat());
    EXPECT_TRUE(ZagniezdzenieXml::MoznaZgrupowac({ extra }));
}
