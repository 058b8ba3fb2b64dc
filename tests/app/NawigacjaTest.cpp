// Getting about the drawing from the main window: keypad and Ctrl zoom keys,
// key names in the menus, the zoom in the status bar, "Zakończ", and the
// view after a map is put under an empty drawing.
#include "app/Form_1QX.h"
#include "app/KlawiszeNumeryczne.h"
#include "app/PanelMapy.h"
#include "app/PasekStanu.h"
#include "editor/FrmEdytor.h"
#include "shared/IniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWheelEvent>

namespace {

// Reaches the menu's own (protected, virtual) description of an item.
struct DostepDoMenu : QMenu {
    // Taking the member pointer through the derived class is what lets code outside QMenu call its
    // protected initStyleOption on any QMenu. The text it fills in is the label the menu draws,
    // with the shortcut after a tab, so the tests see exactly what the user sees.
    static QString Tekst(const QMenu& menu, QAction* action)
    {
        QStyleOptionMenuItem option;
        (menu.*(&DostepDoMenu::initStyleOption))(&option, action);
        return option.text;
    }
};

// Each test gets a fresh, shown and active main window whose editor holds the keyboard focus.
// TKlawiszeNumeryczne only maps keypad keys while the editor is focused, so the keys below would
// otherwise do nothing.
class Nawigacja : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        form = std::make_unique<TForm_1QX>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Runs the form's "TimerStart" timer through the helper so the tests begin only after its
        // start-up work.
        taktikon::test::OdpalTimer(*form, "TimerStart");
        edytor = form->Edytor();
        edytor->setFocus();
        // Focus arrives asynchronously after setFocus, so the test waits for it instead of
        // assuming it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return edytor->hasFocus(); }));
        // Brings the enabled state of the actions up to date; the keypad slash, for instance, is
        // ignored while "aDopasujZaz" is disabled.
        form->RefreshNow(true);
    }

    // A drawing with one rectangle, so fitting has something to fit.
    void Prostokat()
    {
        // The rectangle goes into the last Layer element, and its points span 0..100 by 0..50 in
        // drawing units.
        QDomElement layer = form->KorzenDokumentu().lastChildElement("Layer");
        QDomElement lines = form->Dokument().createElement("Lines");
        lines.setAttribute("Id", "Lines90");
        lines.setAttribute("Points", "0;0,100;0,100;50,0;50");
        lines.setAttribute("Closed", "1");
        lines.setAttribute("Pen", "Color=000000FF;Width=1;DashStyle=0");
        layer.appendChild(lines);
    }

    // A key press that no shortcut took, as X11 delivers a keypad key.
    void KlawiszBezSkrotu(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The empty text mimics the keypad key as delivered. Sent straight to the editor with
        // QApplication::sendEvent, the press never passes through shortcut matching, so only the
        // editor's own key handling can act on it.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
        QApplication::sendEvent(edytor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString());
        QApplication::sendEvent(edytor, &release);
    }

    std::unique_ptr<TForm_1QX> form;
    TFrmEdytor* edytor = nullptr;
};

} // namespace

TEST_F(Nawigacja, KlawiszeNumeryczneDzialajaGdySkrotSieNieDopasowal)
{
    Prostokat();
    const float start = edytor->Widok().Skala();
    KlawiszBezSkrotu(Qt::Key_Plus, Qt::KeypadModifier);
    // Each keypad plus multiplies the scale by 1.25, so one step from start gives start * 1.25.
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), start * 1.25f);
    KlawiszBezSkrotu(Qt::Key_Minus, Qt::KeypadModifier);
    KlawiszBezSkrotu(Qt::Key_Minus, Qt::KeypadModifier);
    // Each keypad minus multiplies by 0.8, so two steps give start * 1.25 * 0.64.
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), start * 1.25f * 0.8f * 0.8f);
    // Ctrl with the keypad plus is Ctrl++.
    KlawiszBezSkrotu(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), start * 1.25f * 0.8f * 0.8f * 1.25f);

    KlawiszBezSkrotu(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), 2.0f) << "fitted: a 100 x 50 drawing fits at the cap";

    // Fitting the selection needs one: with none the action is disabled and
    // the key does nothing.
    edytor->Powieksz(QPoint(0, 0), -1, true);
    KlawiszBezSkrotu(Qt::Key_Slash, Qt::KeypadModifier);
    // With nothing selected, the keypad slash finds its action disabled, and the scale stays at
    // 1.0.
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), 1.0f);
    edytor->Polecenie("ZaznaczWszystko");
    // After everything is selected the actions are refreshed, so fitting the selection becomes
    // enabled and reaches the same 2.0 as fitting the whole drawing.
    form->RefreshNow(true);
    KlawiszBezSkrotu(Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), 2.0f);
}

TEST_F(Nawigacja, KlawiszeNumeryczneTylkoDlaAkcjiZeSkrotem)
{
    // With the focus outside the editor the keypad types, as every key.
    form->CBWarstwy()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CBWarstwy()->hasFocus(); }));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, "+");
    // The combo box has the focus here, so no action is returned and the key is left for typing.
    EXPECT_EQ(TKlawiszeNumeryczne::AkcjaKlawisza(*form, plus), nullptr);
    edytor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edytor->hasFocus(); }));
    // The same keypad plus event maps to the zoom-in action once the editor has the focus.
    EXPECT_EQ(TKlawiszeNumeryczne::AkcjaKlawisza(*form, plus), form->Akcja("aPowieksz"));
    // Keys off the keypad are the shortcut system's alone.
    QKeyEvent main(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, "+");
    // Without KeypadModifier the event is not the helper's business, even though the key is the
    // same plus.
    EXPECT_EQ(TKlawiszeNumeryczne::AkcjaKlawisza(*form, main), nullptr);
}

TEST_F(Nawigacja, CtrlZeroPlusRownaSieIMinus)
{
    Prostokat();
    edytor->ZresetujWidok();
    edytor->UstawWidok();
    // The drawing point under the editor's centre is recorded so every zoom step can be checked to
    // zoom about that centre.
    const QPoint centre(edytor->width() / 2, edytor->height() / 2);
    const TGPPointF under = edytor->Widok().EkranNaRysunek(centre);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        // The expected scales chain from the reset view at 0.2: Ctrl++ gives 0.25, Ctrl+= gives
        // 0.25 * 1.25 = 0.3125, Ctrl+- gives 0.25 again, and Ctrl+0 fits the drawing at 2.0.
        float Skala;
    } cases[] = {
        { Qt::Key_Plus, Qt::ControlModifier, 0.25f },
        { Qt::Key_Equal, Qt::ControlModifier, 0.3125f },
        { Qt::Key_Minus, Qt::ControlModifier, 0.25f },
        { Qt::Key_0, Qt::ControlModifier, 2.0f },
    };
    for (const auto& c : cases) {
        QTest::keyClick(edytor, c.Key, c.Modifiers);
        EXPECT_FLOAT_EQ(edytor->Widok().Skala(), c.Skala) << QKeySequence(c.Key | c.Modifiers).toString().toStdString();
        // Ctrl+0 fits rather than zooming about the centre, so its position is checked afterwards
        // against the middle of the rectangle instead.
        if (c.Key != Qt::Key_0) {
            const TGPPointF now = edytor->Widok().EkranNaRysunek(centre);
            EXPECT_NEAR(now.X, under.X, 5.0) << "about the centre";
            EXPECT_NEAR(now.Y, under.Y, 5.0);
        }
    }
    // The point (50, 25) is the centre of the 100 x 50 rectangle; after fitting it must land
    // within a pixel of the editor's centre.
    const QPoint middle = edytor->Widok().RysunekNaEkran(TGPPointF { 50, 25 });
    EXPECT_NEAR(middle.x(), centre.x(), 1) << "fitted and centred";
    EXPECT_NEAR(middle.y(), centre.y(), 1);
}

TEST_F(Nawigacja, MenuPokazujaNazwyKlawiszyZKlawiatury)
{
    // The toolkit's Polish key names ("Katalog domowy" for Home) must not
    // show, so they are loaded here as in the program.
    QTranslator polish;
    // If the translation file cannot be loaded the test stops here, because without it the check
    // against the toolkit's Polish key names would prove nothing.
    ASSERT_TRUE(polish.load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&polish);
    // Finds the first top-level menu of the menu bar that holds the action. It returns nullptr
    // when none does, which the ASSERT below reports with the action's name.
    const auto menuOf = [&](const char* action) {
        for (QAction* entry : form->menuBar()->actions())
            if (entry->menu() && entry->menu()->actions().contains(form->Akcja(action)))
                return entry->menu();
        return static_cast<QMenu*>(nullptr);
    };
    const struct {
        const char* Akcja;
        const char* Tekst;
    } cases[] = {
        { "aPrzesunNaGore", "Przesuń na górę\tHome" },
        { "aPrzesunWyzej", "Przesuń wyżej\tPgUp" },
        { "aPrzesunNizej", "Przesuń niżej\tPgDn" },
        { "aPrzesunNaDol", "Przesuń na dół\tEnd" },
        { "aPrzeniesNWNizej", "Przenieś na warstwę niżej\tShift+PgDn" },
        { "aDopasujRys", "Dopasuj rysunek\tNum *" },
        { "aDopasujZaz", "Dopasuj zaznaczenie\tNum /" },
        { "aPowieksz", "Powiększ\tNum +" },
        { "aPomniejsz", "Pomniejsz\tNum -" },
        { "aPonow", "Ponów\tCtrl+Shift+Z" },
        { "aUsun", "Usuń\tDel" },
        { "aWarstwaWDol", "Przesuń w dół\tCtrl+Shift+PgDn" },
        { "aZakoncz", "Zakończ\tCtrl+Q" },
    };
    for (const auto& c : cases) {
        QMenu* menu = menuOf(c.Akcja);
        ASSERT_NE(menu, nullptr) << c.Akcja;
        EXPECT_EQ(DostepDoMenu::Tekst(*menu, form->Akcja(c.Akcja)), QString::fromUtf8(c.Tekst)) << c.Akcja;
    }
    // The editor's context menu must show the same key name as the menu bar's menu for the same
    // action.
    EXPECT_EQ(DostepDoMenu::Tekst(*form->PopmenuEdytor(), form->Akcja("aPrzesunNaGore")), "Przesuń na górę\tHome");
    QCoreApplication::removeTranslator(&polish);
}

TEST_F(Nawigacja, PowiekszenieWPaskuStanu)
{
    // The starting view of an empty drawing shows 20%, and one zoom-in step of 1.25 makes 25%.
    EXPECT_EQ(form->PasekStanu()->Powiekszenie(), "20%") << "an empty drawing has the starting view";
    form->Akcja("aPowieksz")->trigger();
    EXPECT_EQ(form->PasekStanu()->Powiekszenie(), "25%");
    Prostokat();
    form->Akcja("aDopasujRys")->trigger();
    EXPECT_EQ(form->PasekStanu()->Powiekszenie(), "200%");
    edytor->Powieksz(QPoint(0, 0), -1, true);
    for (int i = 0; i < 8; ++i)
        edytor->Powieksz(QPoint(0, 0), -1, false);
    // After the true call gives 100%, eight steps of 0.8 give 0.8^8 = 16.777216%. The expectation
    // shows this is printed with no decimals in the current locale.
    EXPECT_EQ(form->PasekStanu()->Powiekszenie(), QLocale().toString(16.777216, 'f', 0) + "%");
    for (int i = 0; i < 10; ++i)
        edytor->Powieksz(QPoint(0, 0), -1, false);
    // Ten more steps give 0.8^18 of 100%, about 1.80%, which the expectation shows printed with
    // one decimal.
    EXPECT_EQ(form->PasekStanu()->Powiekszenie(), QLocale().toString(1.8014398509, 'f', 1) + "%");
}

TEST_F(Nawigacja, ZakonczPytaOZapisJakZamkniecieOkna)
{
    form->UstawZmiany(true);
    QString question;
    // A zero-time single shot runs inside the modal question's own event loop, so it can read the
    // box and press Cancel. The ASSERT there only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    // The question only appears because UstawZmiany(true) marked the drawing as changed.
    QTest::keyClick(edytor, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(question, "Czy zapisać zmiany?");
    EXPECT_TRUE(form->isVisible()) << "cancelled: the program goes on";

    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    // Answering No closes without saving; the drawing's name "Nowy01" is still written as the last
    // file, as when the window itself is closed.
    form->Akcja("aZakoncz")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Ustawienia().ReadString("Taktikon", "OstatniPlik", ""), "Nowy01") << "closed as the window closes";
}

TEST_F(Nawigacja, MapaPodPustymRysunkiemDopasowujeWidok)
{
    QTemporaryDir dir;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString picture = dir.path() + "/mapa.png";
    ASSERT_TRUE(image.save(picture));
    TPanelMapy* panel = form->PanelMapy();
    // Replacing WybierzObraz lets the button take the saved PNG without a file dialog.
    panel->WybierzObraz = [&] { return picture; };

    // The check against 0.2 confirms the drawing is empty and still in its starting view, the case
    // where adding a map should refit.
    ASSERT_FLOAT_EQ(edytor->Widok().Skala(), 0.2f);
    panel->btnMapaDodaj->click();
    ASSERT_FALSE(panel->Mapa().isNull());
    // The test expects the 400 x 300 image to cover 0,0 to 2000,1500 in drawing units, and checks
    // that this area sits inside the editor.
    const QRect map = edytor->Widok().RysunekNaEkran(TGPRectF { 0, 0, 2000, 1500 });
    EXPECT_TRUE(edytor->rect().contains(map)) << "the whole map shows";
    EXPECT_GT(map.width(), edytor->width() / 2) << "and fills the canvas";

    // Under a drawing with objects the view the user chose stays.
    form->NewDrawing();
    Prostokat();
    // Zooming in by one step gives a user-chosen view that adding a map under a non-empty drawing
    // must leave unchanged, both in scale and in offset.
    edytor->Powieksz(QPoint(10, 10), 1, true);
    const float skala = edytor->Widok().Skala();
    const QPoint przesuniecie = edytor->Widok().Przesuniecie();
    panel->btnMapaDodaj->click();
    ASSERT_FALSE(panel->Mapa().isNull());
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), skala);
    EXPECT_EQ(edytor->Widok().Przesuniecie(), przesuniecie);
}

TEST_F(Nawigacja, AltZKolkiemNieWlaczaMenu)
{
    Prostokat();
    const QPoint start = edytor->Widok().Przesuniecie();
    // Alt is held for a wheel turn; the wheel with Alt is expected to scroll the view, and
    // releasing Alt afterwards must not give the focus to the menu bar.
    QTest::keyPress(edytor, Qt::Key_Alt, Qt::AltModifier);
    const QPoint at(100, 100);
    QWheelEvent wheel(at, edytor->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::AltModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edytor, &wheel);
    QTest::keyRelease(edytor, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_NE(edytor->Widok().Przesuniecie(), start) << "scrolled";
    EXPECT_TRUE(edytor->hasFocus()) << "the menu bar took the focus";
    // So the canvas keys still work.
    const float skala = edytor->Widok().Skala();
    QTest::keyClick(edytor, Qt::Key_Plus, Qt::ControlModifier);
    // The Ctrl++ check proves the editor still receives keys after the Alt gesture.
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), skala * 1.25f);

    // Alt alone still opens the menu bar for the keyboard.
    QTest::keyClick(edytor, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(edytor->hasFocus());
}
