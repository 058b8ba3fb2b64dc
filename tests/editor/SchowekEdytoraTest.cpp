// Cut, copy and paste in the editor.
#include "RamkaZRysunkiem.h"
#include "document/FunXML.h"
#include "render/FunGDI.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>

#include <optional>

#include <gtest/gtest.h>

using taktikon::test::RamkaZRysunkiem;

namespace {

// Each new id advances LastId from 30, which the first test checks; the group has one member and
// the hidden second layer serves the refusal test.
const QByteArray dwaObiekty = R"(<Taktikon LastId="30"><Guides/><Layer Id="L">
    <Lines Id="a" Points="0;0,20;0,20;10,0;10" Closed="1"/>
    <Group Id="g"><Lines Id="b" Points="40;40,60;40,60;60" Closed="1"/></Group>
    <Lines Id="c" Points="100;100,110;110"/></Layer><Layer Id="Ukryta" Visible="0"/></Taktikon>)";

// The mouse comes to rest at p (the position before the last move too).
void MyszW(TFrmEdytor& ramka, QPoint p)
{
    for (int i = 0; i < 2; ++i) {
        // Sent straight to the frame's handlers with no button held.
        QMouseEvent e(QEvent::MouseMove, p, ramka.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    }
}

QPointF Srodek(const TListaWezlow& wezly)
{
    // Bounds of all the nodes together; the centre halves them as doubles.
    const TGPRect b = TFunGDI::NodeBounds(wezly);
    return { b.X + b.Width / 2.0, b.Y + b.Height / 2.0 };
}

// The clipboard holds the fragment under the program's own format.
void NaSchowek(const QByteArray& fragment)
{
    auto dane = std::make_unique<QMimeData>();
    dane->setData("Taktikon.XML", fragment);
    // The clipboard takes ownership of the released data.
    QGuiApplication::clipboard()->setMimeData(dane.release());
}

QStringList WszystkieId(const QDomDocument& d)
{
    QStringList ids;
    // Descends into every node and keeps the Id of each element that has one.
    PrzejdzDrzewo(d.documentElement(), [&](const QDomNode& w) {
        if (w.toElement().hasAttribute("Id"))
            ids << w.toElement().attribute("Id");
        return TKrok::Wejdz;
    });
    return ids;
}

} // namespace

TEST(SchowekEdytora, DwukrotneWklejenieWJednymMiejscuWysrodkowujeObieKopie)
{
    RamkaZRysunkiem r(dwaObiekty);
    r.Zaznacz({ "a", "g" });
    // Kopiuj has to leave a drawing on the clipboard for the pastes below.
    ASSERT_TRUE(r.ramka.Kopiuj());
    ASSERT_TRUE(TFunXML::ClipboardHasDrawing());
    EXPECT_EQ(r.Zmiany(), 0) << "copying changes nothing";
    MyszW(r.ramka, QPoint(200, 150));

    QList<TListaWezlow> wklejone;
    for (int i = 0; i < 2; ++i) {
        // Cleared for each paste so Zmiany counts that paste alone.
        r.powiadomienia.clear();
        ASSERT_TRUE(r.ramka.Wklej());
        EXPECT_EQ(r.Zmiany(), 1) << "one undo snapshot per paste";
        wklejone << r.ramka.Zaznaczone().Lista();
        ASSERT_EQ(wklejone.last().size(), 2);
        // The Lines copy of a becomes the current element, and the pasted pair keeps the copied
        // order.
        EXPECT_EQ(r.ramka.AktualnyElement(), wklejone.last().first());
        EXPECT_EQ(wklejone.last()[0].nodeName(), "Lines");
        EXPECT_EQ(wklejone.last()[1].nodeName(), "Group");
        EXPECT_EQ(wklejone.last()[0].parentNode(), r.E("L")) << "into the container, on top";
        EXPECT_EQ(r.E("L").lastChildElement(), wklejone.last()[1]);
        // Centred on the mouse, to the integer halving of the bounds.
        const QPointF c = Srodek(wklejone.last());
        EXPECT_NEAR(c.x(), 200, 1.0);
        EXPECT_NEAR(c.y(), 150, 1.0);
    }
    // Both copies land on the same centre, so a repeated paste adds no offset.
    EXPECT_EQ(Srodek(wklejone[0]), Srodek(wklejone[1]));
    const QStringList ids = WszystkieId(r.dokument);
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "every id new";
    // Two pastes of three elements each (a group with one member).
    EXPECT_EQ(r.dokument.documentElement().attribute("LastId"), "36");
    // Three areas before, plus two for each paste.
    EXPECT_EQ(r.ramka.Sesja().Obszary.Obszary().size(), 7u) << "the pasted objects can be picked";
}

// Pasted objects are picked where they lie, and so are the members of a
// pasted group after an ungroup: whether the areas come from the objects
// copied as that very text or, for other text, are made anew.
TEST(SchowekEdytora, WklejoneTrafianeTamGdzieLeza)
{
    for (bool obcyTekst : { false, true }) {
        RamkaZRysunkiem r(dwaObiekty);
        r.Zaznacz({ "a", "g" });
        ASSERT_TRUE(r.ramka.Kopiuj());
        if (obcyTekst) {
            // The same kinds of objects from elsewhere, the member larger.
            QByteArray tekst = QGuiApplication::clipboard()->mimeData()->data("Taktikon.XML");
            ASSERT_TRUE(tekst.contains("40;40,60;40,60;60"));
            NaSchowek(tekst.replace("40;40,60;40,60;60", "40;40,90;40,90;90"));
        }
        MyszW(r.ramka, QPoint(200, 150));
        ASSERT_TRUE(r.ramka.Wklej());
        const TListaWezlow wklejone = r.ramka.Zaznaczone().Lista();
        ASSERT_EQ(wklejone.size(), 2);
        const TObszary& obszary = r.ramka.Sesja().Obszary;
        // Checks one node's area two ways, each result labelled with the case.
        const auto sprawdz = [&](const QDomNode& w) {
            const TGPRectF g = obszary.GraniceElementu(w);
            // The area index must give the same bounds as an area made afresh from the element.
            const TGPRectF m = TFunGDI::MakeArea(w).Bounds;
            EXPECT_NEAR(g.X, m.X, 1e-3) << obcyTekst;
            EXPECT_NEAR(g.Y, m.Y, 1e-3) << obcyTekst;
            EXPECT_NEAR(g.Width, m.Width, 1e-3) << obcyTekst;
            EXPECT_NEAR(g.Height, m.Height, 1e-3) << obcyTekst;
            // On the top edge of the outline.
            const TGPRectF o = TFunGDI::BuildAreaPath(w).GetBounds();
            // That point is mapped through the view, and picking at the pixel must return this
            // very element.
            const QPoint brzeg = r.ramka.Sesja().Widok.RysunekNaEkran(TGPPointF { o.X + o.Width / 2, o.Y });
            EXPECT_EQ(obszary.ZnajdzObiekt(brzeg), w) << obcyTekst;
        };
        for (const QDomNode& w : wklejone)
            sprawdz(w);
        // Taken before the ungroup so that it can be checked afterwards.
        const QDomNode czlonek = wklejone[1].firstChildElement();
        r.ramka.UstawZaznaczenie({ wklejone[1] }, wklejone[1]);
        ASSERT_TRUE(r.ramka.Rozgrupuj());
        sprawdz(czlonek);
    }
}

TEST(SchowekEdytora, WklejenieTrafiaTamGdzieMyszBylaOstatnioNadPlotnem)
{
    struct TPrzypadek {
        const char* opis;
        QPoint spoczynek;
        std::optional<QPoint> skok; // one move after leaving the canvas
        QPoint cel;
    };
    // The first case pastes where the mouse last rested before leaving; in the second a single
    // move after leaving is enough to set the target, though MyszW always sends two.
    const TPrzypadek przypadki[] = {
        { "left for a menu", QPoint(120, 80), std::nullopt, QPoint(120, 80) },
        { "back with a single move", QPoint(60, 40), QPoint(300, 200), QPoint(300, 200) },
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RamkaZRysunkiem r(dwaObiekty);
        r.Zaznacz({ "a" });
        ASSERT_TRUE(r.ramka.Kopiuj());
        MyszW(r.ramka, p.spoczynek);
        QEvent wyjscie(QEvent::Leave);
        // Leaving the canvas, as happens when a menu opens.
        QApplication::sendEvent(&r.ramka, &wyjscie);
        if (p.skok) {
            // Sent after Leave with no Enter event in between.
            QMouseEvent e(QEvent::MouseMove, *p.skok, r.ramka.mapToGlobal(*p.skok), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(&r.ramka, &e);
        }
        ASSERT_TRUE(r.ramka.Wklej());
        const QPointF c = Srodek(r.ramka.Zaznaczone().Lista());
        EXPECT_NEAR(c.x(), p.cel.x(), 1.0);
        EXPECT_NEAR(c.y(), p.cel.y(), 1.0);
    }
}

TEST(SchowekEdytora, WytnijKopiujeIUsuwaZJednaMigawka)
{
    RamkaZRysunkiem r(dwaObiekty);
    r.Zaznacz({ "c" });
    // Cutting both copies and deletes, yet leaves a single undo snapshot.
    ASSERT_TRUE(r.ramka.Wytnij());
    EXPECT_TRUE(r.E("c").isNull());
    EXPECT_EQ(r.Zmiany(), 1);
    // The copied fragment is also put on the clipboard as plain text.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(R"(Id="c")"));
    EXPECT_TRUE(r.ramka.Zaznaczone().Pusta());
}

TEST(SchowekEdytora, OdmowyWklejenia)
{
    RamkaZRysunkiem r(dwaObiekty);
    r.Zaznacz({ "a" });
    // Compared only after both refusals, so neither of them may touch the document.
    const QString przed = r.dokument.toString();

    // Plain text only.
    QGuiApplication::clipboard()->setText("<QXClipboard><Lines/></QXClipboard>");
    EXPECT_FALSE(r.ramka.Wklej());

    // A hidden layer.
    r.ramka.Kopiuj();
    // The clipboard now holds a drawing, so only the hidden layer can cause this refusal.
    r.ramka.UstawWarstwe(r.E("Ukryta"));
    EXPECT_FALSE(r.ramka.Wklej());
    EXPECT_EQ(r.komunikaty, QStringList { TFrmEdytor::KomunikatWarstwy });
    EXPECT_EQ(r.dokument.toString(), przed);
    EXPECT_EQ(r.Zmiany(), 0);
    EXPECT_EQ(r.Zaznaczone(), QStringList { "a" }) << "the selection stays";
}

TEST(SchowekEdytora, WklejenieZbytGlebokieJestCofniete)
{
    // An entered group at level 10 and a fragment 247 levels deep: one
    // level past the bound.
    QByteArray gleboki = "<QXClipboard>";
    for (int i = 0; i < 246; ++i)
        gleboki += "<Group>";
    gleboki += R"(<Lines Points="0;0,1;1"/>)";
    for (int i = 0; i < 246; ++i)
        gleboki += "</Group>";
    gleboki += "</QXClipboard>";
    // Levels: Taktikon 1, L 2, g0 to g6 3 to 9, cel 10; the fragment's 246 groups and its Lines
    // add 247, giving 257 against the bound of 256 the message names.
    QByteArray xml = R"(<Taktikon LastId="5"><Guides/><Layer Id="L">)";
    for (int i = 0; i < 7; ++i)
        xml += "<Group Id=\"g" + QByteArray::number(i) + "\">";
    xml += R"(<Group Id="cel"><Lines Id="x" Points="0;0,5;5"/></Group>)";
    for (int i = 0; i < 7; ++i)
        xml += "</Group>";
    xml += "</Layer></Taktikon>";
    RamkaZRysunkiem r(xml);
    for (int i = 0; i < 7; ++i) {
        // Each group is selected, then entered, so after the loop and cel the paste goes ten
        // levels down.
        r.Zaznacz({ "g" + QString::number(i) });
        ASSERT_TRUE(r.ramka.WejdzDoGrupy());
    }
    r.Zaznacz({ "cel" });
    ASSERT_TRUE(r.ramka.WejdzDoGrupy());
    const QString przed = r.dokument.toString();
    NaSchowek(gleboki);

    {
        taktikon::test::Raporty raporty;
        EXPECT_FALSE(r.ramka.Wklej());
        // The refusal is complete: LastId too is as it was.
        EXPECT_EQ(r.dokument.toString(), przed) << "nothing pasted, no id taken";
        ASSERT_EQ(raporty.kody, QStringList { "FXML.WKLEJ" });
        EXPECT_TRUE(raporty.wiadomosci[0].contains("256"));
    }

    // One level less fits.
    gleboki.replace("<QXClipboard><Group>", "<QXClipboard>").replace("</Group></QXClipboard>", "</QXClipboard>");
    NaSchowek(gleboki);
    EXPECT_TRUE(r.ramka.Wklej());
}
