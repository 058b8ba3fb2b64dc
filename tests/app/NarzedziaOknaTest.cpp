// The main window's tool buttons reach the editor's tools, and the tools'
// hints reach the status bar with their bold markup.
#include "app/Form_1QX.h"
#include "app/PasekStanu.h"
#include "app/TabelaAkcji.h"
#include "editor/FrmEdytor.h"
#include "editor/Kanal.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMouseEvent>

namespace {

// Each test gets a fresh, shown main window without stored settings; the unique_ptr destroys it
// after the test.
class NarzedziaOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        form = std::make_unique<TForm_1QX>();
        // Showing the window is what creates the first new drawing the tools work on.
        form->show(); // makes the first new drawing
    }

    std::unique_ptr<TForm_1QX> form;
};

TEST_F(NarzedziaOkna, KazdyPrzyciskNarzedziaWybieraSwojeNarzedzieWEdytorze)
{
    TFrmEdytor& edytor = *form->Edytor();
    // Every tool action must switch the editor to the tool of the same name and set its cursor: an
    // arrow for selection, a text beam for text, and the program's bitmap cross-hair for the
    // others.
    for (const QString& nazwa : AkcjeNarzedzi()) {
        form->Akcja(nazwa)->trigger();
        EXPECT_EQ(edytor.Narzedzia().Narzedzie(), nazwa);
        const Qt::CursorShape kursor = edytor.cursor().shape();
        if (nazwa == Kanal::aWybor)
            EXPECT_EQ(kursor, Qt::ArrowCursor);
        else if (nazwa == Kanal::aTekst)
            EXPECT_EQ(kursor, Qt::IBeamCursor);
        else
            EXPECT_EQ(kursor, Qt::BitmapCursor) << "the program's cross-hair, " << nazwa.toStdString();
    }
}

TEST_F(NarzedziaOkna, ProstokatNarysowanyPoPrzyciskuOznaczaRysunekJakoZmieniony)
{
    TFrmEdytor& edytor = *form->Edytor();
    // Sized so that both clicked points lie inside the editor.
    edytor.resize(600, 400);
    form->Akcja(Kanal::aProstokat)->trigger();
    // Builds a mouse event as the window system would: a move carries no button, a press has the
    // left button held, and a release names the left button with no buttons still held.
    const auto mysz = [&](QEvent::Type typ, QPoint p) {
        QMouseEvent e(typ, p, edytor.mapToGlobal(p), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      typ == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&edytor, &e);
    };
    // The first click sets one corner and the second the opposite corner; the move before the
    // second click is what shows the size hint.
    for (const QPoint p : { QPoint(50, 50), QPoint(300, 200) }) {
        mysz(QEvent::MouseMove, p);
        if (p == QPoint(300, 200)) {
            // The size hint reaches the status bar while the shape is drawn.
            EXPECT_TRUE(form->PasekStanu()->Tekst(TPasekStanu::panelTekstu).startsWith("Przeciwległy narożnik"));
        }
        mysz(QEvent::MouseButtonPress, p);
        mysz(QEvent::MouseButtonRelease, p);
    }
    EXPECT_TRUE(form->windowTitle().contains('*')) << form->windowTitle().toStdString();
    // Exactly one Lines element is added to the document for the rectangle.
    EXPECT_EQ(form->Dokument().elementsByTagName("Lines").size(), 1);
    EXPECT_EQ(form->PasekStanu()->Tekst(TPasekStanu::panelTekstu), QString()) << "the finished shape's hint is gone";
}

TEST(PasekStanu, PodpowiedziPokazujaPogrubienieAReszteTakJakZapisana)
{
    // PodpowiedzHtml keeps the bold tags and turns the second of two spaces into &nbsp;, so HTML
    // does not collapse them.
    EXPECT_EQ(TPasekStanu::PodpowiedzHtml("Rozmiar: 1 × 2,  <b>Ctrl</b> - Kwadrat"),
              "Rozmiar: 1 × 2, &nbsp;<b>Ctrl</b> - Kwadrat");
    // Every other tag and any stray < or & are escaped and shown as text.
    EXPECT_EQ(TPasekStanu::PodpowiedzHtml("a<b & <i>x</i>"), "a&lt;b &amp; &lt;i&gt;x&lt;/i&gt;");
    TPasekStanu pasek(nullptr);
    pasek.UstawTekst(TPasekStanu::panelTekstu, "Wysokość łuku: 5.0%,  <b>Ctrl</b> – co 5%");
    // Tekst returns the hint as it was set, not the HTML made for display.
    EXPECT_EQ(pasek.Tekst(TPasekStanu::panelTekstu), "Wysokość łuku: 5.0%,  <b>Ctrl</b> – co 5%");
    const QList<QLabel*> etykiety = pasek.findChildren<QLabel*>();
    bool pogrubiona = false;
    // At least one label must show the hint as rich text with the bold part still marked up.
    for (const QLabel* l : etykiety)
        pogrubiona |= l->textFormat() == Qt::RichText && l->text().contains("<b>Ctrl</b>");
    EXPECT_TRUE(pogrubiona);
}

} // namespace
