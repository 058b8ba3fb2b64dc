// The properties window: the line tab's summary of the objects, what a
// change of width, dash style or closing writes, and its frames bound to
// fill and outline.
#include "PomocStylu.h"

#include "shared/IniFile.h"
#include "styling/EdytorKoloru.h"
#include "styling/FrmKolor.h"
#include "styling/Form_Wlasciwosci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace taktikon::test;

namespace {

const char* linie = R"(<Taktikon LastId="9"><Layer Id="L">
    <Lines Id="a" Points="0;0,20;0,20;10" Closed="1" Fill="FF0000FF" Pen="Color=000000FF;Width=1.00"/>
    <Lines Id="b" Points="30;0,40;10,50;0" Closed="0" Fill="00FF00FF" Pen="Color=000000FF;Width=3.00;DashStyle=1"/>
    <Lines Id="o" Points="0;0,5;5" Closed="0" Pen="Color=000000FF;Width=3.00"/>
    <Text Id="t" Pos="0;0" Text="X" Pen="Color=00000000;Width=1.00"/>
    <Group Id="g"><Curve Id="c" Points="0;0,1;1,2;0" Pen="Color=000000FF;Width=2.00"/>
      <Arc Id="d" Points="0;0,1;1,2;0" Closed="0" Pen="Color=000000FF;Width=2.00"/></Group>
    </Layer></Taktikon>)";

struct Okno {
    explicit Okno(const QStringList& ids, int zakladka = TForm_Wlasciwosci::zakLinia)
        : r(linie)
    {
        okno.findChild<QTabWidget*>("AdvOfficePager1")->setCurrentIndex(zakladka);
        okno.Pokaz(r.Wezly(ids), r.Wywolanie());
        r.polecenia.clear();
    }
    QDoubleSpinBox* Grubosc() { return Kontrolka<QDoubleSpinBox>(okno, "AdvSpinEdit1"); }
    QComboBox* Styl() { return Kontrolka<QComboBox>(okno, "AdvTreeComboBox1"); }
    QCheckBox* Zamknieta() { return Kontrolka<QCheckBox>(okno, "CheckBox1"); }
    RysunekStylu r;
    TForm_Wlasciwosci okno;
};

} // namespace

// The summary: average width, the common dash style or none, the closing
// as unchecked, checked or mixed, enabled only for what can be changed.
TEST(Form_Wlasciwosci, PodsumowanieLinii)
{
    struct Przypadek {
        QStringList ids;
        double grubosc;
        int styl;
        Qt::CheckState zamknieta;
        bool zamykalne;
    };
    const Przypadek przypadki[] = {
        { { "a", "b" }, 2.0, -1, Qt::PartiallyChecked, true }, // widths 1 and 3, styles 0 and 1
        { { "a" }, 1.0, 0, Qt::Checked, true },
        { { "o" }, 3.0, 0, Qt::Unchecked, false }, // two points: cannot close
        { { "g" }, 2.0, 0, Qt::Unchecked, true },  // an arc closes whatever its points
        { { "t" }, 1.0, 0, Qt::Unchecked, false }, // texts count
        { {}, 0.0, -1, Qt::Unchecked, false },
    };
    for (const Przypadek& p : przypadki) {
        Okno o(p.ids);
        const std::string opis = p.ids.join(',').toStdString();
        EXPECT_DOUBLE_EQ(o.Grubosc()->value(), p.grubosc) << opis;
        EXPECT_EQ(o.Styl()->currentIndex(), p.styl) << opis;
        EXPECT_EQ(o.Zamknieta()->checkState(), p.zamknieta) << opis;
        EXPECT_EQ(o.Grubosc()->isEnabled(), !p.ids.isEmpty()) << opis;
        EXPECT_EQ(o.Styl()->isEnabled(), !p.ids.isEmpty()) << opis;
        EXPECT_EQ(o.Zamknieta()->isEnabled(), p.zamykalne) << opis;
        EXPECT_TRUE(o.r.polecenia.isEmpty()) << opis << ": showing writes nothing";
    }
}

// A mixed closing shows grayed; a click checks it and closes both.
TEST(Form_Wlasciwosci, KlikniecieZamykaWszystkie)
{
    Okno o({ "a", "b", "o" });
    ASSERT_EQ(o.Zamknieta()->checkState(), Qt::PartiallyChecked);
    o.Zamknieta()->click();
    EXPECT_EQ(o.Zamknieta()->checkState(), Qt::Checked);
    ASSERT_TRUE(OdpalTimer(o.okno, "TimerZapiszDane"));
    EXPECT_EQ(o.r.Atrybut("a", "Closed"), "1");
    EXPECT_EQ(o.r.Atrybut("b", "Closed"), "1");
    EXPECT_EQ(o.r.Atrybut("o", "Closed"), "0") << "two points cannot close";
    EXPECT_EQ(o.r.polecenia.mid(3), (QStringList { "GenerujAktualne", "Repaint", "ZmianyNaTRUE", "BudujListeObszarow" }));
    o.Zamknieta()->click();
    EXPECT_EQ(o.Zamknieta()->checkState(), Qt::Unchecked) << "a click never goes back to mixed";
    ASSERT_TRUE(OdpalTimer(o.okno, "TimerZapiszDane"));
    EXPECT_EQ(o.r.Atrybut("a", "Closed"), "0");
    EXPECT_EQ(o.r.Atrybut("b", "Closed"), "0");
}

// A width change reaches every descendant with a pen, a group's members
// included; quick typing is written once, with the value of the end.
TEST(Form_Wlasciwosci, GruboscPrzezCzlonkowGrupy)
{
    Okno o({ "g", "t" });
    o.Grubosc()->setValue(4.0);
    o.Grubosc()->setValue(2.5);
    ASSERT_TRUE(OdpalTimer(o.okno, "TimerZapiszDane"));
    EXPECT_FALSE(OdpalTimer(o.okno, "TimerZapiszDane"));
    EXPECT_EQ(o.r.Atrybut("c", "Pen"), "Color=000000FF;Width=2.50");
    EXPECT_EQ(o.r.Atrybut("d", "Pen"), "Color=000000FF;Width=2.50");
    EXPECT_EQ(o.r.Atrybut("t", "Pen"), "Color=00000000;Width=2.50");
    EXPECT_EQ(o.r.Atrybut("g", "Pen"), "(brak)");
    EXPECT_EQ(o.r.polecenia.count("UstawDefWartosc PenWidth 2.5"), 3) << o.r.polecenia.join('|').toStdString();
    EXPECT_EQ(o.r.Zmiany(), 1);
}

// A dash style picked from the list is written; closing the list with
// nothing chosen (mixed styles) writes nothing at all.
TEST(Form_Wlasciwosci, StylLinii)
{
    Okno o({ "a", "b" });
    ASSERT_EQ(o.Styl()->count(), 5);
    o.Styl()->showPopup();
    o.Styl()->hidePopup();
    OdpalTimer(o.okno, "TimerZapiszDane");
    EXPECT_TRUE(o.r.polecenia.isEmpty()) << o.r.polecenia.join('|').toStdString();
    EXPECT_EQ(o.r.Atrybut("a", "Pen"), "Color=000000FF;Width=1.00");
    o.Styl()->setCurrentIndex(3);
    o.Styl()->showPopup();
    o.Styl()->hidePopup();
    ASSERT_TRUE(OdpalTimer(o.okno, "TimerZapiszDane"));
    EXPECT_EQ(o.r.Atrybut("a", "Pen"), "Color=000000FF;Width=1.00;DashStyle=3");
    EXPECT_EQ(o.r.Atrybut("b", "Pen"), "Color=000000FF;Width=3.00;DashStyle=3");
    EXPECT_EQ(o.r.polecenia.first(), "UstawDefWartosc PenDashStyle 3");
}

// The two frames are bound to fill (with the hatch panel) and to the pen.
// Qt hides the style list with its window; a list that was never opened
// has chosen nothing, so closing the window writes nothing.
TEST(Form_Wlasciwosci, ZamkniecieOknaNieZapisujeStylu)
{
    Okno o({ "a" });
    o.Styl()->setCurrentIndex(3);
    o.okno.close();
    EXPECT_FALSE(OdpalTimer(o.okno, "TimerZapiszDane"));
    EXPECT_TRUE(o.r.polecenia.isEmpty()) << o.r.polecenia.join('|').toStdString();
    EXPECT_EQ(o.r.Atrybut("a", "Pen"), "Color=000000FF;Width=1.00");
}

TEST(Form_Wlasciwosci, RamkiWypelnieniaIKonturu)
{
    Okno o({ "a", "b" }, TForm_Wlasciwosci::zakWypelnienie);
    TFrmKolor* wypelnienie = o.okno.FrmKolorWypelnienie();
    TFrmKolor* kontur = o.okno.FrmKolorKontur();
    EXPECT_EQ(wypelnienie->objectName(), "FrmKolorWypelnienie");
    EXPECT_EQ(kontur->objectName(), "FrmKolorKontur");
    EXPECT_TRUE(Kontrolka<QWidget>(*wypelnienie, "AOToolSelector1")->isVisibleTo(wypelnienie));
    EXPECT_FALSE(Kontrolka<QWidget>(*kontur, "AOToolSelector1")->isVisibleTo(kontur));
    EXPECT_EQ(wypelnienie->Kolor(), 0xFF7F7F00u);
    EXPECT_EQ(kontur->Kolor(), 0xFF000000u);

    // The active tab follows the selection; the outline tab catches up when shown.
    o.okno.Aktualizuj(o.r.Wezly({ "a" }));
    EXPECT_EQ(wypelnienie->Kolor(), 0xFFFF0000u);
    o.okno.findChild<QTabWidget*>("AdvOfficePager1")->setCurrentIndex(TForm_Wlasciwosci::zakKontur);
    Kontrolka<QLineEdit>(*kontur, "AdvEdit1")->clear();
    QTest::keyClicks(Kontrolka<QLineEdit>(*kontur, "AdvEdit1"), "0000FFFF");
    ASSERT_TRUE(OdpalTimer(*kontur, "TimerZapiszDane"));
    EXPECT_EQ(o.r.Atrybut("a", "Pen"), "Color=0000FFFF;Width=1.00");
    EXPECT_EQ(o.r.Atrybut("b", "Pen"), "Color=000000FF;Width=3.00;DashStyle=1") << "no longer selected";
}

// Activating the window asks the host to switch the component shortcuts
// off; Esc hides it.
TEST(Form_Wlasciwosci, AktywacjaIEsc)
{
    Okno o({ "a" });
    o.okno.activateWindow();
    QApplication::setActiveWindow(&o.okno);
    EXPECT_TRUE(o.r.polecenia.contains("KomponentyOnOff OFF")) << o.r.polecenia.join('|').toStdString();
    ASSERT_TRUE(o.okno.Widoczne());
    QTest::keyClick(&o.okno, Qt::Key_Escape);
    EXPECT_FALSE(o.okno.Widoczne());
}

// Position, tab and both frames' pages persist.
TEST(Form_Wlasciwosci, Ustawienia)
{
    QTemporaryDir folder;
    TIniFile ini(folder.filePath("t.ini"));
    {
        TForm_Wlasciwosci okno;
        okno.move(120, 80);
        okno.findChild<QTabWidget*>("AdvOfficePager1")->setCurrentIndex(TForm_Wlasciwosci::zakKontur);
        okno.FrmKolorKontur()->Edytor().UstawStrone(TEdytorKoloru::stronaHSV);
        okno.ZapiszUstawienia(ini);
    }
    EXPECT_EQ(ini.ReadInteger("TForm_Wlasciwosci", "OdLewej", -1), 120);
    EXPECT_EQ(ini.ReadInteger("TForm_Wlasciwosci", "OdGory", -1), 80);
    EXPECT_EQ(ini.ReadInteger("TForm_Wlasciwosci", "DefTab", -1), 1);
    EXPECT_EQ(ini.ReadInteger("FrmKolorKontur", "DefTab", -1), 1);
    TForm_Wlasciwosci okno;
    okno.WczytajUstawienia(ini);
    EXPECT_EQ(okno.pos(), QPoint(120, 80));

    // A window never shown keeps no place: the desktop places it.
    QTemporaryDir inny;
    TIniFile pusty(inny.filePath("t.ini"));
    TForm_Wlasciwosci nowe;
    nowe.WczytajUstawienia(pusty);
    nowe.ZapiszUstawienia(pusty);
    EXPECT_FALSE(pusty.ValueExists("TForm_Wlasciwosci", "OdLewej"));
    EXPECT_TRUE(pusty.ValueExists("TForm_Wlasciwosci", "DefTab"));
    EXPECT_EQ(okno.findChild<QTabWidget*>("AdvOfficePager1")->currentIndex(), TForm_Wlasciwosci::zakKontur);
    EXPECT_EQ(okno.FrmKolorKontur()->Edytor().Strona(), TEdytorKoloru::stronaHSV);
}
