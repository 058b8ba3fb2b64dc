/*
 * Checks crash recovery at start-up and the handling of files given on the command line.
 * KopiaZabitaWTrakcie runs edits in a copy of the program that dies mid-work and returns that
 * copy's undo folder; a later TForm_1QX then offers what it finds through a recovery-window
 * callback. OknoTestowe replaces that window for the length of a test, recording each offer and
 * answering with scripted decisions. The fixture captures TDM warnings into kody and komunikaty
 * and wipes the UndoRedo folder afterwards, so one test's leftovers are never offered in the next.
 * The last two tests exercise PlikiPominiete, KomunikatPominietych and the TForm_Odzyskiwanie
 * dialog directly.
 */
#include "app/Form_1QX.h"
#include "app/Form_Odzyskiwanie.h"
#include "app/PlikiPominiete.h"
#include "document/HistoriaZmian.h"
#include "document/OpisSesji.h"
#include "document/PlikRysunku.h"
#include "document/Rysunek.h"
#include "document/ui/Form_HasloPliku.h"
#include "shared/TDM.h"

#include "support/OdpowiedzNaKomunikat.h"
#include "support/Potomek.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// This is the folder TearDown removes recursively after each fixture test.
QString folderUndo()
{
    return taktikon::test::dataDir() + "/UndoRedo/";
}

QString nazwaWarstwy(const QDomDocument& document)
{
    // Reads the name of the layer just before the last Layer element. ZmienWarstwe writes the same
    // element, so the two stay in step; with fewer than two layers the element is null and the
    // name is empty.
    return document.documentElement().lastChildElement("Layer").previousSiblingElement("Layer").attribute("Name");
}

void ZmienWarstwe(TForm_1QX& form, const QString& name)
{
    form.KorzenDokumentu().lastChildElement("Layer").previousSiblingElement("Layer").setAttribute("Name", name);
    // Marking the drawing as modified is what records a snapshot. Here two changes after opening
    // leave 0000000003.xml, and one leaves 0000000002.xml.
    form.MarkModified();
}

// Types password into the password window that opens while it lives.
class PodajHaslo {
public:
    explicit PodajHaslo(const QString& password)
    {
        // Polls for the active modal widget every millisecond; asked_ ensures only the first
        // password window is answered. The lambda captures this, so the object must stay where it
        // was built until it goes out of scope.
        QObject::connect(&timer_, &QTimer::timeout, [this, password] {
            auto* form = qobject_cast<TForm_HasloPliku*>(QApplication::activeModalWidget());
            if (!form || asked_)
                return;
            asked_ = true;
            form->PoleHasla()->setText(password);
            form->PrzyciskOK()->click();
        });
        timer_.start(1);
    }
    bool Zapytano() const { return asked_; }

private:
    QTimer timer_;
    bool asked_ = false;
};

// A copy of the program: a real main window, the edits, then SIGKILL sent
// to itself in the middle of its work. Returns that copy's undo folder.
QString KopiaZabitaWTrakcie(const std::function<void(TForm_1QX&)>& edits)
{
    // The lambda builds the window inside the copy and hands its undo folder, as UTF-8, to
    // zglosIZgin.
    return QString::fromUtf8(taktikon::test::RaportZabitejKopii([&](const auto& zglosIZgin) {
        TForm_1QX form;
        form.NewDrawing();
        edits(form);
        zglosIZgin(form.Historia().Folder().toUtf8());
    }));
}

// Stands in for the recovery window: each call is recorded and answered by
// the next decision.
class OknoTestowe {
public:
    explicit OknoTestowe(QList<TDecyzjaOdzyskiwania> decisions)
        : decisions_(std::move(decisions))
    {
        // Each offer is recorded, together with the bytes of the first drawing's snapshot at the
        // moment it was offered. When the scripted decisions run out, a default-constructed
        // decision is returned.
        UstawOknoOdzyskiwania([this](QWidget*, const QList<TRysunekDoOdzyskania>& rysunki) {
            offered << rysunki;
            if (!rysunki.isEmpty())
                snapshots << Zawartosc(rysunki[0].PlikMigawki());
            return decisions_.isEmpty() ? TDecyzjaOdzyskiwania {} : decisions_.takeFirst();
        });
    }
    // Clears the callback so a later window never calls into this destroyed object.
    ~OknoTestowe() { UstawOknoOdzyskiwania({}); }

    static QByteArray Zawartosc(const QString& fileName)
    {
        QFile file(fileName);
        // A file that cannot be opened reads as an empty array, so a missing file compares equal
        // to empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<QList<TRysunekDoOdzyskania>> offered;
    QList<QByteArray> snapshots;

private:
    QList<TDecyzjaOdzyskiwania> decisions_;
};

TDecyzjaOdzyskiwania przywroc(int i)
{
    // Restores row i and discards nothing, matching the order used below: {-1, {0}} restores none
    // and discards row 0.
    return { i, {} };
}

class OdzyskiwanieStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        taktikon::test::bezUstawien();
        // Warnings are captured instead of shown, so tests can compare codes and messages and no
        // box blocks the run.
        TDM::UstawPokazOstrzezenie([this](const QString& code, const QString& message) {
            kody << code;
            komunikaty << message;
        });
        rysunek = dir.path() + "/akcja.xqx";
        // A plain new drawing saved with an empty password, used as the file the killed copies
        // open.
        ASSERT_TRUE(PlikRysunku::Zapisz(rysunek, Rysunek::Nowy(), QString()));
    }
    void TearDown() override
    {
        TDM::UstawPokazOstrzezenie({});
        QDir(folderUndo()).removeRecursively();
    }

    // Shows the window, as at start, and answers the first message box it
    // shows; its text.
    static QString PierwszyKomunikat(TForm_1QX& form)
    {
        // The helper answers the first message box; the wait ends once its text is filled in, and
        // EXPECT_TRUE records a timeout without aborting.
        const taktikon::test::OdpowiedzNaKomunikat answer;
        form.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !answer.tekst.isEmpty(); }));
        return answer.tekst;
    }

    // Shows the window, as at start, until its start-up timer has offered
    // the recovery and opened the restored drawing.
    static void Uruchom(TForm_1QX& form, const OknoTestowe& okno)
    {
        form.show();
        // Waiting for Modified as well as for the offer ensures the restored drawing has been
        // opened, since a restored drawing is reported as changed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !okno.offered.isEmpty() && form.Modified(); }));
    }

    // Every file under the data folder that holds text.
    static QStringList PlikiZawierajace(const QString& text)
    {
        QStringList found;
        QDirIterator it(taktikon::test::dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            const QByteArray bytes = OknoTestowe::Zawartosc(name);
            // The text is searched in UTF-8, Latin-1 and as raw UTF-16 in host byte order (size *
            // 2 bytes), so a password stored in any of these forms is found.
            for (const QByteArray& form : { text.toUtf8(), text.toLatin1(),
                                            QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                       text.size() * 2) })
                if (bytes.contains(form)) {
                    found << name;
                    break;
                }
        }
        return found;
    }

    QTemporaryDir dir;
    QString rysunek;
    QStringList kody;
    QStringList komunikaty;
};

} // namespace

TEST_F(OdzyskiwanieStart, ZabitaKopiaPrzywrocanaPrzyNastepnymStarcie)
{
    const QString file = rysunek;
    const QString dead = KopiaZabitaWTrakcie([file](TForm_1QX& form) {
        form.OpenDrawing(file);
        ZmienWarstwe(form, "pierwsza zmiana");
        ZmienWarstwe(form, "ostatnia zmiana");
    });
    // An opened drawing plus two changes leave snapshots up to number 3.
    ASSERT_TRUE(QFileInfo::exists(dead + "0000000003.xml"));

    OknoTestowe okno({ przywroc(0) });
    TForm_1QX form;
    Uruchom(form, okno);
    ASSERT_EQ(okno.offered.size(), 1);
    ASSERT_EQ(okno.offered[0].size(), 1);
    const TRysunekDoOdzyskania& offered = okno.offered[0][0];
    EXPECT_EQ(offered.Opis.Plik, file);
    EXPECT_EQ(offered.Migawka, 3);
    EXPECT_EQ(NazwaOdzyskiwanego(offered), "akcja.xqx");

    // Exactly the last snapshot, as a changed drawing under its old name.
    EXPECT_EQ("\xEF\xBB\xBF" + Rysunek::DoTekstu(form.Dokument()), okno.snapshots[0]);
    EXPECT_EQ(nazwaWarstwy(form.Dokument()), "ostatnia zmiana");
    EXPECT_EQ(form.CurrentFileName(), file);
    EXPECT_TRUE(form.Modified());
    EXPECT_EQ(form.windowTitle(), "*akcja.xqx  -  Taktikon");
    // Once restored, the dead copy's folder is removed, so it is not offered again.
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(kody.isEmpty()) << kody.join(' ').toStdString();

    // This copy now holds the unsaved drawing, should it die in turn.
    TOpisSesji opis;
    // The new session description marks the drawing as unsaved under its file, at snapshot 1, so a
    // further crash would offer it again.
    ASSERT_EQ(OpisSesji::Wczytaj(form.Historia().Folder(), opis), OpisSesji::TOdczytOpisu::Wczytany);
    EXPECT_FALSE(opis.Zapisany);
    EXPECT_EQ(opis.Plik, file);
    EXPECT_EQ(opis.Migawka, 1);
}

// The realistic loss: after the crash the file is changed elsewhere, then
// the old drawing is restored and saved.
TEST_F(OdzyskiwanieStart, PrzywroconyRysunekPytaPrzedNadpisaniemZmienionegoPliku)
{
    const QString file = rysunek;
    KopiaZabitaWTrakcie([file](TForm_1QX& form) {
        form.OpenDrawing(file);
        ZmienWarstwe(form, "sprzed awarii");
    });
    // The old file is replaced by a different new drawing, standing for a change made elsewhere
    // after the crash.
    QFile::remove(file);
    QDomDocument newer = Rysunek::Nowy();
    newer.documentElement().setAttribute("LastId", "77");
    ASSERT_TRUE(PlikRysunku::Zapisz(file, newer, QString()));
    const QByteArray theirs = OknoTestowe::Zawartosc(file);

    OknoTestowe okno({ przywroc(0) });
    TForm_1QX form;
    Uruchom(form, okno);
    ASSERT_EQ(form.CurrentFileName(), file);
    QString question;
    // The question is answered with the button labelled "Anuluj", so saving is cancelled and the
    // other drawing's bytes must be left intact.
    QTimer::singleShot(0, [&question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Anuluj")
                button->click();
    });
    form.Akcja("aZapisz")->trigger();
    EXPECT_TRUE(question.contains(file)) << question.toStdString();
    EXPECT_EQ(OknoTestowe::Zawartosc(file), theirs);
    EXPECT_TRUE(form.Modified());
}

// A description naming a file that is no drawing: the restored drawing is
// new, so saving asks for a name instead of writing over that file.
TEST_F(OdzyskiwanieStart, OpisZPlikiemNieRysunkuPrzywracaNiezapisany)
{
    const QString cel = dir.path() + "/notatki.txt";
    {
        QFile target(cel);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("cudze");
    }
    const QString dead = KopiaZabitaWTrakcie([](TForm_1QX& form) { ZmienWarstwe(form, "wrogi"); });
    TOpisSesji opis;
    ASSERT_EQ(OpisSesji::Wczytaj(dead, opis), OpisSesji::TOdczytOpisu::Wczytany);
    // The description is rewritten to name a file that is not a drawing, and restoring must not
    // adopt that file's name.
    opis.Plik = cel;
    ASSERT_TRUE(OpisSesji::Zapisz(dead, opis));

    OknoTestowe okno({ przywroc(0) });
    TForm_1QX form;
    Uruchom(form, okno);
    EXPECT_EQ(nazwaWarstwy(form.Dokument()), "wrogi");
    // The restored drawing gets a new name, so the text file keeps its content.
    EXPECT_EQ(form.CurrentFileName(), "Nowy01");
    EXPECT_EQ(OknoTestowe::Zawartosc(cel), "cudze");
}

TEST_F(OdzyskiwanieStart, ZapisanyRysunekNicNieOferuje)
{
    const QString file = rysunek;
    const QString dead = KopiaZabitaWTrakcie([file](TForm_1QX& form) {
        form.OpenDrawing(file);
        ZmienWarstwe(form, "zapisana");
        // A drawing saved before the copy dies leaves nothing to offer, and its folder is cleared
        // during the next start-up.
        form.SaveDrawing(file);
    });
    OknoTestowe okno({});
    TForm_1QX form;
    form.NewDrawing();
    EXPECT_FALSE(form.OdzyskajRysunki());
    EXPECT_TRUE(okno.offered.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_EQ(form.CurrentFileName(), "Nowy01");
}

TEST_F(OdzyskiwanieStart, OdrzucenieUsuwaFolderZamkniecieGoZostawia)
{
    const QString first = KopiaZabitaWTrakcie([](TForm_1QX& form) { ZmienWarstwe(form, "pierwszy"); });
    const QString second = KopiaZabitaWTrakcie([](TForm_1QX& form) { ZmienWarstwe(form, "drugi"); });
    {
        // The second is discarded, the first left for later.
        OknoTestowe okno({ TDecyzjaOdzyskiwania { -1, { 0 } } });
        TForm_1QX form;
        form.NewDrawing();
        EXPECT_FALSE(form.OdzyskajRysunki());
        ASSERT_EQ(okno.offered.size(), 1);
        ASSERT_EQ(okno.offered[0].size(), 2);
        // Offers come newest first, so the second copy is row 0.
        EXPECT_EQ(okno.offered[0][0].Folder, second) << "newest first";
        EXPECT_EQ(NazwaOdzyskiwanego(okno.offered[0][0]), "Nowy rysunek (niezapisany)");
        EXPECT_FALSE(QFileInfo::exists(second));
        EXPECT_TRUE(QFileInfo::exists(first));
        EXPECT_FALSE(form.Modified());
    }
    OknoTestowe okno({ przywroc(0) });
    TForm_1QX form;
    form.NewDrawing();
    EXPECT_TRUE(form.OdzyskajRysunki());
    EXPECT_EQ(nazwaWarstwy(form.Dokument()), "pierwszy");
    EXPECT_EQ(form.CurrentFileName(), "Nowy01") << "a never saved drawing keeps this window's new name";
    EXPECT_TRUE(form.Modified());
}

TEST_F(OdzyskiwanieStart, UszkodzonaMigawkaTakJakUszkodzonyPlikIPoprzedniaOferowana)
{
    const QString dead = KopiaZabitaWTrakcie([](TForm_1QX& form) {
        ZmienWarstwe(form, "przedostatnia");
        ZmienWarstwe(form, "ostatnia");
    });
    // The same broken XML goes into snapshot 3 and into a drawing file, so the two warnings can be
    // compared.
    const QByteArray damage = "<Taktikon><Guides></Taktikon>";
    QFile last(dead + "0000000003.xml");
    ASSERT_TRUE(last.open(QIODevice::WriteOnly | QIODevice::Truncate));
    last.write(damage);
    last.close();
    const QString damagedFile = dir.path() + "/uszkodzony.xqx";
    QFile copy(damagedFile);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(damage);
    copy.close();

    OknoTestowe okno({ przywroc(0), przywroc(0) });
    TForm_1QX form;
    form.NewDrawing();
    EXPECT_TRUE(form.OdzyskajRysunki());
    ASSERT_EQ(okno.offered.size(), 2);
    // The damaged snapshot 3 fails, so a second offer follows with snapshot 2, marked as an
    // earlier state, and that one is restored.
    EXPECT_EQ(okno.offered[1][0].Migawka, 2);
    EXPECT_TRUE(okno.offered[1][0].Wczesniejsza);
    EXPECT_TRUE(CzasOdzyskiwanego(okno.offered[1][0]).endsWith("(stan wcześniejszy)"));
    EXPECT_EQ(nazwaWarstwy(form.Dokument()), "przedostatnia");

    // The message is the one a damaged drawing file gets.
    ASSERT_EQ(kody, QStringList { "U1.OP.592" });
    form.OpenDrawing(damagedFile);
    ASSERT_EQ(kody.size(), 2);
    // Opening the damaged file adds a second warning whose message equals the first.
    EXPECT_EQ(komunikaty[0], komunikaty[1]);
}

// The password of a scrambled drawing is never written anywhere in the data
// folder: neither by the copy that died nor by the one that restores it,
// which asks for a new password when saving.
TEST_F(OdzyskiwanieStart, ZaszyfrowanyBezHaslaNaDysku)
{
    const QString haslo = "Tajne-Haslo-7361";
    const QString noweHaslo = "Nowe-Haslo-9054";
    const QString file = dir.path() + "/tajny.zqx";
    ASSERT_TRUE(PlikRysunku::Zapisz(file, Rysunek::Nowy(), haslo));
    const QString dead = KopiaZabitaWTrakcie([file, haslo](TForm_1QX& form) {
        {
            PodajHaslo answer(haslo);
            // If the encrypted file cannot be opened the copy exits with status 5 instead of going
            // on with no drawing.
            if (!form.OpenDrawing(file))
                _exit(5);
        }
        ZmienWarstwe(form, "tajna zmiana");
    });
    // Opening plus one change leaves snapshots up to number 2.
    ASSERT_TRUE(QFileInfo::exists(dead + "0000000002.xml"));
    EXPECT_EQ(PlikiZawierajace(haslo), QStringList {});

    OknoTestowe okno({ przywroc(0) });
    TForm_1QX form;
    Uruchom(form, okno);
    ASSERT_EQ(okno.offered.size(), 1);
    EXPECT_TRUE(okno.offered[0][0].Opis.Zaszyfrowany);
    EXPECT_EQ(form.CurrentFileName(), file);
    // The restored drawing carries no password, so saving must ask for one.
    EXPECT_TRUE(form.HasloDokumentu().isEmpty());
    EXPECT_EQ(nazwaWarstwy(form.Dokument()), "tajna zmiana");
    {
        // Answers the password prompt that saving opens with the new password.
        PodajHaslo answer(noweHaslo);
        ASSERT_TRUE(form.SaveDrawing(file));
        EXPECT_TRUE(answer.Zapytano());
    }
    EXPECT_FALSE(form.Modified());
    // A further change after saving writes another snapshot, and neither password may appear in it
    // either.
    ZmienWarstwe(form, "po zapisie");
    EXPECT_EQ(PlikiZawierajace(haslo), QStringList {});
    EXPECT_EQ(PlikiZawierajace(noweHaslo), QStringList {});

    QDomDocument reopened;
    EXPECT_EQ(PlikRysunku::Wczytaj(file, noweHaslo, reopened), PlikRysunku::TOdczyt::Wczytany);
    EXPECT_EQ(nazwaWarstwy(reopened), "tajna zmiana");
}

// Several files on the command line: the first opens, and the user is told
// which were not opened.
TEST_F(OdzyskiwanieStart, KilkaPlikowNaLiniiPolecen)
{
    const QString second = dir.path() + "/drugi.xqx";
    const QString third = dir.path() + "/trzeci.xqx";
    for (const QString& path : { second, third })
        ASSERT_TRUE(PlikRysunku::Zapisz(path, Rysunek::Nowy(), QString()));
    // The missing file comes first, an option sits between the files, and the first existing
    // drawing is the one opened.
    TForm_1QX form({ dir.path() + "/brak.xqx", rysunek, second, "--opcja", third });
    const QString text = PierwszyKomunikat(form);
    EXPECT_EQ(form.CurrentFileName(), rysunek);
    EXPECT_TRUE(text.contains("tylko pierwszy plik:\nakcja.xqx")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nie otwarto plików:\n" + second + "\n" + third)) << text.toStdString();
    // The missing file is told about on its own, not among those left unopened.
    EXPECT_TRUE(text.startsWith("Nie można otworzyć:\n" + dir.path() + "/brak.xqx: nie ma takiego pliku\n"))
        << text.toStdString();
    // Only the text after the "not opened" heading is checked, so the missing file, which is
    // reported earlier, does not count.
    EXPECT_FALSE(text.section("Nie otwarto plików:", 1).contains("brak.xqx"));
}

// Nothing on the command line opens: the window keeps its new drawing and
// says why of each file.
TEST_F(OdzyskiwanieStart, BrakujacyPlikIKomponentZostawiajaPustyRysunek)
{
    const QString komponent = dir.path() + "/hydrant.xqxc";
    ASSERT_TRUE(PlikRysunku::Zapisz(komponent, Rysunek::Nowy(), QString()));
    const QString brak = dir.path() + "/brak.xqx";
    // A missing file, a component file and a directory: none opens, so the window keeps "Nowy01".
    TForm_1QX form({ brak, komponent, dir.path() });
    const QString text = PierwszyKomunikat(form);
    EXPECT_EQ(form.CurrentFileName(), "Nowy01");
    EXPECT_EQ(text, "Nie można otworzyć:\n" + brak + ": nie ma takiego pliku\n" + komponent
                        + ": komponent biblioteki; komponenty otwiera edytor komponentów, którego ta wersja programu "
                          "jeszcze nie ma\n"
                        + dir.path() + ": to jest folder, nie plik");
}

TEST(PlikiPominiete, TylkoIstniejacePlikiPozaOtwartym)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.xqx";
    const QString b = dir.path() + "/b.xqx";
    for (const QString& path : { a, b })
        ASSERT_TRUE(PlikRysunku::Zapisz(path, Rysunek::Nowy(), QString()));
    const QString missing = dir.path() + "/brak.xqx";
    struct Przypadek {
        QStringList arguments;
        QString opened;
        QStringList skipped;
    };
    // The cases show that missing files and options are dropped and only the first occurrence of
    // the opened file is removed. For example, {a, b, a} with a open gives {b, a}, and with
    // nothing opened every existing file is listed.
    for (const Przypadek& c : std::initializer_list<Przypadek> {
             { { a }, a, {} },
             { { missing, a }, a, {} },
             { { a, b }, a, { b } },
             { { a, b, a }, a, { b, a } },
             { { "--export", a, b }, a, { b } },
             { { a, b }, {}, { a, b } },
             { {}, {}, {} },
         })
        EXPECT_EQ(PlikiPominiete(c.arguments, c.opened), c.skipped) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(KomunikatPominietych({}, a, false).isEmpty());
    // With a flag of true, the message starts by saying the window holds a drawing restored after
    // a crash.
    EXPECT_TRUE(KomunikatPominietych({ b }, {}, true).startsWith("Okno zajął rysunek przywrócony po awarii."));
}

TEST(FormOdzyskiwanie, PrzywrocOdrzucIPozniej)
{
    TRysunekDoOdzyskania zapisany;
    zapisany.Opis.Plik = "/akcje/pożar hali.xqx";
    zapisany.Czas = QDateTime(QDate(2026, 3, 2), QTime(10, 20, 30), Qt::UTC);
    TRysunekDoOdzyskania nowy = zapisany;
    nowy.Opis.Plik.clear();
    nowy.Wczesniejsza = true;

    TForm_Odzyskiwanie form({ zapisany, nowy });
    EXPECT_EQ(form.windowTitle(), "Odzyskiwanie rysunków");
    ASSERT_EQ(form.Lista()->topLevelItemCount(), 2);
    EXPECT_EQ(form.Lista()->topLevelItem(0)->text(0), "pożar hali.xqx");
    // The time column shows the stored time converted to local time.
    EXPECT_EQ(form.Lista()->topLevelItem(0)->text(1),
              zapisany.Czas.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(form.Lista()->topLevelItem(0)->text(2), "/akcje");
    EXPECT_EQ(form.Lista()->topLevelItem(1)->text(0), "Nowy rysunek (niezapisany)");

    // Discarding asks first; "no" keeps the row.
    QStringList asked;
    bool confirm = false;
    form.PotwierdzOdrzucenie = [&](const QString& name) {
        asked << name;
        return confirm;
    };
    form.Lista()->setCurrentItem(form.Lista()->topLevelItem(1));
    // The first click is refused by PotwierdzOdrzucenie returning false, so the row stays; the
    // second, confirmed, removes row 1.
    form.PrzyciskOdrzuc()->click();
    EXPECT_EQ(form.Lista()->topLevelItemCount(), 2);
    confirm = true;
    form.PrzyciskOdrzuc()->click();
    EXPECT_EQ(asked, QStringList({ "Nowy rysunek (niezapisany)", "Nowy rysunek (niezapisany)" }));
    ASSERT_EQ(form.Lista()->topLevelItemCount(), 1);
    // Odrzuc keeps the index from the list the dialog was given, here 1.
    EXPECT_EQ(form.Decyzja().Odrzuc, QList<int> { 1 });

    form.Lista()->setCurrentItem(form.Lista()->topLevelItem(0));
    form.PrzyciskPrzywroc()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // After the removal the remaining row 0 is the saved drawing, and restoring it accepts the
    // dialog with Przywroc 0.
    EXPECT_EQ(form.Decyzja().Przywroc, 0);

    TForm_Odzyskiwanie later({ zapisany });
    // "Later" rejects the dialog, restores nothing (-1) and discards nothing.
    later.PrzyciskPozniej()->click();
    EXPECT_EQ(later.result(), QDialog::Rejected);
    EXPECT_EQ(later.Decyzja().Przywroc, -1);
    EXPECT_TRUE(later.Decyzja().Odrzuc.isEmpty());
}
