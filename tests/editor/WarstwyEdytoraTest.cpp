// The editor's current layer, moving the selection into it, and the
// commands the layers panel sends after it changed the document.
#include "editor/FrmEdytor.h"

#include "support/TestSupport.h"
#include "document/FunXML.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

// The drawing every test uses: layer A (Id "Layer1") holds a1, a2 and a3 in that order, and layer
// B holds only b1. The helpers below find layers by Name, not Id.
const QByteArray dwieWarstwy = R"(<Taktikon LastId="9"><Guides/>
    <Layer Id="Layer1" Name="A"><Lines Id="a1"/><Lines Id="a2"/><Lines Id="a3"/></Layer>
    <Layer Id="Layer0" Name="B"><Lines Id="b1"/></Layer></Taktikon>)";

// A busy tool state, like an object under creation.
class TStanZajety : public TStanNarzedzia {
public:
    // Reporting busy is all this state does. It keeps the editor's Zajety() true until a command
    // drops the state.
    bool Zajety() const override { return true; }
};

class WarstwyEdytora : public ::testing::Test {
protected:
    void SetUp() override
    {
        dokument = rysunek(dwieWarstwy);
        // XIndex numbers are assigned before the editor sees the document, so the move test can
        // compare the stacking positions of a1 and a3.
        TFunXML::RenumberXIndex(dokument.documentElement());
        ramka.resize(400, 300);
        ramka.PodlaczDokument(
            &dokument,
            [this](const QString& n, const QString&, const QDomNode& w) {
                powiadomienia << n;
                wezly << w;
            },
            false);
        // Messages the editor would show are collected in komunikaty instead of being displayed.
        // TearDown clears the hook so later tests don't write into this fixture's list.
        TFrmEdytor::UstawPokazKomunikat([this](QWidget*, const QString& t) { komunikaty << t; });
    }
    void TearDown() override { TFrmEdytor::UstawPokazKomunikat(nullptr); }

    QDomElement Warstwa(const QString& name) const
    {
        for (QDomElement l = dokument.documentElement().firstChildElement("Layer"); !l.isNull();
             l = l.nextSiblingElement("Layer"))
            if (l.attribute("Name") == name)
                return l;
        return {};
    }
    QDomElement Element(const QString& id) const
    {
        // Only Lines elements are searched, and an unknown id gives a null element.
        const QDomNodeList all = dokument.elementsByTagName("Lines");
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).toElement().attribute("Id") == id)
                return all.at(i).toElement();
        return {};
    }
    QStringList Ids(const QDomElement& layer) const { return taktikon::test::idyDzieci(layer); }

    QDomDocument dokument;
    TFrmEdytor ramka;
    QStringList powiadomienia;
    QList<QDomNode> wezly;
    QStringList komunikaty;
};

} // namespace

TEST_F(WarstwyEdytora, PrzeniesienieZaznaczeniaNaAktualnaWarstwe)
{
    ramka.UstawWarstwe(Warstwa("A"));
    // The selection is given out of stacking order (a3 before a1), with a3 as the current element.
    // The move is expected to store it as a1, a3.
    ramka.UstawZaznaczenie({ Element("a3"), Element("a1") }, Element("a3"));
    ramka.UstawWarstwe(Warstwa("B"));
    EXPECT_EQ(ramka.AktualnaWarstwa(), Warstwa("B"));
    powiadomienia.clear();
    ASSERT_TRUE(ramka.PrzeniesNaWarstwe());
    // The moved elements go above b1 in their order within A, not in selection order.
    EXPECT_EQ(Ids(Warstwa("B")), (QStringList { "b1", "a1", "a3" })) << "on top, in stacking order";
    EXPECT_EQ(Ids(Warstwa("A")), QStringList { "a2" });
    EXPECT_EQ(ramka.Zaznaczone().Lista(), (TListaWezlow { Element("a1"), Element("a3") }));
    EXPECT_EQ(ramka.AktualnyElement(), Element("a3"));
    // After the move a3 sits directly above a1 in the XIndex numbering.
    EXPECT_EQ(Element("a3").attribute("XIndex").toInt(), 1 + Element("a1").attribute("XIndex").toInt());
    // The editor itself never sends ZmianyNaTRUE for the move.
    EXPECT_FALSE(powiadomienia.contains("ZmianyNaTRUE")) << "the host marks the change";
}

TEST_F(WarstwyEdytora, PrzeniesienieOdmowioneBezZaznaczeniaLubNaUkrytaAlboZablokowanaWarstwe)
{
    // The whole serialized text is compared at the end to prove that the refused moves changed
    // nothing, including the attributes set and removed in the loop.
    const QString before = dokument.toString();
    ramka.UstawWarstwe(Warstwa("B"));
    // With nothing selected the move is refused silently, unlike the hidden and blocked cases,
    // which show KomunikatWarstwy.
    EXPECT_FALSE(ramka.PrzeniesNaWarstwe());
    EXPECT_TRUE(komunikaty.isEmpty());
    for (const char* attribute : { "Visible=0", "Blocked=1" }) {
        const QStringList pair = QString(attribute).split('=');
        // Each pass sets one attribute on B and removes it again, so Visible=0 and Blocked=1 are
        // checked separately.
        Warstwa("B").setAttribute(pair[0], pair[1]);
        ramka.UstawZaznaczenie({ Element("a1") }, Element("a1"));
        komunikaty.clear();
        EXPECT_FALSE(ramka.PrzeniesNaWarstwe()) << attribute;
        EXPECT_EQ(komunikaty, QStringList { TFrmEdytor::KomunikatWarstwy });
        EXPECT_EQ(Ids(Warstwa("A")), (QStringList { "a1", "a2", "a3" }));
        Warstwa("B").removeAttribute(pair[0]);
    }
    EXPECT_EQ(dokument.toString(), before);
}

TEST_F(WarstwyEdytora, PrzeladowaniePorzucaZaznaczenieIRozpoczetaPrace)
{
    ramka.UstawWarstwe(Warstwa("A"));
    ramka.UstawZaznaczenie({ Element("a1") }, Element("a1"));
    ramka.Narzedzia().ZmienStan(std::make_unique<TStanZajety>());
    ASSERT_TRUE(ramka.Zajety());
    powiadomienia.clear();
    wezly.clear();
    // Reloading leaves the busy state, empties the selection and announces ElementAktualny with a
    // null node, but keeps the current layer.
    ramka.Polecenie("PrzeladujObraz");
    EXPECT_FALSE(ramka.Zajety());
    EXPECT_EQ(ramka.LiczbaZaznaczonych(), 0);
    EXPECT_TRUE(ramka.AktualnyElement().isNull());
    ASSERT_TRUE(powiadomienia.contains("ElementAktualny"));
    // The index lookup works because the notification callback fills powiadomienia and wezly
    // together.
    EXPECT_TRUE(wezly[powiadomienia.indexOf("ElementAktualny")].isNull());
    EXPECT_EQ(ramka.AktualnaWarstwa(), Warstwa("A")) << "the layer stays current";
}

TEST_F(WarstwyEdytora, PrzerwaniePorzucaTylkoZajetyStan)
{
    ramka.UstawZaznaczenie({ Element("a1") }, Element("a1"));
    ramka.Narzedzia().ZmienStan(std::make_unique<TStanZajety>());
    // Interrupting drops only the busy state, unlike PrzeladujObraz, which also clears the
    // selection.
    ramka.Polecenie("PrzerwijRysowanie");
    EXPECT_FALSE(ramka.Zajety());
    EXPECT_EQ(ramka.LiczbaZaznaczonych(), 1) << "the selection stays";
}
