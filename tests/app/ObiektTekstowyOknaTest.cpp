// The text object window in the main window: the text tool's new text is
// written in it with the focus there (the letters never pick tools), a
// double click or "Edycja obiektu" on a text opens it, and an empty text
// never reaches the history.
#include "app/Form_1QX.h"
#include "document/FunXML.h"
#include "document/HistoriaZmian.h"
#include "editor/FrmEdytor.h"
#include "editor/Kanal.h"
#include "styling/Form_ObiektTekstowy.h"
#include "support/TestSupport.h"
#include "support/WstawianieObiektow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>

using taktikon::test::OdpalTimer;

namespace {

class ObiektTekstowyOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        form = std::make_unique<TForm_1QX>();
        tekstowy = std::make_unique<TForm_ObiektTekstowy>(form.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->UstawOknaStylu(nullptr, tekstowy.get());

        taktikon::test::WstawObiekty(*form, R"(<x>
            <Lines Id="a" Points="200;200,800;200,800;800,200;800" Closed="1" Fill="FF0000FF" Pen="Color=000000FF;Width=1.00"/>
            <Text Id="t" Pos="1500;500" Text="Hydrant" Font="Name=Verdana;Size=100.0;Style=0" Color="000000FF"/></x>)");
        form->TakeSnapshot(); // the state undo goes back to
        form->Edytor()->setFocus();
        form->RefreshNow(true);
    }
    void TearDown() override
    {
        form->UstawOknaStylu(nullptr, nullptr);
        tekstowy.reset();
        form.reset();
    }
    QPoint Ekran(float x, float y) const { return form->Edytor()->Widok().RysunekNaEkran(TGPPointF { x, y }); }
    // A mouse event on the editor with the buttons held after it.
    void Mysz(QEvent::Type typ, float x, float y, Qt::MouseButtons wcisniete)
    {
        const QPoint p = Ekran(x, y);
        QMouseEvent e(typ, p, form->Edytor()->mapToGlobal(p), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      wcisniete, Qt::NoModifier);
        QApplication::sendEvent(form->Edytor(), &e);
        QCoreApplication::processEvents();
    }
    void Klik(float x, float y)
    {
        Mysz(QEvent::MouseMove, x, y, Qt::NoButton);
        Mysz(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        Mysz(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    }
    void Przeciagnij(TGPPointF z, TGPPointF na)
    {
        Mysz(QEvent::MouseMove, z.X, z.Y, Qt::NoButton);
        Mysz(QEvent::MouseButtonPress, z.X, z.Y, Qt::LeftButton);
        for (int krok = 1; krok <= 4; ++krok)
            Mysz(QEvent::MouseMove, z.X + (na.X - z.X) * krok / 4, z.Y + (na.Y - z.Y) * krok / 4, Qt::LeftButton);
        Mysz(QEvent::MouseButtonRelease, na.X, na.Y, Qt::NoButton);
    }
    QStringList Teksty() const
    {
        QStringList wynik;
        const QDomNodeList lista = form->Dokument().elementsByTagName("Text");
        for (int i = 0; i < lista.size(); ++i)
            wynik << lista.at(i).toElement().attribute("Text");
        return wynik;
    }
    QDomElement Ksztalt() const { return TFunXML::FindById(form->KorzenDokumentu(), "a").toElement(); }
    QTextEdit* Tekst() const { return tekstowy->findChild<QTextEdit*>("RichEdit1"); }
    int Migawki() const { return form->Historia().Szczyt(); }

    std::unique_ptr<TForm_1QX> form;
    std::unique_ptr<TForm_ObiektTekstowy> tekstowy;
};

} // namespace

// Letters typed after a text-tool click land in the new text: "G", "A",
// "S" and the space are tool keys of the main window, and the tool stays.
TEST_F(ObiektTekstowyOkna, PisanieNowegoTekstuNieWybieraNarzedzi)
{
    form->Akcja("aTekst")->trigger();
    Klik(1500, 1500);
    ASSERT_TRUE(tekstowy->isVisible());
    ASSERT_TRUE(OdpalTimer(*form->Edytor(), "TimerFocusNaFOT"));
    // A tool window counts as active with its parent: wait for the real one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == tekstowy.get(); }));
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_EQ(fokus, Tekst());
    const int przed = Migawki();
    QTest::keyClicks(fokus, "GAS 1");
    EXPECT_EQ(form->Edytor()->cursor().shape(), Qt::IBeamCursor) << "the text tool is still on";
    EXPECT_TRUE(form->Akcja("aTekst")->isChecked());
    ASSERT_TRUE(OdpalTimer(*tekstowy, "TimerZapiszDane"));
    EXPECT_EQ(Teksty(), (QStringList { "Hydrant", "GAS 1" }));
    ASSERT_TRUE(OdpalTimer(*tekstowy, "TimerZapiszDoHistorii"));
    EXPECT_EQ(Migawki(), przed + 1);
    EXPECT_TRUE(form->Modified());

    form->Akcja("aCofnij")->trigger();
    EXPECT_EQ(Teksty(), QStringList { "Hydrant" }) << "one step takes the whole new text";
}

// The fault: an empty text from a click was recorded, so undoing a later
// drag brought back an invisible text that still counted in the bounds.
TEST_F(ObiektTekstowyOkna, PustyTekstNieTrafiaDoHistorii)
{
    const int przed = Migawki();
    form->Akcja("aTekst")->trigger();
    Klik(1500, 1500);
    EXPECT_EQ(Teksty(), (QStringList { "Hydrant", "" }));
    EXPECT_EQ(Migawki(), przed);
    EXPECT_FALSE(form->Modified()) << "an empty text changes nothing";

    // The user goes back to the main window for the selection tool.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    form->Akcja("aWybor")->trigger();
    EXPECT_EQ(Teksty(), QStringList { "Hydrant" });
    const QString punkty = Ksztalt().attribute("Points");
    Przeciagnij({ 500, 500 }, { 700, 600 });
    ASSERT_EQ(Migawki(), przed + 1) << "the drag is recorded";
    ASSERT_NE(Ksztalt().attribute("Points"), punkty) << "the shape moved";

    form->RefreshNow(true);
    ASSERT_TRUE(form->Akcja("aCofnij")->isEnabled());
    QTest::keyClick(form->Edytor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Teksty(), QStringList { "Hydrant" }) << "no empty text comes back";
    EXPECT_EQ(Ksztalt().attribute("Points"), punkty) << "the shape is back";
}

// A double click on a text and "Edycja obiektu" with a text selected open
// the window on that text.
TEST_F(ObiektTekstowyOkna, DwuklikIEdycjaObiektuOtwierajaOkno)
{
    for (const bool dwuklik : { true, false }) {
        tekstowy->hide();
        form->Akcja("aWybor")->trigger();
        const QDomElement t = TFunXML::FindById(form->KorzenDokumentu(), "t").toElement();
        if (dwuklik) {
            const QPoint p = Ekran(1500, 500);
            QTest::mouseClick(form->Edytor(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(form->Edytor(), Qt::LeftButton, {}, p);
        } else {
            form->Edytor()->UstawZaznaczenie({ t }, t);
            form->RefreshNow(true);
            ASSERT_TRUE(form->Akcja("aEdycja")->isEnabled());
            form->Akcja("aEdycja")->trigger();
        }
        ASSERT_TRUE(tekstowy->isVisible()) << dwuklik;
        EXPECT_EQ(tekstowy->Edytowany(), t) << dwuklik;
        EXPECT_EQ(Tekst()->toPlainText(), "Hydrant") << dwuklik;
    }
}

// A new drawing leaves the open window nothing of the old one to write to.
TEST_F(ObiektTekstowyOkna, NowyRysunekOdbieraStaryTekst)
{
    const QDomElement t = TFunXML::FindById(form->KorzenDokumentu(), "t").toElement();
    form->Edytor()->UstawZaznaczenie({ t }, t);
    form->RefreshNow(true);
    form->Akcja("aEdycja")->trigger();
    ASSERT_EQ(tekstowy->Edytowany(), t);
    form->NewDrawing();
    EXPECT_TRUE(tekstowy->Edytowany().isNull());
    EXPECT_FALSE(Tekst()->isEnabled());
}
