// The colour frame bound to document nodes: the average it shows, what it
// writes and when, the hatch panel and the commands that follow a write.
#include "PomocStylu.h"

#include "shared/IniFile.h"
#include "shared/Kodeki.h"
#include "styling/EdytorKoloru.h"
#include "styling/FrmKolor.h"
#include "styling/Form_Kolor.h"
#include "styling/WyborDeseniu.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace taktikon::test;

namespace {

const char* dwaWypelnienia = R"(<Taktikon LastId="9"><Layer Id="L">
    <Lines Id="a" Points="0;0,20;0,20;10" Closed="1" Fill="FF000080" HatchStyle="5" HatchColor="FF0000FF"
           Pen="Color=00FF00FF;Width=1.00"/>
    <Lines Id="b" Points="30;0,40;10,50;0" Closed="1" Fill="0000FF80" HatchStyle="5" HatchColor="0000FFFF"
           Pen="Color=0000FFFF;Width=2.00"/>
    <Group Id="g" Fill="FFFFFFFF">
      <Curve Id="c" Points="0;0,1;1,2;0" Fill="FF0000FF" HatchStyle="-1"/>
      <Arc Id="d" Points="0;0,1;1,2;0" Fill="0000FFFF" HatchStyle="7"/>
    </Group></Layer></Taktikon>)";

QString Tekst(Colour kolor)
{
    return TDMKodeki::ColorToStr(kolor, true);
}

const QStringList poZapisieKoloru(const QString& wlasciwosc, const QString& kolor)
{
    return { "UstawDefWartosc " + wlasciwosc + " " + kolor, "GenerujAktualne", "Repaint", "ZmianyNaTRUE",
             "BudujListeObszarow" };
}

QLineEdit* Edycja(const TFrmKolor& ramka)
{
    return Kontrolka<QLineEdit>(ramka, "AdvEdit1");
}

} // namespace

// The frame shows the integer average over the shapes of the list, a group
// through its members; the edit shows it with alpha.
TEST(FrmKolor, PokazujeSredniaKsztaltow)
{
    struct Przypadek {
        QStringList ids;
        const char* wlasciwosc;
        const char* kolor;
    };
    const Przypadek przypadki[] = {
        { { "a", "b" }, "Fill", "7F007F80" }, // 127, 0, 127, 128
        { { "g" }, "Fill", "7F007FFF" },      // the group's own Fill is not a shape's
        { { "a", "b" }, "PenColor", "007F7FFF" },
        { { "c" }, "PenColor", "FFFFFF00" }, // no pen: transparent white
        { {}, "Fill", "00000000" },
    };
    for (const Przypadek& p : przypadki) {
        RysunekStylu r(dwaWypelnienia);
        TFrmKolor ramka("FrmKolorWypelnienie");
        ramka.Inicjuj(r.Wezly(p.ids), p.wlasciwosc, r.Wywolanie(), false);
        EXPECT_EQ(Tekst(ramka.Kolor()), p.kolor) << p.ids.join(',').toStdString() << " " << p.wlasciwosc;
        EXPECT_EQ(Edycja(ramka)->text(), p.kolor) << p.ids.join(',').toStdString();
        EXPECT_EQ(ramka.Wlaczona(), !p.ids.isEmpty());
        EXPECT_TRUE(r.polecenia.isEmpty()) << "reading writes nothing";
    }
}

// "Brak koloru" writes the fully transparent colour into every node that
// carries the property, shape or not, once the timer fires; then the
// editor is told to record and redraw.
TEST(FrmKolor, BrakKoloruPiszeDoKazdegoWezlaZWlasciwoscia)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a", "g" }), "Fill", r.Wywolanie(), true);
    auto* brak = Kontrolka<QToolButton>(ramka, "btnBrakKoloru");
    ASSERT_NE(brak, nullptr);
    brak->click();
    EXPECT_EQ(r.Atrybut("a", "Fill"), "FF000080") << "nothing is written before the timer";
    ASSERT_TRUE(OdpalTimer(ramka, "TimerZapiszDane"));
    for (const char* id : { "a", "g", "c", "d" })
        EXPECT_EQ(r.Atrybut(id, "Fill"), "00000000") << id;
    EXPECT_EQ(r.Atrybut("b", "Fill"), "0000FF80") << "not in the list";
    EXPECT_EQ(r.polecenia, poZapisieKoloru("Fill", "00000000"));
    EXPECT_EQ(Edycja(ramka)->text(), "00000000");
}

// The outline colour goes into the pen, which keeps its width.
TEST(FrmKolor, KolorKonturuWPiorze)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorKontur");
    ramka.Inicjuj(r.Wezly({ "a", "g" }), "PenColor", r.Wywolanie(), false);
    Edycja(ramka)->clear();
    QTest::keyClicks(Edycja(ramka), "ff8000ff");
    ASSERT_TRUE(OdpalTimer(ramka, "TimerZapiszDane"));
    EXPECT_EQ(r.Atrybut("a", "Pen"), "Color=FF8000FF;Width=1.00");
    EXPECT_EQ(r.Atrybut("c", "Pen"), "(brak)") << "no pen, none made";
    EXPECT_EQ(r.polecenia, poZapisieKoloru("PenColor", "FF8000FF"));
}

// Two typed digits are red 0x12, the rest 0 and alpha 255, while the edit
// keeps what the user typed (in upper case).
TEST(FrmKolor, WpisaneDwieCyfry)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a" }), "Fill", r.Wywolanie(), false);
    QLineEdit* edycja = Edycja(ramka);
    edycja->clear();
    QTest::keyClicks(edycja, "12");
    EXPECT_EQ(edycja->text(), "12");
    EXPECT_EQ(Tekst(ramka.Kolor()), "120000FF");
    const TEdytorKoloru& e = ramka.Edytor();
    EXPECT_EQ(e.Kanal(u'R').Wartosc, 0x12);
    EXPECT_EQ(e.Kanal(u'G').Wartosc, 0);
    EXPECT_EQ(e.Kanal(u'B').Wartosc, 0);
    EXPECT_EQ(e.Kanal(u'A').Wartosc, 255);
    QTest::keyClicks(edycja, "a");
    EXPECT_EQ(edycja->text(), "12A") << "upper case";
    ASSERT_TRUE(OdpalTimer(ramka, "TimerZapiszDane"));
    EXPECT_EQ(r.Atrybut("a", "Fill"), "120A00FF") << "a lone digit is a pair's value";
    EXPECT_EQ(r.Zmiany(), 1) << "one write for all the typing";
}

// Dragging the marker x pixels from its left edge adds x - 1, unscaled.
TEST(FrmKolor, PrzeciaganieZnacznika)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a" }), "Fill", r.Wywolanie(), false);
    QLineEdit* edycja = Edycja(ramka);
    edycja->clear();
    QTest::keyClicks(edycja, "640000FF"); // R = 100
    auto* znacznik = Kontrolka<QWidget>(ramka, "RShape");
    ASSERT_NE(znacznik, nullptr);
    QMouseEvent ruch(QEvent::MouseMove, QPointF(5, 3), znacznik->mapToGlobal(QPointF(5, 3)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(znacznik, &ruch);
    EXPECT_EQ(ramka.Edytor().Kanal(u'R').Wartosc, 104);
    EXPECT_EQ(Tekst(ramka.Kolor()), "680000FF");
    QMouseEvent bezPrzycisku(QEvent::MouseMove, QPointF(9, 3), znacznik->mapToGlobal(QPointF(9, 3)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(znacznik, &bezPrzycisku);
    EXPECT_EQ(ramka.Edytor().Kanal(u'R').Wartosc, 104) << "a move without the button changes nothing";
}

// A press on the strip sets the value from the position; on the HSV page
// a grey has no saturation and hue 0.
TEST(FrmKolor, PasekIStronaHsv)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a" }), "Fill", r.Wywolanie(), false);
    auto* pasek = Kontrolka<QWidget>(ramka, "GImage");
    ASSERT_NE(pasek, nullptr);
    QTest::mousePress(pasek, Qt::LeftButton, Qt::NoModifier, QPoint(128, 5));
    EXPECT_EQ(ramka.Edytor().Kanal(u'G').Wartosc, 255);
    EXPECT_EQ(Tekst(ramka.Kolor()), "FFFF0080");

    Edycja(ramka)->clear();
    QTest::keyClicks(Edycja(ramka), "808080");
    ramka.Edytor().UstawStrone(TEdytorKoloru::stronaHSV);
    EXPECT_EQ(ramka.Edytor().Kanal(u'H').Wartosc, 0);
    EXPECT_EQ(ramka.Edytor().Kanal(u'S').Wartosc, 0);
    EXPECT_EQ(ramka.Edytor().Kanal(u'V').Wartosc, 50);
    // Hue 360 and hue 0 give the same colour.
    ramka.Edytor().UstawKolor(0xFFFF0000u);
    auto* plusH = Kontrolka<QToolButton>(ramka, "HPlusButton");
    ASSERT_NE(plusH, nullptr);
    ramka.Edytor().UstawKanal(u'H', 359);
    plusH->click();
    EXPECT_EQ(ramka.Edytor().Kanal(u'H').Wartosc, 360);
    EXPECT_EQ(Tekst(ramka.Kolor()), "FF0000FF");
}

// A held + button steps every repeat, but the drawing is written, and one
// change recorded, only once the user lets go and 100 ms pass.
TEST(FrmKolor, PrzytrzymanyPrzyciskToJednaZmiana)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a", "b" }), "Fill", r.Wywolanie(), false);
    auto* plus = Kontrolka<QToolButton>(ramka, "APlusButton");
    ASSERT_NE(plus, nullptr);
    QTest::mousePress(plus, Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(OdpalTimer(ramka, "ATimerPowtarzania")) << i;
    QTest::mouseRelease(plus, Qt::LeftButton);
    EXPECT_FALSE(OdpalTimer(ramka, "ATimerPowtarzania")) << "letting go stops the repeat";
    EXPECT_EQ(ramka.Edytor().Kanal(u'A').Wartosc, 128 + 6);
    EXPECT_TRUE(r.polecenia.isEmpty()) << "nothing written while held";
    ASSERT_TRUE(OdpalTimer(ramka, "TimerZapiszDane"));
    EXPECT_FALSE(OdpalTimer(ramka, "TimerZapiszDane"));
    EXPECT_EQ(r.Zmiany(), 1);
    EXPECT_EQ(r.Atrybut("a", "Fill"), "7F007F86");
    EXPECT_EQ(r.Atrybut("b", "Fill"), "7F007F86");
}

// A change still waiting when the selection moves on goes to the objects
// it was made on, never to the new ones.
TEST(FrmKolor, ZaleglaZmianaZostajePrzyStarychObiektach)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a" }), "Fill", r.Wywolanie(), false);
    Kontrolka<QToolButton>(ramka, "btnBrakKoloru")->click();
    ramka.Odswiez(r.Wezly({ "b" }));
    EXPECT_EQ(r.Atrybut("a", "Fill"), "00000000");
    EXPECT_EQ(r.Atrybut("b", "Fill"), "0000FF80");
    EXPECT_EQ(Tekst(ramka.Kolor()), "0000FF80");
    EXPECT_FALSE(OdpalTimer(ramka, "TimerZapiszDane"));
    EXPECT_EQ(r.Zmiany(), 1);
}

// Without nodes nothing can be edited or written.
TEST(FrmKolor, PustaListaNicNiePisze)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj({}, "Fill", r.Wywolanie(), true);
    EXPECT_FALSE(Edycja(ramka)->isEnabled());
    EXPECT_FALSE(Kontrolka<QWidget>(ramka, "AOToolSelector1")->isEnabled());
    EXPECT_FALSE(Kontrolka<QWidget>(ramka, "btnDesenKolor")->isEnabled());
    EXPECT_TRUE(Kontrolka<QWidget>(ramka, "btnBrakKoloru")->isHidden());
    EXPECT_FALSE(Kontrolka<QWidget>(ramka, "RShape")->isVisibleTo(&ramka));
    QTest::mousePress(Kontrolka<QWidget>(ramka, "APlusButton"), Qt::LeftButton);
    EXPECT_FALSE(OdpalTimer(ramka, "TimerZapiszDane"));
    EXPECT_TRUE(r.polecenia.isEmpty());
}

// The hatch style of the shapes: one common style, or -2 when they differ
// or nothing is selected; the hatch colour is their average.
TEST(FrmKolor, WczytajDesen)
{
    struct Przypadek {
        QStringList ids;
        int styl;
        const char* kolor;
        bool przyciskKoloru;
    };
    const Przypadek przypadki[] = {
        { { "a", "b" }, 5, "7F007FFF", true }, { { "a", "c" }, -2, "7F0000FF", true },
        { { "c" }, -1, "000000FF", false },    { { "g" }, -2, "000000FF", true },
        { {}, -2, "00000000", false },
    };
    TForm_Kolor okno;
    for (const Przypadek& p : przypadki) {
        RysunekStylu r(dwaWypelnienia);
        TFrmKolor ramka("FrmKolorWypelnienie");
        ramka.Inicjuj(r.Wezly(p.ids), "Fill", r.Wywolanie(), true);
        const std::string opis = p.ids.join(',').toStdString();
        EXPECT_EQ(ramka.StylDeseniu(), p.styl) << opis;
        EXPECT_EQ(Tekst(ramka.KolorDeseniu()), p.kolor) << opis;
        EXPECT_EQ(Kontrolka<QWidget>(ramka, "btnDesenKolor")->isEnabled(), p.przyciskKoloru) << opis;
        auto* wybor = Kontrolka<TWyborDeseniu>(ramka, "AOToolSelector1");
        for (int znacznik = -1; znacznik <= 52; ++znacznik)
            ASSERT_EQ(wybor->Element(znacznik)->isChecked(), znacznik == p.styl) << opis << " item " << znacznik;
    }
}

// A pattern item is written as HatchStyle into every shape, groups through
// their members; the editor is told without the default-value command.
TEST(FrmKolor, WyborWzoruPiszeDoKsztaltow)
{
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a", "g" }), "Fill", r.Wywolanie(), true);
    auto* wybor = Kontrolka<TWyborDeseniu>(ramka, "AOToolSelector1");
    ASSERT_NE(wybor->Element(52), nullptr);
    ASSERT_EQ(wybor->Element(53), nullptr);
    wybor->Element(12)->click();
    ASSERT_TRUE(OdpalTimer(ramka, "TimerZapiszDaneDesen"));
    for (const char* id : { "a", "c", "d" })
        EXPECT_EQ(r.Atrybut(id, "HatchStyle"), "12") << id;
    EXPECT_EQ(r.Atrybut("g", "HatchStyle"), "(brak)") << "a group is no shape";
    EXPECT_EQ(r.polecenia, (QStringList { "GenerujAktualne", "Repaint", "ZmianyNaTRUE" }));
    EXPECT_TRUE(wybor->Element(12)->isChecked());
}

// The colour window reports its start colour once, so closing it without a
// change still writes the averaged hatch colour into every shape, once.
TEST(FrmKolor, ZamknieteOknoKoloruZapisujeSredniaRaz)
{
    TForm_Kolor okno;
    RysunekStylu r(dwaWypelnienia);
    TFrmKolor ramka("FrmKolorWypelnienie");
    ramka.Inicjuj(r.Wezly({ "a", "b" }), "Fill", r.Wywolanie(), true);
    auto* przycisk = Kontrolka<QToolButton>(ramka, "btnDesenKolor");
    ASSERT_TRUE(przycisk->isEnabled());
    przycisk->click();
    ASSERT_TRUE(okno.isVisible());
    okno.close();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(OdpalTimer(ramka, "TimerZapiszDaneDesen")) << "FormClose is not a colour";
    ASSERT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    ASSERT_TRUE(OdpalTimer(ramka, "TimerZapiszDaneDesen"));
    EXPECT_EQ(r.Atrybut("a", "HatchColor"), "7F007FFF");
    EXPECT_EQ(r.Atrybut("b", "HatchColor"), "7F007FFF");
    EXPECT_EQ(r.Zmiany(), 1);
    EXPECT_FALSE(OdpalTimer(ramka, "TimerZapiszDaneDesen"));
}

// A report that comes after the frame is gone reaches nobody.
TEST(FrmKolor, OknoKoloruPrzezywaRamke)
{
    TForm_Kolor okno;
    RysunekStylu r(dwaWypelnienia);
    {
        TFrmKolor ramka("FrmKolorWypelnienie");
        ramka.Inicjuj(r.Wezly({ "a" }), "Fill", r.Wywolanie(), true);
        Kontrolka<QToolButton>(ramka, "btnDesenKolor")->click();
    }
    okno.close();
    EXPECT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    EXPECT_EQ(r.Atrybut("a", "HatchColor"), "FF0000FF");
}

// The active page is kept per frame name.
TEST(FrmKolor, StronaWUstawieniachRamki)
{
    QTemporaryDir folder;
    TIniFile ini(folder.filePath("t.ini"));
    TFrmKolor wypelnienie("FrmKolorWypelnienie");
    TFrmKolor kontur("FrmKolorKontur");
    wypelnienie.Edytor().UstawStrone(TEdytorKoloru::stronaSpektrum);
    kontur.Edytor().UstawStrone(TEdytorKoloru::stronaHSV);
    wypelnienie.ZapiszUstawienia(ini);
    kontur.ZapiszUstawienia(ini);
    EXPECT_EQ(ini.ReadInteger("FrmKolorWypelnienie", "DefTab", -1), 2);
    EXPECT_EQ(ini.ReadInteger("FrmKolorKontur", "DefTab", -1), 1);
    TFrmKolor wczytana("FrmKolorKontur");
    wczytana.WczytajUstawienia(ini);
    EXPECT_EQ(wczytana.Edytor().Strona(), TEdytorKoloru::stronaHSV);
}
