/*
 * Drives the main window end to end. Each test starts a fresh TForm_1QX, fires its start-up timer,
 * and works it through actions, menus, keys and direct calls. Modal windows are answered by an
 * Odpowiedzi object, which polls for the active modal widget and hands each new one to the next
 * scripted answer: a password, a file path or a message box button. The tests cover new, open,
 * save and save as for plain and password-protected files, undo and redo snapshots, layer lists,
 * the recent files menu and relative paths. They also check how errors leave the name, password
 * and changes of the open drawing.
 */
#include "app/Form_1QX.h"
#include "document/HistoriaZmian.h"
#include "app/OstatniePliki.h"
#include "app/PanelMapy.h"
#include "app/PasekStanu.h"
#include "document/PlikRysunku.h"
#include "document/Rysunek.h"
#include "document/ui/Form_HasloPliku.h"
#include "editor/FrmEdytor.h"
#include "shared/IniFile.h"
#include "shared/TDM.h"

#include "support/OknoStyluTestowe.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers the modal windows that open while it lives, in order: each answer
// is given the window and closes it.
class Odpowiedzi {
public:
    using TOdpowiedz = std::function<void(QWidget*)>;

    // The 5 ms polling timer keeps firing inside the event loop a modal window runs within the
    // triggering call. That is how answers are given while that call is blocked.
    explicit Odpowiedzi(QList<TOdpowiedz> answers)
        : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // last_ skips the window just answered while it is still closing, so one window never
            // uses up two answers. QPointer turns null once that window is deleted.
            if (!modal || modal == last_ || answers_.isEmpty())
                return;
            last_ = modal;
            answers_.takeFirst()(modal);
        });
        timer_.start(5);
    }
    // Left-over answers mean an expected window never opened. The check runs at scope end, which
    // is why each Odpowiedzi sits in its own block around the triggering call.
    ~Odpowiedzi() { EXPECT_TRUE(answers_.isEmpty()) << answers_.size() << " windows never opened"; }

private:
    QList<TOdpowiedz> answers_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

// An empty password cancels the window through reject; otherwise the text is typed and OK clicked.
// The ASSERT only returns from the lambda, so a wrong window type fails the test without answering
// it.
Odpowiedzi::TOdpowiedz haslo(const QString& password)
{
    return [password](QWidget* modal) {
        auto* form = qobject_cast<TForm_HasloPliku*>(modal);
        ASSERT_NE(form, nullptr) << modal->metaObject()->className();
        if (password.isEmpty()) {
            form->reject();
            return;
        }
        form->PoleHasla()->setText(password);
        form->PrzyciskOK()->click();
    };
}

// Stores the name the dialog proposes before anything is selected, then cancels on an empty path
// or selects the path and accepts.
Odpowiedzi::TOdpowiedz plik(const QString& path, QString* proposed = nullptr)
{
    return [path, proposed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        if (proposed)
            *proposed = dialog->selectedFiles().value(0);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // QFileDialog overrides accept as a protected member, so it is called by name through the
        // meta-object system.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// Records the box text if asked and clicks the given standard button, Ok unless another is named.
Odpowiedzi::TOdpowiedz komunikat(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    return [text, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        if (text)
            *text = box->text();
        box->button(button)->click();
    };
}

// Clicks the message box button with the given text.
Odpowiedzi::TOdpowiedz przycisk(const QString& label, QString* text = nullptr)
{
    // Matches by visible text, for custom buttons such as Anuluj, Nadpisz or Zapisz jako... that
    // have no standard button to look up.
    return [label, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        if (text)
            *text = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == label) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << label.toStdString();
    };
}

// The name of the last Layer but one, the same element ZmienWarstwe renames; in a new drawing it
// is Warstwa 1.
QString nazwaWarstwy(const QDomDocument& document)
{
    return document.documentElement().lastChildElement("Layer").previousSiblingElement("Layer").attribute("Name");
}

class PlikiRysunku : public ::testing::Test {
protected:
    // The start-up timer is fired by hand unless the processed events already fired it, and it
    // must then be inactive, so none of its work lands inside a test's own steps.
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        form = std::make_unique<TForm_1QX>();
        form->show();
        QCoreApplication::processEvents();
        // Unless the events above let it fire on its own already.
        taktikon::test::OdpalTimer(*form, "TimerStart");
        ASSERT_FALSE(form->findChild<QTimer*>("TimerStart")->isActive());
    }
    void TearDown() override { form.reset(); }

    // A drawing with one change: the name of its layer "Warstwa 1".
    void ZmienWarstwe(const QString& name)
    {
        form->KorzenDokumentu().lastChildElement("Layer").previousSiblingElement("Layer").setAttribute("Name", name);
        form->MarkModified();
    }

    // Members are destroyed in reverse order: form first, then oknoWlasciwosci, raporty and the
    // temporary folder.
    QTemporaryDir dir;
    taktikon::test::Raporty raporty;
    // Declared before the window, so it outlives it.
    taktikon::test::OknoStyluTestowe oknoWlasciwosci;
    std::unique_ptr<TForm_1QX> form;
};

} // namespace

// Each new drawing takes the next number after the Nowy01 the window opened with. Each starts with
// one history snapshot on disk, no undo or redo, and the layers Tabelka and Warstwa 1, with the
// second current.
TEST_F(PlikiRysunku, NowyRysunekMaWarstwyINumerowaneNazwy)
{
    for (const char* expected : { "Nowy02", "Nowy03", "Nowy04" }) {
        form->Akcja("aNowy")->trigger();
        EXPECT_EQ(form->CurrentFileName(), expected);
    }
    // The title is the file name, two spaces, a dash, two spaces and the program name.
    EXPECT_EQ(form->windowTitle(), "Nowy04  -  Taktikon");
    EXPECT_EQ(form->Historia().Pozycja(), 1);
    EXPECT_EQ(form->Historia().Szczyt(), 1);
    EXPECT_FALSE(form->Akcja("aCofnij")->isEnabled());
    EXPECT_FALSE(form->Akcja("aPonow")->isEnabled());
    EXPECT_TRUE(QFile::exists(form->Historia().PlikMigawki(1)));
    ASSERT_EQ(form->CBWarstwy()->count(), 2);
    EXPECT_EQ(form->CBWarstwy()->itemText(0), "Tabelka");
    EXPECT_EQ(form->CBWarstwy()->itemText(1), "Warstwa 1");
    EXPECT_EQ(form->CBWarstwy()->currentIndex(), 1);
    EXPECT_EQ(form->KorzenDokumentu().attribute("ALayer"), "Layer1");
}

// The name mixes accented Latin, a long dash and Japanese, so the protected save and reopen must
// keep non-ASCII text intact.
TEST_F(PlikiRysunku, ZapisJakoZqxIPonowneOtwarcieWielkimiLiterami)
{
    const QString name = "Žluťoučký kůň — 東京";
    ZmienWarstwe(name);
    const QString path = dir.path() + "/RYSUNEK.ZQX";
    QString proposed;
    {
        // The dialog proposes Nowy01.xqx. The answer picks an upper-case .ZQX name, which still
        // brings up the password window, and the spaces around the password are dropped, as
        // HasloDokumentu shows.
        Odpowiedzi answers({ plik(path, &proposed), haslo("  tajne  ") });
        form->Akcja("aZapisz")->trigger();
    }
    EXPECT_TRUE(proposed.endsWith("/Nowy01.xqx")) << proposed.toStdString();
    EXPECT_EQ(form->CurrentFileName(), path);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->HasloDokumentu(), "tajne");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Taktikon is the root tag of the plain XML seen in the component files below, so finding it
    // would mean the content was stored as plain text.
    EXPECT_FALSE(saved.contains("Taktikon"));

    // Saved again with the password it has, without asking: the same bytes.
    ZmienWarstwe(name);
    form->Akcja("aZapisz")->trigger();
    file.seek(0);
    EXPECT_EQ(file.readAll(), saved);

    // A new drawing first, so the open must really replace the content. No save question comes, as
    // the drawing was just saved.
    form->Akcja("aNowy")->trigger();
    {
        Odpowiedzi answers({ haslo("tajne") });
        ASSERT_TRUE(form->OpenDrawing(path));
    }
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), name);
    EXPECT_EQ(form->windowTitle(), "RYSUNEK.ZQX  -  Taktikon");
    EXPECT_TRUE(raporty.kody.isEmpty());
}

// The file is written straight through PlikRysunku with password dobre, while the open drawing has
// an unsaved change.
TEST_F(PlikiRysunku, ZleHasloZostawiaRysunek)
{
    const QString path = dir.path() + "/r.zqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, Rysunek::Nowy(), "dobre"));
    ZmienWarstwe("moja");
    const QString before = form->CurrentFileName();
    QString message;
    {
        Odpowiedzi answers({ haslo("złe"), komunikat(&message) });
        EXPECT_FALSE(form->OpenDrawing(path));
    }
    // A wrong password only shows the message. The open drawing keeps its change, name and
    // modified flag, and no error report is raised.
    EXPECT_EQ(message, "Błędne hasło lub uszkodzony plik.");
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), "moja");
    EXPECT_EQ(form->CurrentFileName(), before);
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(raporty.kody.isEmpty());

    // Cancelling the password window changes nothing at all.
    {
        // An empty answer cancels the password window. No message box follows, and the drawing
        // still has no password.
        Odpowiedzi answers({ haslo({}) });
        EXPECT_FALSE(form->OpenDrawing(path));
    }
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), "moja");
    EXPECT_TRUE(form->HasloDokumentu().isEmpty());
}

TEST_F(PlikiRysunku, NieudanyZapisZachowujeNazweIZmiany)
{
    const QString folder = dir.path() + "/folder";
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/r.xqx";
    ASSERT_TRUE(form->SaveDrawing(path));
    ZmienWarstwe("po zapisie");
    // The folder is replaced by a file: no one, root included, can write there.
    ASSERT_TRUE(QDir().rename(folder, dir.path() + "/odlozony"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The failed save reports U1.SD.1 once but keeps the path, the modified flag and the star in
    // the title, so the change can still be saved elsewhere.
    EXPECT_FALSE(form->SaveDrawing(path));
    EXPECT_EQ(raporty.kody, QStringList{ "U1.SD.1" });
    EXPECT_EQ(form->CurrentFileName(), path);
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(form->windowTitle().startsWith('*'));
}

// Each aNowy asks whether to save the changed drawing. Answering Yes and then not completing the
// save must leave the drawing and its name as they were.
TEST_F(PlikiRysunku, NiezapisaneZmianyNieGinaGdyZapisNieDoszedlDoSkutku)
{
    ZmienWarstwe("ważne");
    // Yes, then the Save As dialog is cancelled: the caller must stop.
    {
        Odpowiedzi answers({ komunikat(nullptr, QMessageBox::Yes), plik({}) });
        form->Akcja("aNowy")->trigger();
    }
    EXPECT_EQ(form->CurrentFileName(), "Nowy01");
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), "ważne");

    // A .zqx name whose password window is cancelled writes nothing.
    const QString path = dir.path() + "/r.zqx";
    {
        // Yes, a .zqx path, then a cancelled password window: the file must not be created.
        Odpowiedzi answers({ komunikat(nullptr, QMessageBox::Yes), plik(path), haslo({}) });
        form->Akcja("aNowy")->trigger();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(form->CurrentFileName(), "Nowy01");
    EXPECT_TRUE(form->Modified());

    {
        // No discards the change, so the new drawing takes the next number, Nowy02.
        Odpowiedzi answers({ komunikat(nullptr, QMessageBox::No) });
        form->Akcja("aNowy")->trigger();
    }
    EXPECT_EQ(form->CurrentFileName(), "Nowy02");
}

// Three renames after the first snapshot put the history at position 4. RefreshNow updates the
// action states at once instead of waiting for the refresh timer.
TEST_F(PlikiRysunku, CofnijIPonowPrzezAkcje)
{
    for (const char* name : { "a", "b", "c" })
        ZmienWarstwe(name);
    EXPECT_EQ(form->Historia().Pozycja(), 4);
    form->RefreshNow(true);
    EXPECT_TRUE(form->Akcja("aCofnij")->isEnabled());
    EXPECT_FALSE(form->Akcja("aPonow")->isEnabled());

    ASSERT_TRUE(form->SaveDrawing(dir.path() + "/r.xqx"));
    // Two undos go back from c to a, and the undo marks the drawing modified even right after a
    // save.
    form->Akcja("aCofnij")->trigger();
    form->Akcja("aCofnij")->trigger();
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), "a");
    EXPECT_TRUE(form->Modified()) << "undo marks the drawing modified";
    EXPECT_TRUE(form->Akcja("aPonow")->isEnabled());
    EXPECT_EQ(form->CBWarstwy()->itemText(1), "a");

    // A new change after undo drops the redo entries: position and top both become 3, and redo
    // turns off.
    ZmienWarstwe("d");
    EXPECT_EQ(form->Historia().Pozycja(), 3);
    EXPECT_EQ(form->Historia().Szczyt(), 3);
    form->RefreshNow(true);
    EXPECT_FALSE(form->Akcja("aPonow")->isEnabled());
}

// Undo and redo replace the document but must keep the editor's zoom and scroll. Two zoom-in
// actions set a view that differs from the start.
TEST_F(PlikiRysunku, CofniecieZachowujeWidok)
{
    auto* edytor = qobject_cast<TFrmEdytor*>(form->EditorFrame());
    ASSERT_NE(edytor, nullptr);
    ZmienWarstwe("a");
    form->Akcja("aPowieksz")->trigger();
    form->Akcja("aPowieksz")->trigger();
    const float skala = edytor->Widok().Skala();
    const QPoint przesuniecie = edytor->Widok().Przesuniecie();
    ASSERT_NE(skala, 0.2f) << "the zoom actions must change the view for this test to mean anything";

    form->RefreshNow(true);
    form->Akcja("aCofnij")->trigger();
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), "Warstwa 1");
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), skala);
    EXPECT_EQ(edytor->Widok().Przesuniecie(), przesuniecie);
    form->RefreshNow(true);
    form->Akcja("aPonow")->trigger();
    EXPECT_EQ(nazwaWarstwy(form->Dokument()), "a");
    EXPECT_FLOAT_EQ(edytor->Widok().Skala(), skala);
}

// After one change the second snapshot file exists in the window's history folder. Closing the
// window deletes that folder and leaves the shared UndoRedo folder empty.
TEST_F(PlikiRysunku, ZamkniecieOknaOproznaFolderUndo)
{
    ZmienWarstwe("x");
    const QString folder = form->Historia().Folder();
    EXPECT_TRUE(QFile::exists(folder + "0000000002.xml"));
    form.reset();
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_TRUE(QDir(taktikon::test::dataDir() + "/UndoRedo")
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// 40 names must give 40 entries in both move-to-layer menus and in the combo box.
TEST_F(PlikiRysunku, ListyWarstwDowolnejDlugosci)
{
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QString("W%1").arg(i);
    form->FillLayerLists(names, form->KorzenDokumentu().lastChildElement("Layer"), 0);
    form->SetLayerItemStates(QList<int>(40, 0));
    for (QMenu* menu : { form->MenuPrzeniesNaWarstwe(), form->PopupPrzeniesNaWarstwe() }) {
        ASSERT_EQ(menu->actions().size(), 40);
        EXPECT_EQ(menu->actions()[39]->text(), "W39");
    }
    EXPECT_EQ(form->CBWarstwy()->count(), 40);

    // Hidden (1), blocked (2), both (3): marked and disabled.
    form->FillLayerLists({ "a", "b", "c", "d" }, form->KorzenDokumentu().lastChildElement("Layer"), 0);
    // Only state 0 stays enabled and without an icon. State 3 shows the same icon as state 2,
    // while state 1 has a different one.
    form->SetLayerItemStates({ 0, 1, 2, 3 });
    for (QMenu* menu : { form->MenuPrzeniesNaWarstwe(), form->PopupPrzeniesNaWarstwe() }) {
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 4);
        EXPECT_TRUE(items[0]->isEnabled());
        EXPECT_TRUE(items[0]->icon().isNull());
        for (int row = 1; row < 4; ++row) {
            EXPECT_FALSE(items[row]->isEnabled()) << row;
            EXPECT_FALSE(items[row]->icon().isNull()) << row;
        }
        EXPECT_EQ(items[2]->icon().pixmap(16).toImage(), items[3]->icon().pixmap(16).toImage());
        EXPECT_NE(items[1]->icon().pixmap(16).toImage(), items[2]->icon().pixmap(16).toImage());
    }
    // Filling with current index 0 must set ALayer in the document to Layer0.
    EXPECT_EQ(form->KorzenDokumentu().attribute("ALayer"), "Layer0");
}

// With focus in the layer combo box the editing actions and the single-key shortcut P are off,
// while undo stays on. Focus back in the editor turns them on again.
TEST_F(PlikiRysunku, AkcjeEdycjiWylaczoneGdyFokusGdzieIndziej)
{
    form->UstawOknaStylu(&oknoWlasciwosci, nullptr);
    ZmienWarstwe("x");
    form->CBWarstwy()->setFocus();
    form->RefreshNow(true);
    for (const char* name : { "aZaznWszystko", "aWlasciwosci", "aUsun", "aWklej" })
        EXPECT_FALSE(form->Akcja(name)->isEnabled()) << name;
    EXPECT_TRUE(form->Akcja("aProstokat")->shortcut().isEmpty());
    EXPECT_TRUE(form->Akcja("aCofnij")->isEnabled());

    form->EditorFrame()->setFocus();
    form->RefreshNow(true);
    for (const char* name : { "aZaznWszystko", "aWlasciwosci" })
        EXPECT_TRUE(form->Akcja(name)->isEnabled()) << name;
    EXPECT_EQ(form->Akcja("aProstokat")->shortcut(), QKeySequence("P"));
}

// A page address in the settings replaces the program page after LoadSettings, and the action text
// shows its host before the label. The producer page, absent from the settings, keeps its built-in
// value.
TEST_F(PlikiRysunku, AdresyStronZUstawien)
{
    form->Ustawienia().WriteString("Taktikon", "StronaProgramu", "https://przyklad.example/taktikon");
    form->LoadSettings();
    EXPECT_EQ(form->StronaProgramu(), "https://przyklad.example/taktikon");
    EXPECT_EQ(form->Akcja("aTaktikon")->text(), "przyklad.example :: Strona programu");
    EXPECT_EQ(form->StronaProducenta(), "https://www.kelmar.pl/");
}

// Adding the map is one snapshot, position 2. A slider sweep from 255 to 100 is one more, taken
// when the timer fires.
TEST_F(PlikiRysunku, MapaTlaWHistoriiZmian)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString picture = dir.path() + "/mapa.png";
    ASSERT_TRUE(image.save(picture));
    TPanelMapy* panel = form->PanelMapy();
    panel->WybierzObraz = [&] { return picture; };
    panel->btnMapaDodaj->click();
    ASSERT_FALSE(panel->Mapa().isNull());
    EXPECT_EQ(form->Historia().Pozycja(), 2);
    EXPECT_TRUE(panel->AdvTrackBar1->isEnabled());

    // Dragging the bar: one snapshot for the whole sweep.
    for (int position = 255; position >= 100; --position)
        panel->AdvTrackBar1->setValue(position);
    EXPECT_TRUE(taktikon::test::OdpalTimer(*panel, "TimerUstawParamMapy"));
    EXPECT_EQ(form->Historia().Pozycja(), 3);
    EXPECT_EQ(panel->Mapa().attribute("Opacity"), "100");

    // The action refresh timer may not have fired yet on a busy machine.
    form->RefreshNow(true);
    // Undo restores the old opacity in the controls. The second undo removes the map and greys its
    // controls.
    form->Akcja("aCofnij")->trigger();
    EXPECT_EQ(panel->AdvTrackBar1->value(), 255);
    EXPECT_EQ(panel->Label01->text(), "255");
    EXPECT_EQ(form->Historia().Pozycja(), 2) << "restoring takes no snapshot";
    form->RefreshNow(true);
    form->Akcja("aCofnij")->trigger();
    EXPECT_TRUE(panel->Mapa().isNull());
    EXPECT_FALSE(panel->AdvTrackBar1->isEnabled());
    EXPECT_FALSE(panel->btnMapaUsun->isEnabled());
    taktikon::test::OdpalTimer(*panel, "TimerUstawParamMapy"); // a change waiting to be recorded, if any
    EXPECT_EQ(form->Historia().Pozycja(), 1);
}

// The first save, with the file unchanged on disk since it was opened, asks nothing.
TEST_F(PlikiRysunku, PlikZmienionyNaDyskuPytaPrzedNadpisaniem)
{
    const QString path = dir.path() + "/r.xqx";
    const QString other = dir.path() + "/inny.xqx";
    ASSERT_TRUE(form->SaveDrawing(path));
    ASSERT_TRUE(form->OpenDrawing(path));
    // Saved unchanged on disk: no question.
    ZmienWarstwe("pierwsza");
    form->Akcja("aZapisz")->trigger();
    EXPECT_FALSE(form->Modified());

    // Another program saves the file.
    QFile::remove(path);
    // The file is replaced by a new drawing from outside the window, which the next save must
    // notice.
    ASSERT_TRUE(PlikRysunku::Zapisz(path, Rysunek::Nowy(), {}));
    const QByteArray theirs = Rysunek::DoTekstu(Rysunek::Nowy());
    ZmienWarstwe("moja");
    QString question;
    {
        // Anuluj leaves the file on disk as the other program wrote it and keeps the drawing
        // modified; the question names the path.
        Odpowiedzi answers({ przycisk("Anuluj", &question) });
        form->Akcja("aZapisz")->trigger();
    }
    EXPECT_TRUE(question.contains(path)) << question.toStdString();
    EXPECT_TRUE(form->Modified());
    QDomDocument onDisk;
    ASSERT_EQ(PlikRysunku::Wczytaj(path, {}, onDisk), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(Rysunek::DoTekstu(onDisk), theirs);

    {
        // Zapisz jako... leads to a file dialog. The drawing moves to the other name, and the
        // first file stays untouched.
        Odpowiedzi answers({ przycisk("Zapisz jako..."), plik(other) });
        form->Akcja("aZapisz")->trigger();
    }
    EXPECT_EQ(form->CurrentFileName(), other);
    EXPECT_FALSE(form->Modified());
    ASSERT_EQ(PlikRysunku::Wczytaj(path, {}, onDisk), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(Rysunek::DoTekstu(onDisk), theirs);

    // The other file changes too; this time the user overwrites it.
    QFile::remove(other);
    ASSERT_TRUE(PlikRysunku::Zapisz(other, Rysunek::Nowy(), {}));
    ZmienWarstwe("nadpisana");
    {
        // Nadpisz writes the drawing over the changed file with no further question.
        Odpowiedzi answers({ przycisk("Nadpisz") });
        form->Akcja("aZapisz")->trigger();
    }
    EXPECT_FALSE(form->Modified());
    ASSERT_EQ(PlikRysunku::Wczytaj(other, {}, onDisk), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(nazwaWarstwy(onDisk), "nadpisana");
    EXPECT_TRUE(raporty.kody.isEmpty());
}

// A drop of two component files must add exactly one snapshot. Each file is a minimal document
// with one closed Lines shape.
TEST_F(PlikiRysunku, JednaAkcjaEdytoraToJednaMigawka)
{
    auto* edytor = qobject_cast<TFrmEdytor*>(form->EditorFrame());
    ASSERT_NE(edytor, nullptr);
    const auto komponent = [this](const QString& name, const QByteArray& points) {
        const QString path = dir.path() + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Taktikon><Lines Id=\"x\" Points=\"" + points + "\" Closed=\"1\"/></Taktikon>");
        return path;
    };
    const QStringList pliki { komponent("a.xqxc", "0;0,100;0,100;40"), komponent("b.xqxc", "0;0,60;60,0;60") };
    const int przed = form->Historia().Pozycja();

    // Two components in one drop are one change.
    edytor->UpuscKomponenty(pliki, QPoint(200, 200));
    ASSERT_EQ(edytor->LiczbaZaznaczonych(), 2);
    EXPECT_EQ(form->Historia().Pozycja(), przed + 1);

    // Undo restores without a snapshot of its own.
    form->RefreshNow(true);
    form->Akcja("aCofnij")->trigger();
    EXPECT_EQ(form->Historia().Pozycja(), przed);
    EXPECT_EQ(form->Historia().Szczyt(), przed + 1);

    // A refused drop (the layer hidden) changes nothing and records nothing.
    TFrmEdytor::UstawPokazKomunikat([](QWidget*, const QString&) {});
    // A hidden current layer makes the editor refuse the drop.
    edytor->AktualnaWarstwa().toElement().setAttribute("Visible", "0");
    edytor->UpuscKomponenty(pliki, QPoint(200, 200));
    TFrmEdytor::UstawPokazKomunikat(nullptr);
    EXPECT_EQ(form->Historia().Pozycja(), przed);
    EXPECT_EQ(form->Historia().Szczyt(), przed + 1);
}

namespace {

// Returns the whole file, or an empty array when it cannot be opened.
QByteArray zawartosc(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Switches the working folder for its lifetime.
class FolderRoboczy {
public:
    // The previous working folder is restored in the destructor. Copying is deleted, so only one
    // object restores it.
    explicit FolderRoboczy(const QString& folder)
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~FolderRoboczy() { QDir::setCurrent(previous_); }
    FolderRoboczy(const FolderRoboczy&) = delete;
    FolderRoboczy& operator=(const FolderRoboczy&) = delete;

private:
    QString previous_;
};

} // namespace

// A wrong or cancelled password for another file must keep the open drawing's name and password,
// so Ctrl+S then saves a with abc without asking.
TEST_F(PlikiRysunku, ZleHasloInnegoPlikuNieZmieniaHaslaOtwartego)
{
    const QString a = dir.path() + "/a.zqx";
    const QString b = dir.path() + "/b.zqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(a, Rysunek::Nowy(), "abc"));
    ASSERT_TRUE(PlikRysunku::Zapisz(b, Rysunek::Nowy(), "xyz"));
    {
        Odpowiedzi answers({ haslo("abc") });
        ASSERT_TRUE(form->OpenDrawing(a));
    }
    ZmienWarstwe("zmiana w a");

    // A wrong password for b, then Ctrl+S.
    {
        Odpowiedzi answers({ haslo("złe"), komunikat(nullptr) });
        EXPECT_FALSE(form->OpenDrawing(b));
    }
    EXPECT_EQ(form->CurrentFileName(), a);
    EXPECT_EQ(form->HasloDokumentu(), "abc");
    EXPECT_TRUE(form->Modified());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->EditorFrame()->setFocus();
    // The window is activated and the editor focused first, so the key press reaches the save
    // shortcut.
    QTest::keyClick(form->EditorFrame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form->Modified()) << "Ctrl+S saved without asking";

    // Saving the same document with abc elsewhere gives the expected bytes; a must match them
    // exactly and reopen with abc.
    const QString expected = dir.path() + "/oczekiwany.zqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(expected, form->Dokument(), "abc"));
    EXPECT_EQ(zawartosc(a), zawartosc(expected));
    QDomDocument reopened;
    ASSERT_EQ(PlikRysunku::Wczytaj(a, "abc", reopened), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(nazwaWarstwy(reopened), "zmiana w a");

    // A cancelled password window for b leaves a's password too.
    {
        Odpowiedzi answers({ haslo({}) });
        EXPECT_FALSE(form->OpenDrawing(b));
    }
    EXPECT_EQ(form->CurrentFileName(), a);
    EXPECT_EQ(form->HasloDokumentu(), "abc");
    EXPECT_TRUE(raporty.kody.isEmpty());
}

// Save as to a .zqx name with the password window cancelled writes nothing and keeps the open file
// and its password.
TEST_F(PlikiRysunku, ZapisJakoBezHaslaZostawiaHasloOtwartego)
{
    const QString a = dir.path() + "/a.zqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(a, Rysunek::Nowy(), "abc"));
    {
        Odpowiedzi answers({ haslo("abc") });
        ASSERT_TRUE(form->OpenDrawing(a));
    }
    {
        Odpowiedzi answers({ plik(dir.path() + "/nowy.zqx"), haslo({}) });
        form->Akcja("aZapiszJako")->trigger();
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/nowy.zqx"));
    EXPECT_EQ(form->CurrentFileName(), a);
    EXPECT_EQ(form->HasloDokumentu(), "abc");
}

// Relative names given to open and save are resolved against the working folder of the moment and
// stored as full paths. The last file goes into the settings in full form too.
TEST_F(PlikiRysunku, WzglednaNazwaStajeSiePelnaSciezka)
{
    const QString full = dir.path() + "/rys.xqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(full, Rysunek::Nowy(), QString()));
    {
        FolderRoboczy here(dir.path());
        ASSERT_TRUE(form->OpenDrawing("rys.xqx"));
        EXPECT_EQ(form->CurrentFileName(), full);
        ASSERT_TRUE(form->SaveDrawing("kopia.xqx"));
        EXPECT_EQ(form->CurrentFileName(), dir.path() + "/kopia.xqx");
    }
    form->SaveSettings();
    EXPECT_EQ(form->Ustawienia().ReadString("Taktikon", "OstatniPlik", ""), dir.path() + "/kopia.xqx");

    // Started from the drawing's folder with its bare name.
    form.reset();
    {
        FolderRoboczy here(dir.path());
        // The window is built and its start timer fired inside the folder scope, so the bare
        // command-line name resolves there.
        form = std::make_unique<TForm_1QX>(QStringList { "rys.xqx" });
        form->show();
        // The start-up timer opens it.
        taktikon::test::OdpalTimer(*form, "TimerStart");
    }
    EXPECT_EQ(form->CurrentFileName(), full);
}

TEST_F(PlikiRysunku, PozycjaMyszyZnikaPoOtwarciuINowym)
{
    const QString path = dir.path() + "/r.xqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(path, Rysunek::Nowy(), QString()));
    for (const auto& replace : std::vector<std::function<void()>> {
             [&] { ASSERT_TRUE(form->OpenDrawing(path)); },
             [&] { form->NewDrawing(); },
         }) {
        // Both opening a file and starting a new drawing must clear the mouse position the
        // editor's notification left in the status bar.
        form->OnEditorNotify("StatusBarMousePos", "12,00 ; 34,00", QDomNode());
        ASSERT_EQ(form->PasekStanu()->Tekst(TPasekStanu::panelPozycji), "12,00 ; 34,00");
        replace();
        EXPECT_EQ(form->PasekStanu()->Tekst(TPasekStanu::panelPozycji), "");
    }
}

// Removing guides from a drawing that has none must not mark it modified or add a snapshot, so the
// title keeps no star.
TEST_F(PlikiRysunku, UsuniecieLiniiPomocniczychBezLiniiNicNieZmienia)
{
    form->RefreshNow(true);
    form->Akcja("aUsunLP")->trigger();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->Historia().Pozycja(), 1);
    EXPECT_EQ(form->windowTitle(), "Nowy01  -  Taktikon");
}

// The item is on only while there is a guide for it to remove.
TEST_F(PlikiRysunku, UsuniecieLiniiPomocniczychWlaczoneTylkoZLiniami)
{
    form->RefreshNow(true);
    EXPECT_FALSE(form->Akcja("aUsunLP")->isEnabled());
    // A guide added straight into Guides turns the action on at the next refresh. Triggering it
    // empties Guides and marks the drawing modified.
    QDomElement guides = form->Dokument().documentElement().firstChildElement(Schemat::Guides);
    ASSERT_FALSE(guides.isNull());
    QDomElement guide = form->Dokument().createElement(Schemat::Guide);
    guide.setAttribute("Pos", "10;10");
    guide.setAttribute("Angle", "0.00");
    guides.appendChild(guide);
    form->RefreshNow(true);
    EXPECT_TRUE(form->Akcja("aUsunLP")->isEnabled());
    form->Akcja("aUsunLP")->trigger();
    EXPECT_TRUE(guides.firstChildElement(Schemat::Guide).isNull());
    EXPECT_TRUE(form->Modified());
    form->RefreshNow(true);
    EXPECT_FALSE(form->Akcja("aUsunLP")->isEnabled());
}

// Ten files are opened, then the sixth again. The list holds eight, newest first, so r5 moves to
// the top and r1 and r0 drop off.
TEST_F(PlikiRysunku, OstatnioOtwierane)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        // The names contain &, which the menu text must double so it is not taken as an
        // accelerator mark.
        paths << dir.path() + QString("/r%1 & co.xqx").arg(i);
        ASSERT_TRUE(PlikRysunku::Zapisz(paths.last(), Rysunek::Nowy(), QString()));
    }
    for (const QString& path : paths)
        ASSERT_TRUE(form->OpenDrawing(path));
    ASSERT_TRUE(form->OpenDrawing(paths[5])); // again: moves to the top
    const QStringList expected { paths[5], paths[9], paths[8], paths[7], paths[6], paths[4], paths[3], paths[2] };
    EXPECT_EQ(form->Ostatnie().Lista(), expected);

    // A saved drawing joins too; a missing one is greyed.
    ASSERT_TRUE(form->SaveDrawing(dir.path() + "/zapisany.xqx"));
    ASSERT_TRUE(QFile::remove(paths[9]));
    QMenu* menu = form->MenuOstatnich();
    // Emitting aboutToShow refreshes the entries as opening the menu would, so the removed r9, now
    // third, shows disabled.
    emit menu->aboutToShow();
    QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), "&1 " + dir.path() + "/zapisany.xqx");
    EXPECT_EQ(items[2]->text(), "&3 " + QString(paths[9]).replace("&", "&&"));
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_TRUE(menu->isEnabled());

    // Kept in the settings file for the next start.
    form.reset();
    // A new window reads the list back from the settings, with r5 second behind the saved file.
    form = std::make_unique<TForm_1QX>();
    ASSERT_EQ(form->Ostatnie().Lista().size(), 8);
    EXPECT_EQ(form->Ostatnie().Lista().value(1), paths[5]);

    // Choosing an entry goes through the save question and reopens it.
    form->show();
    taktikon::test::OdpalTimer(*form, "TimerStart");
    ZmienWarstwe("niezapisana");
    {
        Odpowiedzi answers({ komunikat(nullptr, QMessageBox::No) });
        // Choosing the second entry first asks about the unsaved change. No discards it, and r5
        // opens and returns to the top.
        form->MenuOstatnich()->actions()[1]->trigger();
    }
    EXPECT_EQ(form->CurrentFileName(), paths[5]);
    EXPECT_EQ(form->Ostatnie().Lista().value(0), paths[5]);
}

// With no recent files the submenu is disabled. In the File menu it sits right after aOtworz, and
// aZakoncz stays last.
TEST_F(PlikiRysunku, OstatnioOtwieraneWMenuPlikIPustaListaWylaczona)
{
    QMenu* menu = form->MenuOstatnich();
    EXPECT_EQ(menu->title(), "Ostatnio otwierane");
    EXPECT_FALSE(menu->isEnabled()) << "an empty submenu would offer nothing";
    const QList<QAction*> file = form->menuBar()->actions().value(0)->menu()->actions();
    ASSERT_GE(file.size(), 3);
    EXPECT_EQ(file[1], form->Akcja("aOtworz"));
    EXPECT_EQ(file[2], menu->menuAction());
    EXPECT_EQ(file.last(), form->Akcja("aZakoncz"));
}
