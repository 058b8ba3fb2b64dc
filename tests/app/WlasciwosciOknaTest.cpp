// The properties window in the main window: opened by "Właściwości
// obiektu..." with the editor's selection, each finished restyling one undo
// snapshot, and undo giving the window the reloaded objects.
#include "app/Form_1QX.h"
#include "document/FunXML.h"
#include "document/HistoriaZmian.h"
#include "editor/FrmEdytor.h"
#include "styling/EdytorKoloru.h"
#include "styling/FrmKolor.h"
#include "styling/Form_Kolor.h"
#include "styling/Form_Wlasciwosci.h"
#include "support/TestSupport.h"
#include "support/WstawianieObiektow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using taktikon::test::OdpalTimer;

namespace {

class WlasciwosciOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        form = std::make_unique<TForm_1QX>();
        wlasciwosci = std::make_unique<TForm_Wlasciwosci>(form.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->UstawOknaStylu(wlasciwosci.get(), nullptr);
        wlasciwosci->findChild<QTabWidget*>("AdvOfficePager1")->setCurrentIndex(TForm_Wlasciwosci::zakWypelnienie);

        taktikon::test::WstawObiekty(*form, R"(<x>
            <Lines Id="a" Points="10;10,50;10,50;50" Closed="1" Fill="FF0000FF" HatchStyle="4" HatchColor="000000FF"
                   Pen="Color=000000FF;Width=1.00"/>
            <Lines Id="b" Points="60;10,90;40" Pen="Color=000000FF;Width=1.00"/></x>)");
        form->TakeSnapshot(); // the state undo goes back to
        form->Edytor()->UstawZaznaczenie({ Obiekt("a"), Obiekt("b") }, Obiekt("a"));
        form->Edytor()->setFocus();
        form->RefreshNow(true);
    }
    void TearDown() override
    {
        form->UstawOknaStylu(nullptr, nullptr);
        wlasciwosci.reset();
        form.reset();
    }
    QDomElement Obiekt(const QString& id) const
    {
        return TFunXML::FindById(form->KorzenDokumentu(), id).toElement();
    }
    int Migawki() const { return form->Historia().Szczyt(); }

    std::unique_ptr<TForm_1QX> form;
    std::unique_ptr<TForm_Wlasciwosci> wlasciwosci;
};

} // namespace

// A held button steps many times but makes one change: one snapshot, and
// undo brings the old fill back; the open window then shows the reloaded
// objects.
TEST_F(WlasciwosciOkna, JednaMigawkaNaZmianeICofniecie)
{
    form->Edytor()->UstawZaznaczenie({ Obiekt("a") }, Obiekt("a"));
    form->RefreshNow(true);
    QAction* akcja = form->Akcja("aWlasciwosci");
    ASSERT_TRUE(akcja->isEnabled());
    akcja->trigger();
    ASSERT_TRUE(wlasciwosci->isVisible());
    TFrmKolor* wypelnienie = wlasciwosci->FrmKolorWypelnienie();
    EXPECT_EQ(wypelnienie->Kolor(), 0xFFFF0000u);

    const int przed = Migawki();
    auto* minus = wypelnienie->findChild<QToolButton*>("RMinusButton");
    QTest::mousePress(minus, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(OdpalTimer(*wypelnienie, "RTimerPowtarzania"));
    QTest::mouseRelease(minus, Qt::LeftButton);
    EXPECT_EQ(Migawki(), przed);
    ASSERT_TRUE(OdpalTimer(*wypelnienie, "TimerZapiszDane"));
    EXPECT_EQ(Migawki(), przed + 1);
    EXPECT_EQ(Obiekt("a").attribute("Fill"), "FA0000FF");
    EXPECT_TRUE(form->Modified());

    form->RefreshNow(true);
    ASSERT_TRUE(form->Akcja("aCofnij")->isEnabled());
    form->Akcja("aCofnij")->trigger();
    EXPECT_EQ(Obiekt("a").attribute("Fill"), "FF0000FF");
    EXPECT_FALSE(wypelnienie->Wlaczona()) << "the old nodes are let go";
}

// The hatch pattern and the outline change through the same window, each
// one snapshot; the editor keeps the new outline colour for new objects.
TEST_F(WlasciwosciOkna, DesenIKontur)
{
    form->Akcja("aWlasciwosci")->trigger();
    TFrmKolor* wypelnienie = wlasciwosci->FrmKolorWypelnienie();
    const int przed = Migawki();
    wypelnienie->findChild<QToolButton*>("Desen9")->click();
    ASSERT_TRUE(OdpalTimer(*wypelnienie, "TimerZapiszDaneDesen"));
    EXPECT_EQ(Obiekt("a").attribute("HatchStyle"), "9");
    EXPECT_EQ(Migawki(), przed + 1);

    wlasciwosci->findChild<QTabWidget*>("AdvOfficePager1")->setCurrentIndex(TForm_Wlasciwosci::zakKontur);
    TFrmKolor* kontur = wlasciwosci->FrmKolorKontur();
    kontur->Edytor().UstawStrone(TEdytorKoloru::stronaRGB);
    kontur->findChild<QToolButton*>("RPlusButton")->click();
    ASSERT_TRUE(OdpalTimer(*kontur, "TimerZapiszDane"));
    EXPECT_EQ(Obiekt("a").attribute("Pen"), "Color=010000FF;Width=1.00");
    EXPECT_EQ(Obiekt("b").attribute("Pen"), "Color=010000FF;Width=1.00");
    EXPECT_EQ(Migawki(), przed + 2);
    EXPECT_EQ(form->Edytor()->WartosciDomyslne().Wartosc("PenColor"), "010000FF");
}

// A new drawing leaves the open window nothing of the old one to write to.
TEST_F(WlasciwosciOkna, NowyRysunekOdbieraStareObiekty)
{
    form->Akcja("aWlasciwosci")->trigger();
    ASSERT_TRUE(wlasciwosci->FrmKolorWypelnienie()->Wlaczona());
    form->NewDrawing();
    EXPECT_FALSE(wlasciwosci->FrmKolorWypelnienie()->Wlaczona());
}
