/*
 * Tests the program's last-resort exception handling and its warning boxes. DostarczBezpiecznie
 * runs a callable and catches whatever it throws. It then reports a code built from the thrown
 * type's name and a message for the user, and returns false. The tests also check that a failure
 * raised while a box is already up opens no second box, that Qt's standard buttons appear in
 * Polish, and that ReportError shows the code as the box title. ZamknijNastepneOkno queues the
 * handling of a box before the call that opens it.
 */
#include "app/Aplikacja.h"
#include "app/PokazOstrzezenie.h"
#include "shared/TDM.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <new>
#include <stdexcept>

namespace strazacy {
// An empty user type in a namespace, so the report code must carry the qualified class name
// "strazacy::BladWeza".
struct BladWeza {};
} // namespace strazacy

namespace {

// Closes the next modal box with the given button, remembering its texts.
struct TZamknijOkno {
    // Title and text of the box that was closed.
    QString Tytul, Tekst;
    // Button captions with the '&' mnemonic markers removed, so they compare as plain words.
    QStringList Przyciski;
};

// singleShot with delay 0 runs the lambda only once the event loop turns, which happens inside the
// modal box's exec, so this must be called before the code that opens the box, and seen must
// outlive it.
void ZamknijNastepneOkno(TZamknijOkno& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.Tytul = box->windowTitle();
        seen.Tekst = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.Przyciski << button->text().remove(u'&');
        // Accepting ends the box's exec, so the blocked call returns and the test continues.
        box->accept();
    });
}

} // namespace

// Each case throws a different kind of value; the code is "U1.AE1OE." plus the type name, e.g.
// throw 42 gives "U1.AE1OE.int", and only std::bad_alloc gets the out-of-memory message.
TEST(Aplikacja, WyjatekZdarzeniaZglaszanyZNazwaKlasy)
{
    // No library text ("std::bad_alloc") reaches the user's box.
    const QString nieoczekiwany = QStringLiteral("Nieoczekiwany błąd programu; czynność przerwano.");
    const QString brakPamieci =
        QStringLiteral("Za mało pamięci, aby dokończyć tę czynność; przerwano ją. Zapisz rysunek.");
    taktikon::test::Raporty reports;
    const struct {
        std::function<bool()> Rzuc;
        QString Kod, Tresc;
    } cases[] = {
        { [] () -> bool { throw std::runtime_error("brak wody"); }, "U1.AE1OE.std::runtime_error", nieoczekiwany },
        { [] () -> bool { throw strazacy::BladWeza(); }, "U1.AE1OE.strazacy::BladWeza", nieoczekiwany },
        { [] () -> bool { throw 42; }, "U1.AE1OE.int", nieoczekiwany },
        { [] () -> bool { throw std::bad_alloc(); }, "U1.AE1OE.std::bad_alloc", brakPamieci },
    };
    for (const auto& c : cases) {
        // A throwing callable makes DostarczBezpiecznie return false instead of letting the
        // exception out.
        EXPECT_FALSE(DostarczBezpiecznie(c.Rzuc));
        ASSERT_FALSE(reports.kody.empty());
        EXPECT_EQ(reports.kody.back(), c.Kod);
        EXPECT_EQ(reports.wiadomosci.back(), c.Tresc);
    }
    // Exactly one report per failure: four cases, four codes.
    EXPECT_EQ(reports.kody.size(), 4);
    EXPECT_TRUE(DostarczBezpiecznie([] { return true; })) << "a normal delivery keeps its result";
}

TEST(Aplikacja, WyjatekWCzasieOknaTylkoDoDziennika)
{
    int boxes = 0;
    // Replaces the box-showing function with a counter, and from inside it raises a second failure
    // to simulate re-entry while the box is up.
    TDM::UstawPokazOstrzezenie([&](const QString&, const QString&) {
        ++boxes;
        // A second failure while the box is up, as from a repaint behind it.
        DostarczBezpiecznie([]() -> bool { throw std::logic_error("znowu"); });
    });
    DostarczBezpiecznie([]() -> bool { throw std::logic_error("pierwszy"); });
    // Resets the function so later tests never call a lambda that holds a reference to the
    // finished test's local boxes.
    TDM::UstawPokazOstrzezenie({});
    // The nested failure must not open a second box.
    EXPECT_EQ(boxes, 1);
}

TEST(Aplikacja, PolskieTlumaczeniaPrzyciskow)
{
    // Loads Qt's own translations into the running application, so standard buttons get Polish
    // captions.
    ASSERT_TRUE(ZaladujTlumaczeniaQt(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, "Taktikon", "Czy zapisać zmiany?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), "Tak");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), "Nie");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), "Anuluj");
}

TEST(Aplikacja, OstrzezenieZKodemJakoTytulem)
{
    // Installs the program's real warning function, so ReportError shows a QMessageBox.
    ZainstalujPokazOstrzezenie();
    TZamknijOkno seen;
    // Queued before ReportError, which blocks inside the modal box until it is closed.
    ZamknijNastepneOkno(seen);
    TDM::ReportError("U1.OP.592", "Błąd otwarcia pliku:\r\nbrak", true);
    TDM::UstawPokazOstrzezenie({});
    EXPECT_EQ(seen.Tytul, "U1.OP.592");
    EXPECT_EQ(seen.Tekst, "Błąd otwarcia pliku:\r\nbrak");
    // The warning offers a single button.
    EXPECT_EQ(seen.Przyciski.size(), 1);
}
