// The colour window: what it reports to its caller and when, and the keys
// of a focused channel row.
#include "PomocStylu.h"

#include "shared/IniFile.h"
#include "shared/Kodeki.h"
#include "styling/EdytorKoloru.h"
#include "styling/Form_Kolor.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace taktikon::test;

namespace {

// The reports as "RRGGBBAA name".
struct Odbiory {
    TForm_Kolor::TOdbiorca Odbiorca()
    {
        return [this](Colour kolor, const QString& nazwa) { lista << TDMKodeki::ColorToStr(kolor, true) + ' ' + nazwa; };
    }
    QStringList lista;
};

const QRect kotwica(100, 100, 30, 20);

} // namespace

// The start colour is reported once, 100 ms after opening, even without a
// change; later changes restart the wait, so a burst is one report.
TEST(Form_Kolor, RaportPoZmianie)
{
    TForm_Kolor okno;
    Odbiory raporty;
    okno.PokazKolor(kotwica, 0x80112233u, nullptr, raporty.Odbiorca(), "HatchColor");
    EXPECT_TRUE(raporty.lista.isEmpty());
    ASSERT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    EXPECT_EQ(raporty.lista, QStringList { "11223380 HatchColor" });

    auto* plus = Kontrolka<QToolButton>(okno, "APlusButton");
    plus->click();
    plus->click();
    EXPECT_EQ(raporty.lista.size(), 1) << "nothing before the timer";
    ASSERT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    EXPECT_FALSE(OdpalTimer(okno, "TimerWykonajCB"));
    EXPECT_EQ(raporty.lista.last(), "11223382 HatchColor");
}

// Closing reports "FormClose" at once; a report still waiting follows it.
TEST(Form_Kolor, ZamkniecieZglaszaFormClose)
{
    TForm_Kolor okno;
    Odbiory raporty;
    okno.PokazKolor(kotwica, 0xFF0000FFu, nullptr, raporty.Odbiorca(), "Kolor1");
    Kontrolka<QToolButton>(okno, "BMinusButton")->click();
    okno.close();
    EXPECT_EQ(raporty.lista, QStringList { "00000000 FormClose" });
    ASSERT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    EXPECT_EQ(raporty.lista.last(), "0000FEFF Kolor1");
    okno.hide();
    EXPECT_EQ(raporty.lista.size(), 2) << "one FormClose per opening";
}

// The last caller takes over the receiver and the name.
TEST(Form_Kolor, OstatniWywolujacy)
{
    TForm_Kolor okno;
    Odbiory pierwszy, drugi;
    okno.PokazKolor(kotwica, 0xFF000000u, nullptr, pierwszy.Odbiorca(), "A");
    okno.PokazKolor(kotwica, 0xFFFFFFFFu, nullptr, drugi.Odbiorca(), "B");
    ASSERT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    EXPECT_TRUE(pierwszy.lista.isEmpty());
    EXPECT_EQ(drugi.lista, QStringList { "FFFFFFFF B" });
}

// Keys on a focused row: Page Up and Down by the page step, Home and End to
// the ends, + and - by one, always clamped.
TEST(Form_Kolor, KlawiszeNaWierszu)
{
    struct Przypadek {
        char litera;
        int wartosc;
        Qt::Key klawisz;
        Qt::KeyboardModifiers modyfikatory;
        int wynik;
    };
    const Przypadek przypadki[] = {
        { 'H', 340, Qt::Key_PageUp, Qt::NoModifier, 360 },   { 'H', 340, Qt::Key_End, Qt::NoModifier, 360 },
        { 'H', 340, Qt::Key_Home, Qt::NoModifier, 0 },       { 'S', 5, Qt::Key_PageDown, Qt::NoModifier, 0 },
        { 'V', 50, Qt::Key_Plus, Qt::KeypadModifier, 51 },    { 'V', 50, Qt::Key_Minus, Qt::NoModifier, 49 },
    };
    for (const Przypadek& p : przypadki) {
        TForm_Kolor okno;
        Odbiory raporty;
        okno.PokazKolor(kotwica, 0xFFFF0000u, nullptr, raporty.Odbiorca(), "K");
        okno.Edytor().UstawStrone(TEdytorKoloru::stronaHSV);
        okno.Edytor().UstawKanal(QLatin1Char(p.litera), p.wartosc);
        auto* wiersz = Kontrolka<QWidget>(okno, QString(QLatin1Char(p.litera)) + "Panel");
        ASSERT_NE(wiersz, nullptr);
        QTest::keyClick(wiersz, p.klawisz, p.modyfikatory);
        EXPECT_EQ(okno.Edytor().Kanal(QLatin1Char(p.litera)).Wartosc, p.wynik) << p.litera << " " << p.wartosc;
    }
    // Hue 360 is red again.
    TForm_Kolor okno;
    Odbiory raporty;
    okno.PokazKolor(kotwica, 0xFF00FF00u, nullptr, raporty.Odbiorca(), "K");
    okno.Edytor().UstawStrone(TEdytorKoloru::stronaHSV);
    QTest::keyClick(Kontrolka<QWidget>(okno, "HPanel"), Qt::Key_End);
    EXPECT_EQ(TDMKodeki::ColorToStr(okno.Edytor().Kolor(), true), "FF0000FF");
}

// A double click on the spectrum reports its colour at once and closes.
TEST(Form_Kolor, PodwojneKlikniecieSpektrum)
{
    TForm_Kolor okno;
    Odbiory raporty;
    okno.PokazKolor(kotwica, 0x80000000u, nullptr, raporty.Odbiorca(), "K");
    ASSERT_TRUE(OdpalTimer(okno, "TimerWykonajCB"));
    okno.Edytor().UstawStrone(TEdytorKoloru::stronaSpektrum);
    auto* spektrum = Kontrolka<QLabel>(okno, "Image2");
    ASSERT_NE(spektrum, nullptr);
    const QPoint srodek(103, 41); // hue 180 at half value
    QTest::mousePress(spektrum, Qt::LeftButton, Qt::NoModifier, srodek);
    QTest::mouseRelease(spektrum, Qt::LeftButton, Qt::NoModifier, srodek);
    QTest::mouseDClick(spektrum, Qt::LeftButton, Qt::NoModifier, srodek);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(raporty.lista, (QStringList { "00000080 K", "007F7F80 K", "00000000 FormClose" }))
        << "cyan at half value, with the window's alpha";
    EXPECT_FALSE(OdpalTimer(okno, "TimerWykonajCB")) << "the immediate report replaces the waiting one";
}

// The window has no "Brak koloru" and no hatch controls, and its captions
// carry a colon.
TEST(Form_Kolor, RoznicePoRamce)
{
    TForm_Kolor okno;
    EXPECT_EQ(Kontrolka<QWidget>(okno, "btnBrakKoloru"), nullptr);
    EXPECT_EQ(Kontrolka<QWidget>(okno, "AOToolSelector1"), nullptr);
    EXPECT_EQ(Kontrolka<QWidget>(okno, "Image3")->size(), QSize(41, 41));
    const auto etykiety = Kontrolka<QWidget>(okno, "RPanel")->findChildren<QLabel*>();
    QStringList teksty;
    for (const QLabel* l : etykiety)
        teksty << l->text();
    EXPECT_TRUE(teksty.contains("R:")) << teksty.join('|').toStdString();
}

// The active page is kept in the window's own section.
TEST(Form_Kolor, StronaWUstawieniach)
{
    QTemporaryDir folder;
    TIniFile ini(folder.filePath("t.ini"));
    {
        TForm_Kolor okno;
        okno.Edytor().UstawStrone(TEdytorKoloru::stronaSpektrum);
        okno.ZapiszUstawienia(ini);
    }
    EXPECT_EQ(ini.ReadInteger("TForm_Kolor", "DefTab", -1), 2);
    TForm_Kolor okno;
    okno.WczytajUstawienia(ini);
    EXPECT_EQ(okno.Edytor().Strona(), TEdytorKoloru::stronaSpektrum);
}
