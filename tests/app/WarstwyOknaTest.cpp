// The main window with its layers frame: the current layer reaches the
// editor, the layer lists follow the frame, and moving objects to a layer.
#include "app/Form_1QX.h"
#include "document/HistoriaZmian.h"
#include "editor/FrmEdytor.h"
#include "layers/FrmWarstwy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A double click as the window system sends it: press and release first.
void Dwuklik(QWidget* widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
}

// Builds and shows a fresh main window for each test, writes a small component file into a
// temporary folder, and collects the editor's messages in komunikaty.
class WarstwyOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        // The message hook is set through a static call, and this lambda captures this. TearDown
        // therefore resets it to nullptr, and the tests assert exactly which messages appeared.
        TFrmEdytor::UstawPokazKomunikat([this](QWidget*, const QString& text) { komunikaty << text; });
        form = std::make_unique<TForm_1QX>();
        // Showing makes the first new drawing.
        form->show();
        // The component is one closed 10 by 10 square. QFile flushes and closes it when it goes
        // out of scope at the end of SetUp.
        komponent = dir.path() + "/kwadrat.xqxc";
        QFile file(komponent);
        file.open(QIODevice::WriteOnly);
        file.write(R"(<Taktikon><Guides/><Lines Id="Lines0" Points="0;0,10;0,10;10,0;10" Closed="1"/></Taktikon>)");
    }
    void TearDown() override
    {
        // The window is destroyed while the hook still points at this fixture; only then is the
        // hook cleared.
        form.reset();
        TFrmEdytor::UstawPokazKomunikat(nullptr);
    }

    TFrmEdytor& Edytor() const { return *form->Edytor(); }
    TFrmWarstwy& Panel() const { return *form->FrmWarstwy(); }
    // Gives an empty string when the editor has no current layer element, since attribute on a
    // null element returns the default.
    QString NazwaWarstwyEdytora() const { return Edytor().AktualnaWarstwa().toElement().attribute("Name"); }
    // Drops the component in the middle of the canvas; the new element or null.
    QDomNode Upusc()
    {
        // The result is null when the drop is refused, as on a hidden or locked layer.
        Edytor().UpuscKomponenty({ komponent }, Edytor().rect().center());
        return Edytor().AktualnyElement();
    }
    QPoint Srodek(int row, int column) const
    {
        // Gives the centre of a cell in viewport coordinates, which mouse events sent to
        // SG1->viewport() expect.
        return Panel().SG1->visualRect(Panel().SG1->model()->index(row, column)).center();
    }

    QTemporaryDir dir;
    QString komponent;
    QStringList komunikaty;
    std::unique_ptr<TForm_1QX> form;
};

} // namespace

TEST_F(WarstwyOkna, NowyRysunekMaAktualnaWarstwePrzyjmujacaUpuszczenia)
{
    EXPECT_EQ(NazwaWarstwyEdytora(), "Warstwa 1");
    const QDomNode dropped = Upusc();
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join('|').toStdString();
    ASSERT_FALSE(dropped.isNull());
    EXPECT_EQ(dropped.parentNode().toElement().attribute("Name"), "Warstwa 1");

    // The same after opening a drawing without layers.
    form->NewDrawing();
    EXPECT_EQ(NazwaWarstwyEdytora(), "Warstwa 1");
    EXPECT_EQ(Edytor().AktualnaWarstwa().parentNode(), form->KorzenDokumentu());
}

TEST_F(WarstwyOkna, UkryteLubZablokowaneWarstwyOdmawiajaRysowania)
{
    // A click in row 1 of the visible or locked column flips that flag on Warstwa 1. The drop is
    // then refused with KomunikatWarstwy and entry 1 of the move menu goes off. A second click
    // restores both before the next column.
    for (const int column : { TFrmWarstwy::kolWidoczna, TFrmWarstwy::kolZablokowana }) {
        QTest::mouseClick(Panel().SG1->viewport(), Qt::LeftButton, {}, Srodek(1, column));
        komunikaty.clear();
        EXPECT_TRUE(Upusc().isNull()) << column;
        EXPECT_EQ(komunikaty, QStringList { TFrmEdytor::KomunikatWarstwy });
        EXPECT_FALSE(form->MenuPrzeniesNaWarstwe()->actions()[1]->isEnabled()) << "no moving onto it";
        QTest::mouseClick(Panel().SG1->viewport(), Qt::LeftButton, {}, Srodek(1, column));
        EXPECT_TRUE(form->MenuPrzeniesNaWarstwe()->actions()[1]->isEnabled());
    }
    komunikaty.clear();
    EXPECT_FALSE(Upusc().isNull());
    EXPECT_TRUE(komunikaty.isEmpty());
}

TEST_F(WarstwyOkna, ListaIPanelWybierajaWarstweEdytora)
{
    QComboBox* combo = form->CBWarstwy();
    // The signal is emitted directly, as a choice in the list would emit it. Index 0 is Tabelka,
    // and the choice is stored on the document root as ALayer Layer0.
    emit combo->activated(0);
    EXPECT_EQ(NazwaWarstwyEdytora(), "Tabelka");
    EXPECT_EQ(Panel().AktualnyWiersz(), 0);
    EXPECT_EQ(form->KorzenDokumentu().attribute("ALayer"), "Layer0");

    QTest::mouseClick(Panel().SG1->viewport(), Qt::LeftButton, {}, Srodek(1, TFrmWarstwy::kolNazwa));
    EXPECT_EQ(NazwaWarstwyEdytora(), "Warstwa 1");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(form->KorzenDokumentu().attribute("ALayer"), "Layer1");
}

// A click on an object of another layer makes its layer the current one,
// in the panel and in the editor, and keeps the object selected.
TEST_F(WarstwyOkna, KlikniecieObiektuPokazujeJegoWarstwe)
{
    const QDomNode dropped = Upusc();
    ASSERT_FALSE(dropped.isNull());
    emit form->CBWarstwy()->activated(0);
    ASSERT_EQ(NazwaWarstwyEdytora(), "Tabelka");
    TSesjaEdycji& s = Edytor().Sesja();
    // Takes the drawing-space bounds of the dropped object into screen coordinates through Widok,
    // so the click hits the object.
    const QPoint punkt = s.Widok.RysunekNaEkran(s.Obszary.GraniceElementu(dropped)).center();
    QTest::mouseClick(&Edytor(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(Edytor().Zaznaczone().Lista(), TListaWezlow { dropped });
    EXPECT_EQ(Panel().AktualnyWiersz(), 1);
    EXPECT_EQ(NazwaWarstwyEdytora(), "Warstwa 1");
    EXPECT_EQ(form->CBWarstwy()->currentIndex(), 1);
}

TEST_F(WarstwyOkna, PrzeniesienieBezZaznaczeniaNicNieZmieniaINieZaznacza)
{
    // With nothing selected, the first menu entry must leave Modified false, add no history
    // snapshot and keep the title without its asterisk.
    const int snapshots = form->Historia().Szczyt();
    form->MenuPrzeniesNaWarstwe()->actions()[0]->trigger();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->Historia().Szczyt(), snapshots);
    EXPECT_EQ(form->windowTitle(), "Nowy01  -  Taktikon");
}

TEST_F(WarstwyOkna, PrzeniesienieNaWarstwePrzenosiZaznaczenieZJednaMigawka)
{
    // The object actions act while the editor has the focus.
    form->activateWindow();
    // Without this wait, the window may not yet be active when the actions are triggered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QDomNode dropped = Upusc();
    ASSERT_FALSE(dropped.isNull());
    const int snapshots = form->Historia().Szczyt();
    // Entry 0 is Tabelka. The move keeps the object selected, makes its layer current and adds
    // exactly one snapshot.
    form->MenuPrzeniesNaWarstwe()->actions()[0]->trigger();
    EXPECT_EQ(dropped.parentNode().toElement().attribute("Name"), "Tabelka");
    EXPECT_EQ(Edytor().Zaznaczone().Lista(), TListaWezlow { dropped });
    EXPECT_EQ(NazwaWarstwyEdytora(), "Tabelka");
    EXPECT_EQ(form->Historia().Szczyt(), snapshots + 1);

    // aPrzeniesNWNizej takes the object from Tabelka, row 0, back to Warstwa 1, row 1, again with
    // one snapshot.
    form->Akcja("aPrzeniesNWNizej")->trigger();
    EXPECT_EQ(dropped.parentNode().toElement().attribute("Name"), "Warstwa 1");
    EXPECT_EQ(form->CBWarstwy()->currentIndex(), 1);
    EXPECT_EQ(form->Historia().Szczyt(), snapshots + 2);
}

TEST_F(WarstwyOkna, MenuWarstwaUruchamiaPanel)
{
    // The new layer appears at index 1 as Warstwa 2 and becomes current, giving three layers and
    // three menu entries. ZakonczEdycje ends the panel's editing before the counts are read.
    form->Akcja("aWarstwaDodaj")->trigger();
    Panel().ZakonczEdycje();
    EXPECT_EQ(form->CBWarstwy()->count(), 3);
    EXPECT_EQ(form->MenuPrzeniesNaWarstwe()->actions().size(), 3);
    EXPECT_EQ(form->CBWarstwy()->itemText(1), "Warstwa 2");
    EXPECT_EQ(form->CBWarstwy()->currentIndex(), 1);
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(form->Akcja("aWarstwaUsun")->isEnabled());
    EXPECT_TRUE(form->Akcja("aWarstwaWDol")->isEnabled());
    // At index 1 the new layer can go down but not up.
    EXPECT_FALSE(form->Akcja("aWarstwaWGore")->isEnabled());

    form->Akcja("aWarstwaWDol")->trigger();
    EXPECT_EQ(form->CBWarstwy()->itemText(2), "Warstwa 2");
    EXPECT_EQ(NazwaWarstwyEdytora(), "Warstwa 2");

    // The deletion is triggered with UstawPotwUsuniecie set to false. Removing Warstwa 2 leaves
    // two layers, turns the delete action off and makes Warstwa 1 current.
    Panel().UstawPotwUsuniecie(false);
    form->Akcja("aWarstwaUsun")->trigger();
    EXPECT_EQ(form->CBWarstwy()->count(), 2);
    EXPECT_FALSE(form->Akcja("aWarstwaUsun")->isEnabled()) << "two layers stay";
    EXPECT_EQ(NazwaWarstwyEdytora(), "Warstwa 1");
}

TEST_F(WarstwyOkna, LiteraTWNazwieJestWpisywana)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Double-clicking the name cell opens a QLineEdit in the viewport. While it has focus,
    // aTrojkat has no shortcut, so typing Tp goes into the name instead of picking the triangle,
    // and after Return aWybor is still the checked tool.
    Dwuklik(Panel().SG1->viewport(), Srodek(1, TFrmWarstwy::kolNazwa));
    auto* editor = Panel().SG1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }));
    EXPECT_TRUE(form->Akcja("aTrojkat")->shortcut().isEmpty());
    editor->selectAll();
    QTest::keyClicks(editor, "Tp");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Panel().Edytuje(); }));
    EXPECT_EQ(form->CBWarstwy()->itemText(1), "Tp");
    EXPECT_FALSE(form->Akcja("aTrojkat")->isChecked());
    EXPECT_TRUE(form->Akcja("aWybor")->isChecked());
}
