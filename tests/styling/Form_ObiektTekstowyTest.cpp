// The text object window: what it shows of one text, what each change
// writes and when, the one history snapshot a run of changes shares, and
// the stored form of line breaks.
#include "PomocStylu.h"

#include "shared/IniFile.h"
#include "shared/ui/Sygnal.h"
#include "styling/EdytorKoloru.h"
#include "styling/Form_Kolor.h"
#include "styling/Form_ObiektTekstowy.h"
#include "styling/Form_Wlasciwosci.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace taktikon::test;

namespace {

const char* teksty = R"(<Taktikon LastId="9"><Layer Id="L">
    <Text Id="t" Pos="0;0" Text="" Font="Name=Verdana;Size=10.0;Style=0" Color="000000FF" Align="0" Padding="0.0"
          Pen="Color=00000000;Width=1.0"/>
    <Text Id="dwa" Pos="0;0" Text="A¦B" Font="Name=Verdana;Size=10.0;Style=3" Align="2" Padding="1.5"/>
    <Lines Id="a" Points="0;0,20;0" Pen="Color=000000FF;Width=1.00"/>
    </Layer></Taktikon>)";

struct Okno {
    explicit Okno(const QStringList& ids)
        : r(teksty)
    {
        okno.Pokaz(r.Wezly(ids), r.Wywolanie());
        r.polecenia.clear();
    }
    QTextEdit* Tekst() { return Kontrolka<QTextEdit>(okno, "RichEdit1"); }
    QDoubleSpinBox* Rozmiar() { return Kontrolka<QDoubleSpinBox>(okno, "AdvSpinEdit1"); }
    QFontComboBox* Czcionka() { return Kontrolka<QFontComboBox>(okno, "AdvFontSelector1"); }
    bool Zapisz() { return OdpalTimer(okno, "TimerZapiszDane"); }
    bool Historia() { return OdpalTimer(okno, "TimerZapiszDoHistorii"); }
    // The window active with the focus in the text, as the user has it.
    void Aktywuj()
    {
        okno.NaWierzch();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        ASSERT_EQ(QApplication::focusWidget(), Tekst());
    }
    RysunekStylu r;
    TForm_ObiektTekstowy okno;
};

} // namespace

// Three quick keys write the text once, after the last; the snapshot comes
// once, from the history timer, and no default is kept for a text.
TEST(Form_ObiektTekstowy, SzybkiePisanieZapisujeRazIJednaMigawka)
{
    Okno o({ "t" });
    QTest::keyClicks(o.Tekst(), "abc");
    EXPECT_TRUE(o.r.polecenia.isEmpty()) << "nothing before the write timer";
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Atrybut("t", "Text"), "abc");
    EXPECT_EQ(o.r.polecenia, (QStringList { "GenerujAktualne", "Repaint" }));
    EXPECT_FALSE(o.Zapisz()) << "one write";
    QTest::keyClicks(o.Tekst(), "d");
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Zmiany(), 0) << "the snapshot waits for the history timer";
    ASSERT_TRUE(o.Historia());
    EXPECT_EQ(o.r.Zmiany(), 1);
    EXPECT_FALSE(o.Historia()) << "the history timer stops after its snapshot";
}

// A change of another property records the waiting snapshot at the
// moment of its write, before telling the editor of its own value.
TEST(Form_ObiektTekstowy, RozmiarPotemNazwaZapisujeMigawkeNazwy)
{
    Okno o({ "dwa" });
    ASSERT_GT(o.Czcionka()->count(), 1);
    o.Rozmiar()->setValue(12.5);
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.polecenia, (QStringList { "UstawDefWartosc FontSize 12.5", "GenerujAktualne", "Repaint" }));
    EXPECT_EQ(TFunXML::ReadFont(o.r.E("dwa"), "Font"), (TFontDesc { "Verdana", 12.5f, 3 }));
    o.r.polecenia.clear();

    const int inna = o.Czcionka()->currentIndex() == 0 ? 1 : 0;
    o.Czcionka()->setCurrentIndex(inna);
    const QString rodzina = o.Czcionka()->currentFont().family();
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.polecenia,
              (QStringList { "ZmianyNaTRUE", "UstawDefWartosc FontName " + rodzina, "GenerujAktualne", "Repaint" }));
    EXPECT_EQ(TFunXML::ReadFont(o.r.E("dwa"), "Font"), (TFontDesc { rodzina, 12.5f, 3 }));
    ASSERT_TRUE(o.Historia()) << "the name's own snapshot still waits";
    EXPECT_EQ(o.r.Zmiany(), 2);
}

// The window's keys from the text: each writes its attribute, and an
// alignment checks only its own button.
TEST(Form_ObiektTekstowy, SkrotyStyluIWyrownania)
{
    struct Przypadek {
        Qt::Key klawisz;
        const char* atrybut;
        const char* wartosc;
        const char* polecenie;
    };
    const Przypadek przypadki[] = {
        { Qt::Key_E, "Align", "1", "UstawDefWartosc TextAlign 1" },
        { Qt::Key_L, "Align", "0", "UstawDefWartosc TextAlign 0" },
        { Qt::Key_R, "Align", "2", "UstawDefWartosc TextAlign 2" },
        { Qt::Key_B, "Font", "Name=Verdana;Size=10.0;Style=1", "UstawDefWartosc FontStyle 1" },
        { Qt::Key_I, "Font", "Name=Verdana;Size=10.0;Style=2", "UstawDefWartosc FontStyle 2" },
        { Qt::Key_U, "Font", "Name=Verdana;Size=10.0;Style=4", "UstawDefWartosc FontStyle 4" },
    };
    const char* wyrownania[] = { "aDoLewej", "aDoSrodka", "aDoPrawej" };
    for (const Przypadek& p : przypadki) {
        Okno o({ "t" });
        o.r.E("t").setAttribute("Align", "2");
        o.okno.Aktualizuj(o.r.Wezly({ "t" }));
        o.Aktywuj();
        QTest::keyClick(o.Tekst(), p.klawisz, Qt::ControlModifier);
        ASSERT_TRUE(o.Zapisz()) << p.wartosc;
        EXPECT_EQ(o.r.Atrybut("t", p.atrybut), p.wartosc);
        EXPECT_TRUE(o.r.polecenia.contains(p.polecenie)) << o.r.polecenia.join('|').toStdString();
        EXPECT_EQ(o.Tekst()->toPlainText(), "") << "the key is no letter";
        if (QString(p.atrybut) == "Align") {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(o.okno.Akcja(wyrownania[i])->isChecked(), i == QString(p.wartosc).toInt()) << wyrownania[i];
        }
    }
}

// Stored text: "¦" between lines, nothing blank at either end, soft breaks
// dropped.
TEST(Form_ObiektTekstowy, PostacZapisanegoTekstu)
{
    const std::pair<const char*, const char*> przypadki[] = {
        { "\n\n  A\nB \n\n", "A¦B" },
        { "A\r\nB", "A¦B" },
        { "A\vB", "AB" },
        { "A\u2028B", "A¦B" },
        { " \n ", "" },
    };
    for (const auto& [edycja, zapis] : przypadki)
        EXPECT_EQ(TForm_ObiektTekstowy::DoZapisu(QString::fromUtf8(edycja)), QString::fromUtf8(zapis)) << edycja;

    Okno o({ "t" });
    o.Tekst()->setFocus();
    QTest::keyClick(o.Tekst(), Qt::Key_Return);
    QTest::keyClicks(o.Tekst(), " Hydrant");
    QTest::keyClick(o.Tekst(), Qt::Key_Return);
    QTest::keyClick(o.Tekst(), Qt::Key_Return);
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Atrybut("t", "Text"), "Hydrant") << "typed blank lines are not stored";
}

// Two lines stored with "¦" show as two lines and go back the same.
TEST(Form_ObiektTekstowy, DwieLinieWTamIZPowrotem)
{
    Okno o({ "dwa" });
    EXPECT_EQ(o.Tekst()->document()->blockCount(), 2);
    EXPECT_EQ(o.Tekst()->toPlainText(), "A\nB");
    EXPECT_TRUE(o.okno.Akcja("aBold")->isChecked());
    EXPECT_TRUE(o.okno.Akcja("aItalic")->isChecked());
    EXPECT_FALSE(o.okno.Akcja("aUnderline")->isChecked());
    EXPECT_TRUE(o.okno.Akcja("aDoPrawej")->isChecked());
    EXPECT_EQ(o.okno.KolorCzcionki(), 0x00FFFFFFu) << "no colour reads as transparent white";
    EXPECT_DOUBLE_EQ(Kontrolka<QDoubleSpinBox>(o.okno, "AdvSpinEdit2")->value(), 1.5);
    QTest::keyClick(o.Tekst(), Qt::Key_X);
    QTest::keyClick(o.Tekst(), Qt::Key_Backspace);
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Atrybut("dwa", "Text"), "A¦B");
}

// Only exactly one text is edited; anything else leaves the controls off
// and nothing is written.
TEST(Form_ObiektTekstowy, EdycjaTylkoJednegoTekstu)
{
    const std::pair<QStringList, bool> przypadki[] = {
        { { "t" }, true }, { { "t", "dwa" }, false }, { { "a" }, false }, { {}, false }
    };
    for (const auto& [ids, edycja] : przypadki) {
        Okno o(ids);
        const std::string opis = ids.join(',').toStdString();
        EXPECT_EQ(o.Tekst()->isEnabled(), edycja) << opis;
        EXPECT_EQ(o.Rozmiar()->isEnabled(), edycja) << opis;
        EXPECT_EQ(o.okno.Akcja("aBold")->isEnabled(), edycja) << opis;
        EXPECT_EQ(o.okno.Edytowany().isNull(), !edycja) << opis;
        o.okno.Akcja("aDoSrodka")->trigger();
        EXPECT_EQ(o.Zapisz(), edycja) << opis;
        EXPECT_EQ(o.r.Atrybut("t", "Align"), edycja ? "1" : "0") << opis;
    }
}

// A waiting change goes to the text it was made on, even when the window
// moves on to another selection before its write.
TEST(Form_ObiektTekstowy, ZalegleZapisanePrzedZmianaZaznaczenia)
{
    Okno o({ "t" });
    QTest::keyClicks(o.Tekst(), "Woda");
    o.okno.Aktualizuj(o.r.Wezly({ "dwa" }));
    EXPECT_EQ(o.r.Atrybut("t", "Text"), "Woda");
    EXPECT_EQ(o.r.Atrybut("dwa", "Text"), "A¦B");
    EXPECT_EQ(o.Tekst()->toPlainText(), "A\nB");
    EXPECT_FALSE(o.Zapisz());
}

// The font colour comes from the colour window under its own name; other
// names are not this window's.
TEST(Form_ObiektTekstowy, KolorCzcionkiZOknaKoloru)
{
    TForm_Kolor kolor;
    ASSERT_EQ(Form_Kolor(), &kolor);
    Okno o({ "t" });
    o.okno.Akcja("aKolor")->trigger();
    ASSERT_TRUE(kolor.isVisible());
    kolor.Edytor().UstawKolor(0xFFFF0000u);
    ASSERT_TRUE(OdpalTimer(kolor, "TimerWykonajCB"));
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Atrybut("t", "Color"), "FF0000FF");
    EXPECT_EQ(o.r.polecenia.value(0), "UstawDefWartosc FontColor FF0000FF");
    kolor.close();
}

// An empty text is no change to record: its snapshot is never asked for.
TEST(Form_ObiektTekstowy, PustyTekstBezMigawki)
{
    Okno o({ "dwa" });
    o.Tekst()->clear();
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Atrybut("dwa", "Text"), "");
    ASSERT_TRUE(o.Historia());
    EXPECT_EQ(o.r.Zmiany(), 0);
}

// While the window is active the program's beep is muted and the host's
// actions are switched off; leaving it records a waiting snapshot at once
// and lets the beep sound again.
TEST(Form_ObiektTekstowy, AktywnoscWyciszaIZapisujeHistorie)
{
    Okno o({ "t" });
    o.Aktywuj();
    EXPECT_TRUE(TSygnal::Wyciszony());
    EXPECT_EQ(o.r.polecenia, QStringList { "KomponentyOnOff OFF" });
    QTest::keyClicks(o.Tekst(), "Woda");
    ASSERT_TRUE(o.Zapisz());
    EXPECT_EQ(o.r.Zmiany(), 0);

    QWidget inne;
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &inne; }));
    EXPECT_FALSE(TSygnal::Wyciszony());
    EXPECT_EQ(o.r.Zmiany(), 1) << "recorded on leaving, not 5 s later";
    EXPECT_FALSE(o.Historia());

    // Letters still waiting for their write go in on leaving, and are recorded.
    o.Aktywuj();
    QTest::keyClicks(o.Tekst(), " 1");
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &inne; }));
    EXPECT_EQ(o.r.Atrybut("t", "Text"), "Woda 1");
    EXPECT_EQ(o.r.Zmiany(), 2);
    EXPECT_FALSE(o.Zapisz());
}

// The place is kept in the window's own section, and only once it has one.
TEST(Form_ObiektTekstowy, UstawieniaPolozenia)
{
    QTemporaryDir folder;
    TIniFile ini(folder.filePath("u.ini"));
    {
        TForm_ObiektTekstowy okno;
        okno.ZapiszUstawienia(ini);
        EXPECT_FALSE(ini.ValueExists("TForm_ObiektTekstowy", "OdLewej")) << "never shown nor placed";
        okno.move(123, 45);
        okno.ZapiszUstawienia(ini);
    }
    TForm_ObiektTekstowy okno;
    okno.WczytajUstawienia(ini);
    EXPECT_EQ(okno.pos(), QPoint(123, 45));
}

// A window closed down while active leaves the beep as it found it.
TEST(Form_ObiektTekstowy, ZamknieteAktywneOddajeSygnal)
{
    {
        Okno o({ "t" });
        o.Aktywuj();
        ASSERT_TRUE(TSygnal::Wyciszony());
    }
    EXPECT_FALSE(TSygnal::Wyciszony());
}

// "Właściwości obiektu" opens the properties window on the same text; what
// it reports reaches the editor through this window's callback.
TEST(Form_ObiektTekstowy, WlasciwosciPrzezOknoTekstowe)
{
    TForm_Wlasciwosci wlasciwosci;
    ASSERT_EQ(Form_Wlasciwosci(), &wlasciwosci);
    Okno o({ "t" });
    o.okno.Akcja("aWlasciw")->trigger();
    ASSERT_TRUE(wlasciwosci.isVisible());
    wlasciwosci.findChild<QTabWidget*>("AdvOfficePager1")->setCurrentIndex(TForm_Wlasciwosci::zakLinia);
    Kontrolka<QDoubleSpinBox>(wlasciwosci, "AdvSpinEdit1")->setValue(4.0);
    ASSERT_TRUE(OdpalTimer(wlasciwosci, "TimerZapiszDane"));
    EXPECT_EQ(TFunXML::ReadPen(o.r.E("t"), "Pen").Width, 4.0f);
    EXPECT_TRUE(o.r.polecenia.contains("ZmianyNaTRUE")) << o.r.polecenia.join('|').toStdString();
}
