// The main window's editing actions (clipboard, delete, stacking, layers,
// groups, scale-to, Escape): each one enabled with a selection does its
// work on the drawing, and records one undo snapshot when it changed it.
#include "app/Form_1QX.h"
#include "app/PasekStanu.h"
#include "document/FunXML.h"
#include "document/HistoriaZmian.h"
#include "editor/FrmEdytor.h"
#include "support/OknoStyluTestowe.h"
#include "support/TestSupport.h"
#include "support/WstawianieObiektow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// Every test starts with a shown and active main window; the clipboard, focus and timer checks
// below run against it.
class AkcjeEdycji : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        form = std::make_unique<TForm_1QX>();
        form->show();
        form->activateWindow();
        // The ASSERT ends the test at once if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    TFrmEdytor& Edytor() const { return *form->Edytor(); }
    // By the row of the layer lists (0 the top layer "Tabelka", 1
    // "Warstwa 1").
    QDomElement Warstwa(int row) const
    {
        // Row 0 is "Tabelka" and every other row is "Warstwa 1"; a name not found gives a null
        // element.
        const QString nazwa = row == 0 ? "Tabelka" : "Warstwa 1";
        for (QDomElement l = form->KorzenDokumentu().firstChildElement("Layer"); !l.isNull();
             l = l.nextSiblingElement("Layer"))
            if (l.attribute("Name") == nazwa)
                return l;
        return {};
    }
    // Objects a, b, c and a group g of two in the current layer ("Warstwa
    // 1"); the ids given are selected, the first current.
    void Przygotuj(const QStringList& zaznacz)
    {
        // A new drawing each time, so every case in a loop starts from a, b, c and g in that
        // order.
        form->NewDrawing();
        taktikon::test::WstawObiekty(*form, R"(<x><Lines Id="a" Points="10;10,50;10,50;50" Closed="1"/>
            <Lines Id="b" Points="60;10,90;10,90;50" Closed="1"/><Lines Id="c" Points="100;10,130;40"/>
            <Group Id="g"><Lines Id="g1" Points="10;60,30;80"/><Lines Id="g2" Points="40;60,60;80"/></Group></x>)");
        const QDomDocument& d = form->Dokument();
        TListaWezlow wezly;
        // An empty list selects nothing, and value(0) then passes a null current node.
        for (const QString& id : zaznacz)
            wezly << TFunXML::FindById(d.documentElement(), id);
        Edytor().UstawZaznaczenie(wezly, wezly.value(0));
        Edytor().setFocus();
        // Refreshes the window at once, so the actions' enabled states follow the new selection
        // before a test reads them.
        form->RefreshNow(true);
    }

    // Declared before the window, so it outlives it.
    taktikon::test::OknoStyluTestowe oknoWlasciwosci;
    std::unique_ptr<TForm_1QX> form;
};

} // namespace

TEST_F(AkcjeEdycji, KazdaAkcjaWykonujeSwojaPrace)
{
    using TSprawdz = std::function<bool(const QDomElement& korzen)>;
    // A null element means the id is gone from the drawing, which is what the cut and delete cases
    // look for.
    const auto id = [](const QDomElement& korzen, const QString& i) { return TFunXML::FindById(korzen, i).toElement(); };
    // The stacking cases take a layer's last child element as its top object.
    const auto ostatni = [](const QDomElement& warstwa) { return warstwa.lastChildElement().attribute("Id"); };
    struct Przypadek {
        const char* akcja;
        QStringList zaznacz;
        bool zmienia; // the drawing, with one snapshot
        TSprawdz sprawdz;
    };
    // Traced from a, b, c, g: Wyzej on a gives b, a, c, g; Nizej on c gives a, c, b, g; NaDol on c
    // puts c first.
    const Przypadek przypadki[] = {
        { "aWytnij", { "a" }, true, [&](const QDomElement& k) { return id(k, "a").isNull(); } },
        { "aKopiuj", { "a" }, false,
          [](const QDomElement&) { return QGuiApplication::clipboard()->text().contains(R"(Id="a")"); } },
        { "aUsun", { "a", "c" }, true, [&](const QDomElement& k) { return id(k, "a").isNull() && id(k, "c").isNull(); } },
        { "aPrzesunNaGore", { "a" }, true, [&](const QDomElement&) { return ostatni(Warstwa(1)) == "a"; } },
        { "aPrzesunWyzej", { "a" }, true,
          [&](const QDomElement&) { return Warstwa(1).firstChildElement().attribute("Id") == "b"; } },
        { "aPrzesunNizej", { "c" }, true,
          [&](const QDomElement& k) { return id(k, "c").nextSiblingElement().attribute("Id") == "b"; } },
        { "aPrzesunNaDol", { "c" }, true,
          [&](const QDomElement&) { return Warstwa(1).firstChildElement().attribute("Id") == "c"; } },
        { "aPrzeniesNWWyzej", { "a" }, true, [&](const QDomElement&) { return ostatni(Warstwa(0)) == "a"; } },
        // No layer below the lowest: the objects go to the top of its own.
        { "aPrzeniesNWNizej", { "a" }, true, [&](const QDomElement&) { return ostatni(Warstwa(1)) == "a"; } },
        { "aGrupuj", { "a", "b" }, true,
          [&](const QDomElement& k) { return id(k, "a").parentNode() == Warstwa(1).lastChildElement(); } },
        { "aRozgrupuj", { "g" }, true,
          [&](const QDomElement& k) { return id(k, "g").isNull() && id(k, "g1").parentNode() == Warstwa(1); } },
        { "aSkalujDo", { "a" }, false, [&](const QDomElement&) { return Edytor().Sesja().TrybSkalujDo; } },
    };
    for (const Przypadek& p : przypadki) {
        Przygotuj(p.zaznacz);
        QAction* akcja = form->Akcja(p.akcja);
        // Asserting the action enabled first makes a case with an unsuitable selection fail here,
        // not in its check.
        ASSERT_TRUE(akcja->isEnabled()) << p.akcja;
        const int migawki = form->Historia().Szczyt();
        // The serialised XML before the action is what "changed" is measured against.
        const QString przed = form->Dokument().toString();
        akcja->trigger();
        EXPECT_TRUE(p.sprawdz(form->KorzenDokumentu())) << p.akcja;
        // Kopiuj and SkalujDo must leave the XML as it was.
        EXPECT_EQ(form->Dokument().toString() != przed, p.zmienia) << p.akcja;
        // A changing action adds exactly one snapshot; the others add none.
        EXPECT_EQ(form->Historia().Szczyt(), migawki + (p.zmienia ? 1 : 0)) << p.akcja;
    }
}

TEST_F(AkcjeEdycji, WklejBierzeRysunekZeSchowkaABezNiegoPiszczy)
{
    Przygotuj({ "a", "b" });
    form->Akcja("aKopiuj")->trigger();
    // The fresh drawing has nothing selected, yet paste stays enabled because the clipboard holds
    // the copied a and b.
    Przygotuj({});
    ASSERT_TRUE(form->Akcja("aWklej")->isEnabled());
    const int migawki = form->Historia().Szczyt();
    const int przed = Warstwa(1).childNodes().size();
    form->Akcja("aWklej")->trigger();
    // Both pasted objects join Warstwa 1 and end up selected.
    EXPECT_EQ(Warstwa(1).childNodes().size(), przed + 2);
    EXPECT_EQ(Edytor().LiczbaZaznaczonych(), 2);
    EXPECT_EQ(form->Historia().Szczyt(), migawki + 1);

    // Another program (or a text field) puts text there: Wklej follows.
    QGuiApplication::clipboard()->setText("zwykły tekst");
    EXPECT_TRUE(taktikon::test::OdpalTimer(*form, "TimerAkcje")) << "a refresh asked for by the change";
    // Plain text switches paste off, and triggering it anyway leaves the layer's size unchanged.
    EXPECT_FALSE(form->Akcja("aWklej")->isEnabled());
    form->Akcja("aWklej")->trigger();
    EXPECT_EQ(Warstwa(1).childNodes().size(), przed + 2);
}

TEST_F(AkcjeEdycji, BezZaznaczeniaAkcjeZaznaczeniaWylaczone)
{
    Przygotuj({});
    // With nothing selected, every selection action is off.
    for (const char* nazwa : { "aWytnij", "aKopiuj", "aUsun", "aPrzesunNaGore", "aPrzesunWyzej", "aPrzesunNizej",
                               "aPrzesunNaDol", "aPrzeniesNWWyzej", "aPrzeniesNWNizej", "aGrupuj", "aRozgrupuj",
                               "aSkalujDo" })
        EXPECT_FALSE(form->Akcja(nazwa)->isEnabled()) << nazwa;
    Przygotuj({ "a" });
    // One plain object keeps both group actions off.
    EXPECT_FALSE(form->Akcja("aGrupuj")->isEnabled()) << "one object";
    EXPECT_FALSE(form->Akcja("aRozgrupuj")->isEnabled()) << "not a group";
}

TEST_F(AkcjeEdycji, EscWychodziZGrupyAInaczejWybieraNarzedzieWyboru)
{
    Przygotuj({ "g" });
    // Entering g makes it the session's group.
    ASSERT_TRUE(Edytor().WejdzDoGrupy());
    form->Akcja("aKlawiszESC")->trigger();
    // The first Esc leaves the group and makes g itself the current element.
    EXPECT_TRUE(Edytor().Sesja().Grupa.isNull());
    EXPECT_EQ(Edytor().AktualnyElement().toElement().attribute("Id"), "g");

    // With a drawing tool on and no group to leave, Esc returns to aWybor.
    form->Akcja("aProstokat")->trigger();
    ASSERT_TRUE(form->Akcja("aProstokat")->isChecked());
    form->Akcja("aKlawiszESC")->trigger();
    EXPECT_TRUE(form->Akcja("aWybor")->isChecked()) << "nothing to undo: the selection tool";
}

TEST_F(AkcjeEdycji, WlasciwosciOtwierajaOknoAZNiegoWylaczone)
{
    Przygotuj({ "a", "b" });
    // With no properties window set, the action is off.
    EXPECT_FALSE(form->Akcja("aWlasciwosci")->isEnabled()) << "no properties window";

    form->UstawOknaStylu(&oknoWlasciwosci, nullptr);
    ASSERT_TRUE(form->Akcja("aWlasciwosci")->isEnabled());
    // The stub records each call; clearing it first leaves only this trigger's calls.
    oknoWlasciwosci.wywolania.clear();
    form->Akcja("aWlasciwosci")->trigger();
    ASSERT_EQ(oknoWlasciwosci.wywolania.size(), 1);
    EXPECT_EQ(oknoWlasciwosci.wywolania[0].Metoda, "Pokaz");
    // Pokaz receives the selected ids in selection order.
    EXPECT_EQ(oknoWlasciwosci.wywolania[0].Ids, (QStringList { "a", "b" }));

    // Undo reloads the drawing: the open window lets go of the old nodes.
    form->Akcja("aUsun")->trigger();
    // The refresh brings aCofnij up to date after the delete.
    form->RefreshNow(true);
    ASSERT_TRUE(form->Akcja("aCofnij")->isEnabled());
    oknoWlasciwosci.wywolania.clear();
    form->Akcja("aCofnij")->trigger();
    ASSERT_FALSE(oknoWlasciwosci.wywolania.isEmpty());
    EXPECT_EQ(oknoWlasciwosci.wywolania.last().Metoda, "Aktualizuj");
    // The last call is Aktualizuj with no ids, so the window holds none of the replaced nodes.
    EXPECT_TRUE(oknoWlasciwosci.wywolania.last().Ids.isEmpty());

    form->UstawOknaStylu(nullptr, nullptr);
    // Taking the window away switches the action off again.
    EXPECT_FALSE(form->Akcja("aWlasciwosci")->isEnabled());
}

TEST_F(AkcjeEdycji, PowiadomieniaEdytoraTrafiajaDoPaskaIAkcji)
{
    Przygotuj({ "a" });
    form->OnEditorNotify("StatusBarSMS", "<b>Obrót</b>: 90°", QDomNode());
    form->OnEditorNotify("StatusBarMousePos", "12.00 ; 34.00", QDomNode());
    // StatusBarSMS text, markup included, goes to the text panel unchanged, and StatusBarMousePos
    // goes to the position panel.
    EXPECT_EQ(form->PasekStanu()->Tekst(TPasekStanu::panelTekstu), "<b>Obrót</b>: 90°");
    EXPECT_EQ(form->PasekStanu()->Tekst(TPasekStanu::panelPozycji), "12.00 ; 34.00");
    form->OnEditorNotify("StatusBarText", "inny panel", QDomNode());
    EXPECT_EQ(form->PasekStanu()->Tekst(TPasekStanu::panelTekstu), "inny panel") << "every other status goes to 2";

    // Only "OFF" switches the editing actions off; "off" is any other word.
    struct Przypadek {
        const char* parametr;
        bool wlaczone;
    };
    for (const Przypadek& p : { Przypadek { "OFF", false }, Przypadek { "off", true }, Przypadek { "", true } }) {
        // The editor gets the focus again before each notice, and the test waits until it has it.
        Edytor().setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edytor().hasFocus(); }));
        form->OnEditorNotify("KomponentyOnOff", p.parametr, QDomNode());
        ASSERT_TRUE(taktikon::test::OdpalTimer(*form, "TimerAkcje")) << "refreshed through the timer";
        EXPECT_EQ(form->Akcja("aWytnij")->isEnabled(), p.wlaczone) << "'" << p.parametr << "'";
        // While the editing actions are off, the tool actions lose their shortcuts too.
        EXPECT_EQ(form->Akcja("aProstokat")->shortcut().isEmpty(), !p.wlaczone) << "'" << p.parametr << "'";
    }
}

TEST_F(AkcjeEdycji, NieznanePowiadomienieZgloszoneZKodemIOpisem)
{
    Przygotuj({ "a" });
    const QDomNode a = Edytor().AktualnyElement();
    ASSERT_FALSE(a.isNull());
    struct Przypadek {
        const char* polecenie;
        QDomNode wezel;
        const char* kod;
        const char* wiadomosc;
    };
    // Command names are matched case-sensitively: "statusbarSMS" is unknown and, with a null node,
    // is reported as 'NULL'. A popup the window lacks gets a code of its own.
    const Przypadek przypadki[] = {
        { "Cokolwiek", a, "U1.FZE.393", "Nieznane polecenie:\r\nCMD   'Cokolwiek'\r\nParam 'p'\r\nNode  'Lines'" },
        { "statusbarSMS", QDomNode(), "U1.FZE.393",
          "Nieznane polecenie:\r\nCMD   'statusbarSMS'\r\nParam 'p'\r\nNode  'NULL'" },
        // A popup the window does not have: reported without the node.
        { "PokazPopmenuWarstwy", a, "U1.PPE.422",
          "Nieznane polecenie:\r\nCMD   'PokazPopmenuWarstwy'\r\nParam 'p'\r\nNode  'NULL'" },
    };
    for (const Przypadek& p : przypadki) {
        // A fresh collector for each case, so each case expects exactly one code and one message.
        taktikon::test::Raporty raporty;
        // The parameter "p" shows up in the message after "Param".
        form->OnEditorNotify(p.polecenie, "p", p.wezel);
        EXPECT_EQ(raporty.kody, QStringList { p.kod }) << p.polecenie;
        EXPECT_EQ(raporty.wiadomosci, QStringList { p.wiadomosc }) << p.polecenie;
    }
}
