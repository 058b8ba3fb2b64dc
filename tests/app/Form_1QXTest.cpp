/*
 * Tests the main window TForm_1QX: its data folders and single instance, settings written to and
 * read back from the ini file, numbering of new drawings, which file opens at start,
 * focus-dependent shortcuts, the collapsible side panel and its sections, the status bar, the save
 * question, dropped files and action captions and icons. The fixture starts each test without
 * settings. Pokaz shows the window and makes sure the start-up timer has fired, because that timer
 * opens the first drawing or file. OdpowiedzNaPytanie queues an answer that runs inside the next
 * question box's modal loop, so it must be called before the call that opens the box.
 */
#include "app/Form_1QX.h"
#include "app/PasekStanu.h"
#include "app/panel/PanelBoczny.h"
#include "app/panel/SekcjaPanelu.h"
#include "app/panel/UchwytPodzialu.h"
#include "layers/FrmWarstwy.h"
#include "shared/IniFile.h"
#include "shared/TDM.h"

#include "support/OdpowiedzNaKomunikat.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using taktikon::test::plikUstawien;

// Writes content to a file in the test data folder and returns its full path. By default it writes
// a minimal drawing: a Taktikon root holding one empty Guides element.
QString UtworzRysunek(const QString& name, const QByteArray& content = "<Taktikon><Guides/></Taktikon>")
{
    const QString path = taktikon::test::dataDir() + u'/' + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

class Form1QX : public ::testing::Test {
protected:
    // Starting without stored settings is what lets UstawieniaDomyslne expect the built-in
    // defaults.
    void SetUp() override { taktikon::test::bezUstawien(); }

    // Shows the window, waits for it to be active and fires the start-up
    // timer.
    static void Pokaz(TForm_1QX& form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Runs events queued by showing and activating the window before the timer is checked.
        QCoreApplication::processEvents();
        // Unless waiting for the window let it fire on its own already.
        taktikon::test::OdpalTimer(form, "TimerStart");
        // After the forced firing, the start-up timer must not be pending, or it could open a file
        // again later in the test.
        ASSERT_FALSE(form.findChild<QTimer*>("TimerStart")->isActive());
    }

    // Drags data over the window and drops it, as the window system does.
    static void Upusc(TForm_1QX& form, const QMimeData& data)
    {
        const QPoint at = form.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        // The drop is sent only after the enter event is accepted, as the window system delivers
        // drops only to a widget that accepted the drag.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
    }

    // Answers the next question box with the given button.
    static void OdpowiedzNaPytanie(QMessageBox::StandardButton answer, QString* text = nullptr)
    {
        // The lambda runs inside the box's exec. answer must be a button the box has, and text, if
        // given, must outlive the call.
        QTimer::singleShot(0, [answer, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (text)
                *text = box->text();
            box->button(answer)->click();
        });
    }
};

} // namespace

TEST_F(Form1QX, TworzyFolderyDanychIJestJedynaInstancja)
{
    TForm_1QX form;
    // The global accessor returns the window that was just constructed.
    EXPECT_EQ(Form_1QX(), &form);
    const QString data = taktikon::test::dataDir() + u'/';
    // Dane is the test data folder with a trailing slash.
    EXPECT_EQ(form.Foldery().Dane, data);
    // Constructing the window creates these subfolders.
    for (const char* sub : { "UndoRedo", "UndoRedo2", "Biblioteka" })
        EXPECT_TRUE(QFileInfo(data + sub).isDir()) << sub;
}

TEST_F(Form1QX, UstawieniaDomyslne)
{
    TForm_1QX form;
    form.LoadSettings();
    EXPECT_TRUE(form.AutoPlik);
    EXPECT_EQ(form.OstatniPlik(), "");
    EXPECT_TRUE(form.Akcja("aSkalujKontur")->isChecked());
    for (const char* snap : { "aSnapPunkty", "aSnapSiatka", "aSnapLPomoc" })
        EXPECT_FALSE(form.Akcja(snap)->isChecked()) << snap;
    TPanelBoczny* panel = form.PanelPrawy();
    EXPECT_FALSE(panel->Zwiniety());
    // Default panel width is 300, layer section height 125 and layer combo width 150.
    EXPECT_EQ(panel->ZapamietanaSzerokosc(), 300);
    EXPECT_EQ(panel->width(), 300);
    EXPECT_EQ(panel->WysokoscWarstw(), 125);
    EXPECT_EQ(form.CBWarstwy()->width(), 150);
    for (TSekcjaPanelu* section : { panel->SekcjaMapy(), panel->SekcjaWarstw(), panel->SekcjaBiblioteki() })
        EXPECT_FALSE(section->Zwinieta());
}

TEST_F(Form1QX, UstawieniaZapisIOdczyt)
{
    {
        TForm_1QX form;
        form.LoadSettings();
        form.AutoPlik = false;
        form.Akcja("aSkalujKontur")->setChecked(false);
        form.Akcja("aSnapSiatka")->setChecked(true);
        form.CBWarstwy()->setFixedWidth(180);
        form.PanelPrawy()->UstawZapamietanaSzerokosc(260);
        form.PanelPrawy()->UstawZwiniety(true);
        form.PanelPrawy()->UstawWysokoscWarstw(210);
        form.PanelPrawy()->SekcjaBiblioteki()->UstawZwinieta(true);
        form.setGeometry(30, 40, 900, 650);
        form.SaveSettings();
    }
    const TIniFile ini(plikUstawien());
    // Booleans are stored as the strings "0" and "1", window values in section TForm_1QX and
    // program values in section Taktikon.
    EXPECT_EQ(ini.ReadString("TForm_1QX", "SkalujKontur", ""), "0");
    EXPECT_EQ(ini.ReadString("TForm_1QX", "SnapDoSiatki", ""), "1");
    EXPECT_EQ(ini.ReadString("TForm_1QX", "PanelPrawyZamkn", ""), "1");
    EXPECT_EQ(ini.ReadString("Taktikon", "AutoPlik", ""), "0");
    // The "?" default tells an absent key from an empty value; the name is written empty because
    // the window was never shown, so no drawing exists.
    EXPECT_EQ(ini.ReadString("Taktikon", "OstatniPlik", "?"), "") << "no drawing was made";
    EXPECT_EQ(ini.ReadInteger("TForm_1QX", "Szer", 0), 900);
    // The default -1 proves that Stan was actually written as 0.
    EXPECT_EQ(ini.ReadInteger("TForm_1QX", "Stan", -1), 0);

    TForm_1QX form;
    form.LoadSettings();
    EXPECT_FALSE(form.AutoPlik);
    EXPECT_FALSE(form.Akcja("aSkalujKontur")->isChecked());
    EXPECT_TRUE(form.Akcja("aSnapSiatka")->isChecked());
    EXPECT_EQ(form.CBWarstwy()->width(), 180);
    EXPECT_EQ(form.size(), QSize(900, 650));
    TPanelBoczny* panel = form.PanelPrawy();
    EXPECT_TRUE(panel->Zwiniety());
    // A collapsed panel takes the fixed collapsed width, while the remembered width 260 is kept
    // for later.
    EXPECT_EQ(panel->width(), TPanelBoczny::szerokoscZwinietego);
    EXPECT_EQ(panel->WysokoscWarstw(), 210);
    EXPECT_TRUE(panel->SekcjaBiblioteki()->Zwinieta());
    EXPECT_FALSE(panel->SekcjaWarstw()->Zwinieta());
    panel->UstawZwiniety(false);
    EXPECT_EQ(panel->width(), 260) << "expanding takes the remembered width";
}

TEST_F(Form1QX, SiatkaWczytanaIZapisanaZUstawieniami)
{
    // A TDM made here is what DM() returns, and it holds the grid values the window loads and
    // saves.
    TDM dm(taktikon::test::dataDir() + u'/');
    {
        TForm_1QX form;
        form.LoadSettings();
        EXPECT_EQ(DM()->GridMajorEvery, 5);
        DM()->GridStepX = 4.5;
        form.SaveSettings();
    }
    // Zeroing before reloading proves that the 4.5 comes from the file.
    DM()->GridStepX = 0;
    TForm_1QX form;
    form.LoadSettings();
    EXPECT_DOUBLE_EQ(DM()->GridStepX, 4.5);
}

TEST_F(Form1QX, TytulNowegoRysunkuILicznik)
{
    TForm_1QX form;
    Pokaz(form);
    // The first new drawing is Nowy01, and the title is the name, two spaces, a dash, two spaces
    // and "Taktikon".
    EXPECT_EQ(form.windowTitle(), "Nowy01  -  Taktikon");
    form.UstawZmiany(true);
    // A leading asterisk marks unsaved changes.
    EXPECT_EQ(form.windowTitle(), "*Nowy01  -  Taktikon");
    // Each NewDrawing advances the counter, Nowy01 to Nowy02 to Nowy03, and the new title drops
    // the asterisk.
    form.NewDrawing();
    form.NewDrawing();
    EXPECT_EQ(form.windowTitle(), "Nowy03  -  Taktikon");
    const QDomElement root = form.KorzenDokumentu();
    EXPECT_EQ(root.tagName(), "Taktikon");
    EXPECT_EQ(root.firstChildElement().tagName(), "Guides");
    // A new drawing selects the selection tool.
    EXPECT_TRUE(form.Akcja("aWybor")->isChecked());
}

TEST_F(Form1QX, ZamkniecieZapisujeNazweNowegoRysunkuINastepnyStartGoPomija)
{
    {
        TForm_1QX form;
        Pokaz(form);
        // With no changes, close asks nothing and succeeds.
        EXPECT_TRUE(form.close());
    }
    const TIniFile ini(plikUstawien());
    // An unsaved new drawing's name is stored as the last file.
    EXPECT_EQ(ini.ReadString("Taktikon", "OstatniPlik", ""), "Nowy01");
    TForm_1QX form;
    Pokaz(form);
    // The next start does not try to open a file called Nowy01; it makes a fresh drawing, again
    // numbered 01.
    EXPECT_EQ(form.CurrentFileName(), "Nowy01");
}

TEST_F(Form1QX, StartOtwieraPierwszyIstniejacyArgument)
{
    const QString drawing = UtworzRysunek("drugi.xqx");
    // Start-up arguments are tried in order; the first names a file that does not exist.
    TForm_1QX form({ taktikon::test::dataDir() + "/brak.xqx", drawing });
    // The missing file is told about in a box, whenever the start-up timer fires.
    const taktikon::test::OdpowiedzNaKomunikat answer;
    Pokaz(form);
    EXPECT_EQ(form.CurrentFileName(), drawing);
    EXPECT_EQ(form.windowTitle(), "drugi.xqx  -  Taktikon");
    EXPECT_TRUE(answer.tekst.contains("brak.xqx: nie ma takiego pliku")) << answer.tekst.toStdString();
}

TEST_F(Form1QX, StartOtwieraOstatniPlikTylkoGdyAutoPlik)
{
    const QString drawing = UtworzRysunek("ostatni.xqx");
    // Runs twice with the same stored last file, once with AutoPlik on and once off.
    for (const bool autoPlik : { true, false }) {
        {
            // The scope ends the TIniFile before the window reads the same file.
            TIniFile ini(plikUstawien());
            ini.WriteString("Taktikon", "OstatniPlik", drawing);
            ini.WriteBool("Taktikon", "AutoPlik", autoPlik);
        }
        TForm_1QX form;
        Pokaz(form);
        // With AutoPlik off, the stored file is ignored and a new drawing Nowy01 is made.
        EXPECT_EQ(form.CurrentFileName(), autoPlik ? drawing : QString("Nowy01")) << autoPlik;
    }
}

TEST_F(Form1QX, UszkodzonyPlikZgloszonyINowyRysunek)
{
    taktikon::test::Raporty raporty;
    // The Guides element is never closed, so the XML is malformed.
    const QString broken = UtworzRysunek("zly.xqx", "<Taktikon><Guides></Taktikon>");
    TForm_1QX form;
    Pokaz(form);
    // A failed open reports U1.OP.592 and falls back to a new drawing; it is Nowy02 because
    // start-up already made Nowy01.
    EXPECT_FALSE(form.OpenDrawing(broken));
    EXPECT_EQ(raporty.kody, QStringList { "U1.OP.592" });
    EXPECT_EQ(form.CurrentFileName(), "Nowy02");
}

TEST_F(Form1QX, SkrotyTylkoGdyEdytorMaFokus)
{
    TForm_1QX form;
    Pokaz(form);
    // A text field placed inside the side panel, used as a focused widget that is not the editor.
    auto* name = new QLineEdit(form.PanelPrawy()->SekcjaWarstw()->Zawartosc());
    name->show();
    form.EditorFrame()->setFocus();
    // Focus changes arrive through events, so qWaitFor runs the event loop until the condition
    // holds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.EditorFrame()->hasFocus(); }));
    EXPECT_EQ(form.Akcja("aProstokat")->shortcut(), QKeySequence("P"));
    EXPECT_EQ(form.Akcja("aTrojkat")->shortcut(), QKeySequence("T"));
    // Only one action may own a key: T picks the triangle, so the text tool has no shortcut.
    EXPECT_TRUE(form.Akcja("aTekst")->shortcut().isEmpty()) << "T is the triangle's only";
    EXPECT_EQ(form.Akcja("aPonow")->shortcut(), QKeySequence("Shift+Ctrl+Z"));

    QTest::keyClick(form.EditorFrame(), Qt::Key_T);
    EXPECT_TRUE(form.Akcja("aTrojkat")->isChecked());
    // Choosing a tool by key also shows its name in the status bar's tool panel.
    EXPECT_EQ(form.PasekStanu()->Tekst(TPasekStanu::panelNarzedzia), "Trójkąt");

    // For both a line edit and a combo box, the single-key and editing shortcuts are cleared while
    // the modifier shortcuts stay.
    for (QWidget* other : { static_cast<QWidget*>(name), static_cast<QWidget*>(form.CBWarstwy()) }) {
        other->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
        for (const char* editing : { "aProstokat", "aTrojkat", "aWytnij", "aKopiuj", "aWklej", "aUsun", "aWybor" })
            EXPECT_TRUE(form.Akcja(editing)->shortcut().isEmpty()) << editing;
        EXPECT_EQ(form.Akcja("aNowy")->shortcut(), QKeySequence("Ctrl+N")) << "fixed ones stay";
        EXPECT_EQ(form.Akcja("aSnapLPomoc")->shortcut(), QKeySequence("Ctrl+4"));
    }
    name->setFocus();
    // Typing "Pt" into the field must fill the field and leave the triangle tool chosen, rather
    // than switch to the rectangle.
    QTest::keyClicks(name, "Pt");
    EXPECT_EQ(name->text(), "Pt") << "letters are typed, not tools chosen";
    EXPECT_TRUE(form.Akcja("aTrojkat")->isChecked());
}

TEST_F(Form1QX, PanelBocznyZwijanyIRozwijany)
{
    TForm_1QX form;
    Pokaz(form);
    TPanelBoczny* panel = form.PanelPrawy();
    // The splitter signals are emitted directly to simulate a drag: start, then a move of -40
    // pixels, so the width goes from 300 to 340.
    emit panel->Uchwyt()->rozpoczeto();
    emit panel->Uchwyt()->przesunieto(-40);
    EXPECT_EQ(panel->width(), 340) << "dragging the splitter left widens the panel";
    EXPECT_EQ(panel->ZapamietanaSzerokosc(), 340);

    // A double click on the header at y 8 collapses the panel to 20 pixels and hides the splitter.
    // The second click uses x 10 so that it lands inside the narrowed panel.
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_TRUE(panel->Zwiniety());
    EXPECT_EQ(panel->width(), 20);
    EXPECT_FALSE(panel->Uchwyt()->isVisible());
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_FALSE(panel->Zwiniety());
    EXPECT_EQ(panel->width(), 340);
    EXPECT_TRUE(panel->Uchwyt()->isVisible());
}

TEST_F(Form1QX, SekcjeKoloryNaglowkowIFokus)
{
    TForm_1QX form;
    Pokaz(form);
    TPanelBoczny* panel = form.PanelPrawy();
    // SG1 is the layer grid inside the layers window.
    QWidget* grid = form.FrmWarstwy()->SG1;
    // A section's header shows the inactive colour until something inside it has focus.
    EXPECT_EQ(panel->SekcjaWarstw()->KolorNaglowka(), TSekcjaPanelu::kolorNieaktywny);
    emit panel->SekcjaWarstw()->naglowekKlikniety();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); })) << "a caption click focuses the layer grid";
    EXPECT_EQ(panel->SekcjaWarstw()->KolorNaglowka(), TSekcjaPanelu::kolorAktywny);
    EXPECT_EQ(panel->SekcjaBiblioteki()->KolorNaglowka(), TSekcjaPanelu::kolorNieaktywny);
    // Moving focus to the editor turns the header back to the inactive colour.
    form.EditorFrame()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.EditorFrame()->hasFocus(); }));
    EXPECT_EQ(panel->SekcjaWarstw()->KolorNaglowka(), TSekcjaPanelu::kolorNieaktywny);
}

TEST_F(Form1QX, SekcjaWarstwIBibliotekaPoZwinieciu)
{
    TForm_1QX form;
    Pokaz(form);
    TPanelBoczny* panel = form.PanelPrawy();
    TSekcjaPanelu* layers = panel->SekcjaWarstw();
    TSekcjaPanelu* library = panel->SekcjaBiblioteki();
    EXPECT_EQ(layers->height(), 125);

    layers->UstawZwinieta(true);
    // Collapsed, the section shrinks to its header, but the expanded height of 125 is kept for
    // re-expanding.
    EXPECT_EQ(layers->height(), layers->WysokoscNaglowka());
    EXPECT_EQ(panel->WysokoscWarstw(), 125) << "the expanded height is kept";
    layers->UstawZwinieta(false);
    EXPECT_EQ(layers->height(), 125);
    // Lets the layout apply the new geometry before positions are read.
    QCoreApplication::processEvents();

    const int libraryTop = library->y();
    const int expandedHeight = library->height();
    library->UstawZwinieta(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(library->y(), libraryTop) << "a collapsed library stays at the top";
    EXPECT_EQ(library->height(), library->WysokoscNaglowka());
    library->UstawZwinieta(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(library->height(), expandedHeight) << "expanded, it fills the rest";
}

TEST_F(Form1QX, PasekStanuIPoleSegmentow)
{
    TForm_1QX form;
    Pokaz(form);
    TPasekStanu* bar = form.PasekStanu();
    QSpinBox* segments = bar->LiczbaSegmentow();
    // The field for circle and ellipse segments allows 3 to 48 and starts at 36.
    EXPECT_EQ(segments->minimum(), 3);
    EXPECT_EQ(segments->maximum(), 48);
    EXPECT_EQ(segments->text(), "36");
    EXPECT_EQ(segments->toolTip(), "Liczba segmentów nowego okręgu/elipsy<br>Wartość domyślna <b>36</b>");
    EXPECT_FALSE(bar->PoleSegmentow()->isVisible());
    // Only the circle and ellipse tools show the segment field.
    for (const auto& [tool, visible] : { std::pair { "aOkrag", true }, { "aWybor", false }, { "aElipsa", true },
                                         { "aProstokat", false } }) {
        form.Akcja(tool)->trigger();
        EXPECT_EQ(bar->PoleSegmentow()->isVisible(), visible) << tool;
        EXPECT_EQ(bar->Tekst(TPasekStanu::panelNarzedzia), form.Akcja(tool)->text());
    }
}

TEST_F(Form1QX, PytanieOZapisieZmian)
{
    TForm_1QX form;
    Pokaz(form);
    // Without changes, AskToSave returns true and shows no box.
    EXPECT_TRUE(form.AskToSave()) << "nothing to ask without changes";
    form.UstawZmiany(true);
    QString question;
    OdpowiedzNaPytanie(QMessageBox::Cancel, &question);
    // Cancel means do not continue, so the call returns false.
    EXPECT_FALSE(form.AskToSave());
    EXPECT_EQ(question, "Czy zapisać zmiany?");
    OdpowiedzNaPytanie(QMessageBox::Cancel);
    // Closing goes through the same question, and Cancel refuses the close.
    EXPECT_FALSE(form.close()) << "cancel keeps the window open";
    OdpowiedzNaPytanie(QMessageBox::No);
    // No means discard changes and go on.
    EXPECT_TRUE(form.AskToSave());
}

TEST_F(Form1QX, UpuszczonyOtwieraTylkoPierwszyPlik)
{
    const QString first = UtworzRysunek("pierwszy.xqx");
    const QString second = UtworzRysunek("drugi.xqx");
    TForm_1QX form;
    Pokaz(form);
    QMimeData data;
    // Three URLs, the second repeated; only the first is opened.
    data.setUrls({ QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(second) });
    Upusc(form, data);
    EXPECT_EQ(form.CurrentFileName(), first);

    form.UstawZmiany(true);
    QMimeData other;
    other.setUrls({ QUrl::fromLocalFile(second) });
    // With unsaved changes the drop first asks about saving, and Cancel stops the open.
    OdpowiedzNaPytanie(QMessageBox::Cancel);
    Upusc(form, other);
    EXPECT_EQ(form.CurrentFileName(), first) << "cancelling the question keeps the drawing";
}

TEST_F(Form1QX, AkcjeZPodpisamiIIkonami)
{
    TForm_1QX form;
    const struct {
        const char* Nazwa;
        const char* Tytul;
        bool Zaznaczalna;
    } cases[] = {
        { "aNowy", "Nowy", false },
        { "aZapiszJako", "Zapisz jako...", false },
        { "aLiniaLam", "Linia Łamana", true },
        { "aTekst", "Obiekt tekstowy", true },
        { "aSnapLPomoc", "Przyciągaj do prowadnic", true },
        { "aWlasciwosci", "Właściwości obiektu...", false },
        { "aDopasujZaz", "Dopasuj zaznaczenie", false },
    };
    for (const auto& c : cases) {
        QAction* action = form.Akcja(c.Nazwa);
        ASSERT_NE(action, nullptr) << c.Nazwa;
        EXPECT_EQ(action->text(), c.Tytul);
        EXPECT_EQ(action->isCheckable(), c.Zaznaczalna) << c.Nazwa;
        // A 16 by 16 pixmap at device pixel ratio 2.0 yields a 32 by 32 image.
        const QImage icon = action->icon().pixmap(QSize(16, 16), 2.0).toImage();
        EXPECT_EQ(icon.size(), QSize(32, 32)) << c.Nazwa << ": drawn at the screen's scale";
        // Counts pixels with alpha above 128; more than 40 shows the icon holds a drawn picture
        // rather than being empty.
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                opaque += qAlpha(icon.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 40) << c.Nazwa << ": the icon has a picture";
    }
    EXPECT_EQ(form.Akcja("aSkalujDo")->toolTip(), "Skaluj zaznaczone do wskazanego");
}
