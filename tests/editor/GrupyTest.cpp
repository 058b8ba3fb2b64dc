// Grouping, ungrouping, entering and leaving groups in the editor.
#include "RamkaZRysunkiem.h"
#include "editor/Grupy.h"
#include "editor/Pasma.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

using taktikon::test::RamkaZRysunkiem;

namespace {

// Five closed triangles a1 to a5 side by side, a1 lowest; LastId is 20, so the first id the editor
// hands out is 21, which is why the expected group is "Group21" and LastId becomes "21".
const QByteArray piecWarstwie = R"(<Taktikon LastId="20"><Guides/><Layer Id="L">
    <Lines Id="a1" Points="10;10,30;10,30;30" Closed="1"/>
    <Lines Id="a2" Points="40;10,60;10,60;30" Closed="1"/>
    <Lines Id="a3" Points="70;10,90;10,90;30" Closed="1"/>
    <Lines Id="a4" Points="100;10,120;10,120;30" Closed="1"/>
    <Lines Id="a5" Points="130;10,150;10,150;30" Closed="1"/>
</Layer></Taktikon>)";

// A missing XIndex reads as 0, since QString::toInt gives 0 for an empty string.
int XIndex(const QDomElement& e) { return e.attribute("XIndex").toInt(); }

// A double click as the mouse sends it: press, release, the double click
// in place of the second press, release.
void PrawdziwyDwuklik(TFrmEdytor& ramka, QPoint p)
{
    // The button that changed is always LeftButton; only the held-buttons state differs, and it is
    // empty on each release, as Qt reports it.
    const auto wyslij = [&](QEvent::Type typ, Qt::MouseButtons przyciski) {
        QMouseEvent e(typ, p, ramka.mapToGlobal(p), Qt::LeftButton, przyciski, Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    };
    // Qt sends no second MouseButtonPress for a double click, so a handler that waits for a second
    // press would never see one.
    wyslij(QEvent::MouseButtonPress, Qt::LeftButton);
    wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
    wyslij(QEvent::MouseButtonDblClick, Qt::LeftButton);
    wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
}

} // namespace

// The group is appended above the objects that stay out of it (a2, a5), not left where its lowest
// member was. Its stacking number sits between a5 and its first member, so members are numbered
// after the group that holds them.
TEST(Grupy, GrupowanieObiektowZRoznychWysokosciKladzieGrupeNaWierzchu)
{
    RamkaZRysunkiem r(piecWarstwie);
    // The ids are given out of stacking order on purpose; the group still holds them as a1, a3,
    // a4.
    r.Zaznacz({ "a4", "a1", "a3" });
    ASSERT_TRUE(r.ramka.Grupuj());
    const QDomElement warstwa = r.E("L");
    EXPECT_EQ(RamkaZRysunkiem::Ids(warstwa), (QStringList { "a2", "a5", "Group21" }));
    const QDomElement grupa = r.E("Group21");
    EXPECT_EQ(grupa.tagName(), "Group");
    EXPECT_EQ(RamkaZRysunkiem::Ids(grupa), (QStringList { "a1", "a3", "a4" })) << "their old relative order";
    EXPECT_EQ(r.dokument.documentElement().attribute("LastId"), "21");
    EXPECT_EQ(r.Zaznaczone(), QStringList { "Group21" });
    EXPECT_EQ(r.ramka.AktualnyElement(), grupa);
    EXPECT_GT(XIndex(grupa), XIndex(r.E("a5")));
    EXPECT_LT(XIndex(grupa), XIndex(r.E("a1")));
    EXPECT_EQ(r.Zmiany(), 0) << "the host records grouping";
    // The areas are a2, a5 and the group, which gives 3.
    EXPECT_EQ(r.ramka.Sesja().Obszary.Obszary().size(), 3u) << "the group is picked as one";
}

// The members of the dissolved group go above y, the top object of the layer, not back into g's
// old place between x and y. The nested group m2 stays whole, and the selection becomes the three
// members with m1 current.
TEST(Grupy, RozgrupowanieKladzieCzlonkowNaWierzchuWszystkichZaznaczonych)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L"><Lines Id="x"/>
        <Group Id="g"><Lines Id="m1"/><Group Id="m2"><Lines Id="n"/></Group><Lines Id="m3"/></Group>
        <Lines Id="y"/></Layer></Taktikon>)");
    r.Zaznacz({ "g" });
    ASSERT_TRUE(r.ramka.Rozgrupuj());
    EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("L")), (QStringList { "x", "y", "m1", "m2", "m3" }));
    EXPECT_TRUE(r.E("g").isNull());
    EXPECT_EQ(r.Zaznaczone(), (QStringList { "m1", "m2", "m3" }));
    EXPECT_EQ(r.ramka.AktualnyElement(), r.E("m1"));
    EXPECT_EQ(RamkaZRysunkiem::Ids(r.E("m2")), QStringList { "n" }) << "only one level dissolves";
    EXPECT_LT(XIndex(r.E("y")), XIndex(r.E("m1")));

    // Not a group: nothing happens.
    r.Zaznacz({ "x" });
    // Ungrouping an object that is not a group returns false, and the current element is then not
    // a group either.
    EXPECT_FALSE(r.ramka.Rozgrupuj());
    EXPECT_FALSE(r.ramka.AktualnyToGrupa());
}

// Levels counted: root 1, layer 2, then the chain. At depth 253 the chain goes down to level 255,
// and the new group around it pushes the line to 256, which is accepted. At 254 the line would
// land on 257, so grouping is refused, the document is left unchanged and one message naming 256
// is shown.
TEST(Grupy, GrupowanieNigdyNieZagniezdzaRysunkuPonadLimit)
{
    // Root (level 1), layer (2), then a chain of groups around one line.
    const auto lancuch = [](int glebokosc) {
        QByteArray xml = R"(<Taktikon LastId="0"><Guides/><Layer Id="L">)";
        // The loop adds depth-1 groups, and the line below them makes depth levels in all.
        for (int i = 1; i < glebokosc; ++i)
            xml += "<Group>";
        xml += R"(<Lines Id="dno"/>)";
        for (int i = 1; i < glebokosc; ++i)
            xml += "</Group>";
        return xml + R"(<Lines Id="obok"/></Layer></Taktikon>)";
    };
    struct Przypadek {
        int glebokosc; // levels of the chain below the layer
        bool dozwolone;
    };
    for (const Przypadek p : { Przypadek { 253, true }, Przypadek { 254, false } }) {
        RamkaZRysunkiem r(lancuch(p.glebokosc));
        // The outermost group of the chain and its sibling are selected directly, with the chain
        // group as the current element.
        TListaWezlow zaznacz { r.E("L").firstChildElement(), r.E("obok") };
        r.ramka.UstawZaznaczenie(zaznacz, zaznacz.first());
        const QString przed = r.dokument.toString();
        EXPECT_EQ(r.ramka.Grupuj(), p.dozwolone) << p.glebokosc;
        if (p.dozwolone) {
            EXPECT_TRUE(r.komunikaty.isEmpty());
        } else {
            EXPECT_EQ(r.dokument.toString(), przed) << "nothing changed";
            ASSERT_EQ(r.komunikaty.size(), 1);
            EXPECT_TRUE(r.komunikaty[0].contains("256")) << r.komunikaty[0].toStdString();
        }
    }
}

// Esc leaves only the innermost group and selects it. The WyjscieZGrupy command leaves every level
// and selects the outermost group. Neither step counts as a change to the drawing.
TEST(Grupy, EscWychodziOJedenPoziomPolecenieZeWszystkich)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L"><Lines Id="x" Points="0;0,10;10"/>
        <Group Id="zew"><Lines Id="z1" Points="0;0,10;10"/><Group Id="wew"><Lines Id="w1" Points="0;0,10;10"/>
        <Lines Id="w2" Points="20;0,30;10"/></Group></Group></Layer></Taktikon>)");
    const TSesjaEdycji& s = r.ramka.Sesja();
    // Entering makes the group both the session's group and its container, clears the selection
    // and the current element, and builds one area for each child node.
    const auto wejdz = [&r, &s](const QString& id) {
        r.Zaznacz({ id });
        ASSERT_TRUE(r.ramka.WejdzDoGrupy());
        EXPECT_EQ(s.Grupa, r.E(id));
        EXPECT_EQ(s.Kontener, r.E(id));
        EXPECT_TRUE(r.ramka.Zaznaczone().Pusta());
        EXPECT_TRUE(r.ramka.AktualnyElement().isNull());
        EXPECT_EQ(s.Obszary.Obszary().size(), size_t(r.E(id).childNodes().size())) << "members picked one by one";
    };
    wejdz("zew");
    wejdz("wew");

    ASSERT_TRUE(r.ramka.KlawiszEsc());
    EXPECT_EQ(s.Grupa, r.E("zew"));
    EXPECT_EQ(s.Kontener, r.E("zew"));
    EXPECT_EQ(r.Zaznaczone(), QStringList { "wew" }) << "the group left is selected";
    EXPECT_EQ(r.ramka.AktualnyElement(), r.E("wew"));
    EXPECT_TRUE(r.powiadomienia.contains("ElementAktualny"));

    wejdz("wew");
    r.ramka.Polecenie("WyjscieZGrupy");
    EXPECT_TRUE(s.Grupa.isNull());
    EXPECT_EQ(s.Kontener, r.E("L"));
    EXPECT_EQ(r.Zaznaczone(), QStringList { "zew" }) << "the outermost group is selected";
    // Back at layer level the areas are x and zew, which gives 2.
    EXPECT_EQ(s.Obszary.Obszary().size(), 2u);
    // At layer level Esc has nothing to leave and returns false.
    EXPECT_FALSE(r.ramka.KlawiszEsc()) << "nothing left to leave";
    EXPECT_EQ(r.Zmiany(), 0);
}

// The EdycjaObiektu command on a selected group enters it instead of starting node editing.
TEST(Grupy, EdycjaObiektuWchodziDoZaznaczonejGrupy)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L"><Lines Id="x" Points="0;0,10;10"/>
        <Group Id="g"><Lines Id="m1" Points="0;0,10;10"/><Lines Id="m2" Points="20;0,30;10"/></Group>
        </Layer></Taktikon>)");
    r.Zaznacz({ "g" });
    r.ramka.Polecenie("EdycjaObiektu");
    const TSesjaEdycji& s = r.ramka.Sesja();
    EXPECT_EQ(s.Grupa, r.E("g"));
    EXPECT_EQ(s.Kontener, r.E("g"));
    EXPECT_TRUE(r.ramka.Zaznaczone().Pusta());
    EXPECT_FALSE(s.EdycjaWezlow.Aktywna());
    EXPECT_EQ(s.Obszary.Obszary().size(), 2u) << "the members are picked one by one";
    EXPECT_EQ(r.Zmiany(), 0);
}

// Switching to layer M while two groups deep leaves both groups without selecting either. The
// areas are then built for the whole drawing, where g is the only top-level object, even though
// the new container is the empty layer M.
TEST(Grupy, WyborWarstwyOpuszczaKazdaGrupeBezZaznaczaniaJej)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L"><Group Id="g"><Group Id="h">
        <Lines Id="m" Points="0;0,10;10"/></Group></Group></Layer><Layer Id="M"/></Taktikon>)");
    r.Zaznacz({ "g" });
    ASSERT_TRUE(r.ramka.WejdzDoGrupy());
    r.Zaznacz({ "h" });
    ASSERT_TRUE(r.ramka.WejdzDoGrupy());
    r.ramka.UstawWarstwe(r.E("M"));
    const TSesjaEdycji& s = r.ramka.Sesja();
    EXPECT_TRUE(s.Grupa.isNull());
    EXPECT_EQ(s.Kontener, r.E("M"));
    EXPECT_TRUE(r.ramka.Zaznaczone().Pusta());
    ASSERT_EQ(s.Obszary.Obszary().size(), 1u) << "the areas are the whole drawing's again";
    EXPECT_EQ(s.Obszary.Obszary()[0].Node, r.E("g"));
}

// While inside a group, the canvas outside it is covered by a checker pattern. The counts only
// check that part of the sampled square is grey and part is white, not the exact cell layout.
TEST(Grupy, WewnatrzGrupyResztaJestWyszarzona)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Group Id="g"><Lines Id="m" Points="300;200,350;200,350;250" Closed="1" Fill="FF0000"/></Group>
        </Layer></Taktikon>)");
    const auto obraz = [&r] {
        QImage img(r.ramka.size(), QImage::Format_ARGB32);
        r.ramka.render(&img);
        return img;
    };
    const QImage przed = obraz();
    EXPECT_EQ(przed.pixel(60, 60), 0xFFFFFFFFu);
    r.Zaznacz({ "g" });
    ASSERT_TRUE(r.ramka.WejdzDoGrupy());
    const QImage po = obraz();
    // The coarse checker board over the empty canvas: grey cells among
    // the white ones.
    int szare = 0;
    // The samples are taken every 5 pixels over a square two pattern cells wide.
    for (int y = 0; y < 2 * TPasma::WzorPozaGrupa; y += 5)
        for (int x = 0; x < 2 * TPasma::WzorPozaGrupa; x += 5)
            szare += qRed(po.pixel(x, y)) < 240 ? 1 : 0;
    EXPECT_GT(szare, 20);
    EXPECT_LT(szare, 380);
    // A pixel on the group's red triangle must look the same before and after entering.
    EXPECT_EQ(po.pixel(325, 210), przed.pixel(325, 210)) << "the group itself is not greyed";

    r.ramka.Polecenie("WyjscieZGrupy");
    EXPECT_EQ(obraz().pixel(60, 60), 0xFFFFFFFFu);
}

// A double click on a member enters the group. A double click on empty canvas while inside leaves
// the group and selects it. A plain click afterwards must clear the selection like any click, so
// the double-click handling does not carry over.
TEST(Grupy, DwuklikMyszaWchodziDoGrupyIWychodziZaznaczajacJa)
{
    RamkaZRysunkiem r(R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Group Id="g"><Lines Id="m1" Points="10;10,60;10,60;60,10;60" Closed="1" Fill="FF0000FF"/>
        <Lines Id="m2" Points="100;10,150;10,150;60" Closed="1" Fill="00FF00FF"/></Group>
        </Layer></Taktikon>)");
    const TSesjaEdycji& s = r.ramka.Sesja();
    // On a member: the group is entered with nothing selected; the second
    // release does not pick the member under the mouse.
    PrawdziwyDwuklik(r.ramka, QPoint(30, 30));
    ASSERT_EQ(s.Grupa, r.E("g"));
    EXPECT_TRUE(r.Zaznaczone().isEmpty());
    // On empty canvas: the group is left and selected.
    PrawdziwyDwuklik(r.ramka, QPoint(300, 250));
    EXPECT_TRUE(s.Grupa.isNull());
    EXPECT_EQ(r.Zaznaczone(), QStringList { "g" });
    // A plain click afterwards is a click again.
    for (const QEvent::Type typ : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent e(typ, QPoint(300, 250), r.ramka.mapToGlobal(QPoint(300, 250)), Qt::LeftButton,
                      typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&r.ramka, &e);
    }
    EXPECT_TRUE(r.Zaznaczone().isEmpty());
}
