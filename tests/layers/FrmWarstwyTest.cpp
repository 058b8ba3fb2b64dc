/*
 * Drives TFrmWarstwy, a panel listing a drawing's Layer elements in a grid, top layer first, so
 * the first layer in the document is the last row. The fixture connects every host callback to a
 * recording member and replaces the delete question with a stub. Each test acts through the
 * panel's actions, rows or mouse events, then checks the document, the rows and what the host was
 * told. Rows are numbered from the top, with the layer named Tabelka in row 0 in these drawings.
 */
#include "layers/FrmWarstwy.h"

#include "document/Rysunek.h"
#include "shared/IniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A double click as the window system sends it: press and release first.
void Dwuklik(QWidget* widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
}

// Four layers, bottom first in the document: the grid shows them top first.
const QByteArray czteryWarstwy = R"(<Taktikon LastId="3" ALayer="Layer2"><Guides/>
    <Layer Id="Layer3" Name="Dół"><Lines Id="L1"/></Layer>
    <Layer Id="Layer2" Name="Środek"><Group Id="G1"><Lines Id="L2"/></Group></Layer>
    <Layer Id="Layer1" Name="Góra" Visible="0" Blocked="1"/>
    <Layer Id="Layer0" Name="Tabelka"/></Taktikon>)";

// The panel on a drawing, with everything it tells its host recorded.
class Warstwy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ramka.resize(260, 200);
        // Each callback records into a member. The names list and flags are replaced by the latest
        // call, while layer lists, current layers, refreshes and commands append, so tests can
        // read both the last value and the sequence.
        ramka.Polacz({
            .FillLayerLists =
                [this](const QStringList& names, const QDomElement& layer, int row) {
                    nazwy = names;
                    listy << std::pair(layer.attribute("Id"), row);
                },
            .SetCurrentLayerId = [this](const QDomElement& layer,
                                        int row) { aktualne << std::pair(layer.attribute("Id"), row); },
            .SetLayerItemStates = [this](const QList<int>& flags) { flagi = flags; },
            .MarkModified = [this] { ++zmiany; },
            .RefreshActions = [this](bool fromFocus) { odswiezenia << fromFocus; },
            .Polecenie = [this](const QString& command) { polecenia << command; },
        });
        // The question hook is set on the class, not on this panel, so it must be cleared in
        // TearDown before the fixture and its captured this go away. Setting nullptr brings back
        // the real message box, which the question-box test relies on.
        TFrmWarstwy::UstawPytanieUsuniecia([this](QWidget*) {
            ++pytania;
            return odpowiedz;
        });
    }
    void TearDown() override { TFrmWarstwy::UstawPytanieUsuniecia(nullptr); }

    // Drops the records made while attaching, so a test sees only what its own steps cause.
    void Podlacz(const QByteArray& xml)
    {
        ASSERT_TRUE(Rysunek::ZTekstu(xml, dokument));
        ramka.UstawDokument(dokument.documentElement());
        Wyczysc();
    }
    // Clears the appended records and the change count; nazwy and flagi, which hold the latest
    // state, and the question count pytania are kept.
    void Wyczysc()
    {
        listy.clear();
        aktualne.clear();
        polecenia.clear();
        odswiezenia.clear();
        zmiany = 0;
    }
    QDomElement Korzen() const { return dokument.documentElement(); }
    // Layer ids in document order, bottom first.
    QStringList Kolejnosc() const
    {
        QStringList ids;
        for (QDomElement l = Korzen().firstChildElement("Layer"); !l.isNull(); l = l.nextSiblingElement("Layer"))
            ids << l.attribute("Id");
        return ids;
    }
    QString Id(int row) const { return ramka.IdWiersza(row); }
    // Cell centre in viewport coordinates, since the viewport is the widget that QTest mouse
    // events are sent to.
    QPoint Srodek(int row, int column) const
    {
        return ramka.SG1->visualRect(ramka.SG1->model()->index(row, column)).center();
    }

    QDomDocument dokument;
    TFrmWarstwy ramka;
    QStringList nazwy;
    QList<std::pair<QString, int>> listy;
    QList<std::pair<QString, int>> aktualne;
    QList<int> flagi;
    QStringList polecenia;
    QList<bool> odswiezenia;
    int zmiany = 0;
    int pytania = 0;
    // The first field answers the delete, the second stops further questions; the default answers
    // yes and keeps asking.
    TFrmWarstwy::TOdpowiedzUsuniecia odpowiedz { true, false };
};

} // namespace

// A drawing with no layers gets two: the working layer Layer1, named Warstwa 1, and Layer0, named
// Tabelka, above it. LastId becomes 1, and the working layer in row 1 is current.
TEST_F(Warstwy, RysunekTylkoZProwadnicamiDostajeZwykleWarstwy)
{
    ASSERT_TRUE(Rysunek::ZTekstu("<Taktikon><Guides/></Taktikon>", dokument));
    ramka.UstawDokument(Korzen());
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer1", "Layer0" }));
    EXPECT_EQ(Korzen().attribute("LastId"), "1");
    EXPECT_EQ(nazwy, (QStringList { "Tabelka", "Warstwa 1" }));
    EXPECT_EQ(Id(0), "Layer0") << "Tabelka is the top row";
    EXPECT_EQ(ramka.AktualnyWiersz(), 1);
    ASSERT_FALSE(listy.isEmpty());
    EXPECT_EQ(listy.last(), std::pair(QString("Layer1"), 1));
    EXPECT_EQ(flagi, (QList<int> { 0, 0 }));
    EXPECT_TRUE(ramka.SG1->isColumnHidden(TFrmWarstwy::kolId));
    EXPECT_EQ(zmiany, 0) << "attaching is no change of the user's";
}

// The rows run Layer0, Layer1, Layer2, Layer3, so ALayer Layer2 is row 2. The flag 3 on Layer1
// combines hidden (1) and blocked (2), as the click test shows bit by bit.
TEST_F(Warstwy, WierszeOdGornejZFlagamiAWskazanaWarstwaAktualna)
{
    Podlacz(czteryWarstwy);
    EXPECT_EQ(nazwy, (QStringList { "Tabelka", "Góra", "Środek", "Dół" }));
    EXPECT_EQ(ramka.AktualnyWiersz(), 2);
    EXPECT_EQ(ramka.SG1->currentColumn(), TFrmWarstwy::kolNazwa);
    EXPECT_EQ(flagi, (QList<int> { 0, 3, 0, 0 }));

    // A current layer the drawing does not hold: the top working layer.
    Korzen().setAttribute("ALayer", "Layer9");
    ramka.UstawDokument(Korzen());
    EXPECT_EQ(ramka.AktualnyWiersz(), 1);
    EXPECT_EQ(listy.last(), std::pair(QString("Layer1"), 1));
}

TEST_F(Warstwy, AkcjeZachowujaGornyWierszIDwaWiersze)
{
    const struct {
        QByteArray Xml;
        int Wiersz;
        bool Usun, WGore, WDol;
    } cases[] = {
        { "<Taktikon><Guides/></Taktikon>", 0, false, false, false },
        { "<Taktikon><Guides/></Taktikon>", 1, false, false, false },
        { czteryWarstwy, 0, false, false, false },
        { czteryWarstwy, 1, true, false, true },
        { czteryWarstwy, 2, true, true, true },
        { czteryWarstwy, 3, true, true, false },
    };
    // Row 0, Tabelka, only allows adding. In the two-row drawing the single working layer can be
    // neither deleted nor moved. Row 1 cannot go up past the top working position, and row 3, the
    // bottom, cannot go down.
    for (const auto& c : cases) {
        Podlacz(c.Xml);
        ramka.WybierzWiersz(c.Wiersz);
        EXPECT_EQ(ramka.aUsun->isEnabled(), c.Usun) << c.Wiersz;
        EXPECT_EQ(ramka.aWGore->isEnabled(), c.WGore) << c.Wiersz;
        EXPECT_EQ(ramka.aWDol->isEnabled(), c.WDol) << c.Wiersz;
        EXPECT_TRUE(ramka.aDodaj->isEnabled());
    }
}

// With Tabelka current, the new layer goes directly beneath it in the rows, which means just
// before Layer0 in the document. Its id follows LastId 3, so Layer4. The name counts the root's
// children before adding, Guides plus four layers, less one, giving 4.
TEST_F(Warstwy, DodanieGdyTabelkaAktualnaLadujePodNia)
{
    Podlacz(czteryWarstwy);
    ramka.WybierzWiersz(0);
    ramka.aDodaj->trigger();
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer3", "Layer2", "Layer1", "Layer4", "Layer0" }));
    EXPECT_EQ(Id(0), "Layer0");
    EXPECT_EQ(ramka.AktualnyWiersz(), 1);
    EXPECT_EQ(nazwy[1], "Warstwa 4") << "children of the root before adding, less one";
    EXPECT_EQ(Korzen().attribute("ALayer"), "Layer4");
    EXPECT_TRUE(ramka.Edytuje()) << "the new name is open for typing";
    EXPECT_EQ(zmiany, 1);

    // Above any other current layer.
    ramka.ZakonczEdycje();
    ramka.WybierzWiersz(3);
    ramka.aDodaj->trigger();
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer3", "Layer2", "Layer5", "Layer1", "Layer4", "Layer0" }));
}

TEST_F(Warstwy, UsuniecieDolnegoWierszaWybieraNowyDolny)
{
    Podlacz(czteryWarstwy);
    ramka.WybierzWiersz(3);
    // Clears the selection's own reports so only the deletion's are checked.
    Wyczysc();
    ramka.aUsun->trigger();
    EXPECT_EQ(pytania, 1);
    // Layer3 goes with its Lines L1, leaving only L2 in Layer2's group; row 2, now the bottom,
    // becomes current.
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer2", "Layer1", "Layer0" }));
    EXPECT_TRUE(dokument.elementsByTagName("Lines").size() == 1) << "its objects went with it";
    EXPECT_EQ(ramka.LiczbaWierszy(), 3);
    EXPECT_EQ(ramka.AktualnyWiersz(), 2);
    EXPECT_EQ(aktualne.last(), std::pair(QString("Layer2"), 2));
    EXPECT_EQ(polecenia, QStringList { "PrzeladujObraz" });
    EXPECT_EQ(zmiany, 1);
}

// Answering no with the don't-ask choice deletes nothing and turns confirming off. The next delete
// therefore removes the current Layer2 at once, without calling the stub.
TEST_F(Warstwy, NiePytajWiecejZNieNicNieUsuwaIKonczyPytania)
{
    Podlacz(czteryWarstwy);
    odpowiedz = { false, true };
    ramka.aUsun->trigger();
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(Kolejnosc().size(), 4);
    EXPECT_EQ(zmiany, 0);
    EXPECT_FALSE(ramka.PotwUsuniecie());

    ramka.aUsun->trigger();
    EXPECT_EQ(pytania, 1) << "no second question";
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer3", "Layer1", "Layer0" }));
}

TEST_F(Warstwy, OknoPytaniaPytaSwoimiTekstamiIPolemWyboru)
{
    TFrmWarstwy::UstawPytanieUsuniecia(nullptr);
    Podlacz(czteryWarstwy);
    QString title, text, check;
    // The zero timer fires inside the message box's own event loop once trigger opens it; the
    // lambda reads the texts, ticks the box and presses No. A failed ASSERT here only leaves the
    // lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        ASSERT_NE(box->checkBox(), nullptr);
        check = box->checkBox()->text();
        box->checkBox()->setChecked(true);
        box->button(QMessageBox::No)->click();
    });
    ramka.aUsun->trigger();
    EXPECT_EQ(title, "Usunięcie warstwy");
    EXPECT_EQ(text, "Na pewno usunąć aktualną warstwę i znajdujące się na niej obiekty?");
    EXPECT_EQ(check, "Nie pytaj ponownie");
    EXPECT_EQ(Kolejnosc().size(), 4);
    EXPECT_FALSE(ramka.PotwUsuniecie());
}

TEST_F(Warstwy, PrzesuwanieWGoreIWDolZachowujeAktualnaWarstwe)
{
    Podlacz(czteryWarstwy);
    ramka.WybierzWiersz(2);
    Wyczysc();
    // The current row follows the moved layer from 2 to 1, where moving up is no longer possible.
    ramka.aWGore->trigger();
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer3", "Layer1", "Layer2", "Layer0" }));
    EXPECT_EQ(ramka.AktualnyWiersz(), 1);
    EXPECT_EQ(Id(1), "Layer2");
    EXPECT_EQ(aktualne.last(), std::pair(QString("Layer2"), 1));
    EXPECT_EQ(polecenia, (QStringList { "PrzerwijRysowanie", "PrzeladujObraz" }));
    EXPECT_EQ(zmiany, 1);
    EXPECT_FALSE(ramka.aWGore->isEnabled()) << "never above the top row";

    // Two moves down take Layer2 from row 1 to row 3, which is the first layer in the document.
    ramka.aWDol->trigger();
    ramka.aWDol->trigger();
    EXPECT_EQ(Kolejnosc(), (QStringList { "Layer2", "Layer3", "Layer1", "Layer0" }));
    EXPECT_EQ(ramka.AktualnyWiersz(), 3);
    EXPECT_FALSE(ramka.aWDol->isEnabled());
}

TEST_F(Warstwy, PojedynczeKlikniecieZmieniaWidocznoscIBlokadeBezZmianyWiersza)
{
    Podlacz(czteryWarstwy);
    ramka.show();
    // Flags are 1 for hidden plus 2 for blocked. Hiding row 3 gives 1 and blocking it gives 3;
    // showing row 1 (was 3) leaves 2, and unblocking it gives 0.
    const struct {
        int Wiersz, Kolumna;
        const char* Atrybut;
        const char* Wartosc;
        QList<int> Flagi;
    } cases[] = {
        { 3, TFrmWarstwy::kolWidoczna, "Visible", "0", { 0, 3, 0, 1 } },
        { 3, TFrmWarstwy::kolZablokowana, "Blocked", "1", { 0, 3, 0, 3 } },
        { 1, TFrmWarstwy::kolWidoczna, "Visible", "1", { 0, 2, 0, 3 } },
        { 1, TFrmWarstwy::kolZablokowana, "Blocked", "0", { 0, 0, 0, 3 } },
    };
    for (const auto& c : cases) {
        Wyczysc();
        // The click goes to the viewport at the cell's centre, so the current row must stay 2 and
        // no current layer is reported.
        QTest::mouseClick(ramka.SG1->viewport(), Qt::LeftButton, {}, Srodek(c.Wiersz, c.Kolumna));
        EXPECT_EQ(ramka.WarstwaWiersza(c.Wiersz).attribute(c.Atrybut), c.Wartosc) << c.Wiersz << c.Atrybut;
        EXPECT_EQ(flagi, c.Flagi);
        EXPECT_EQ(polecenia, (QStringList { "WyjscieZGrupy", "PrzeladujObraz" }));
        EXPECT_EQ(zmiany, 1);
        EXPECT_EQ(ramka.AktualnyWiersz(), 2);
        EXPECT_TRUE(aktualne.isEmpty());
    }
}

TEST_F(Warstwy, ObrazkiZamiastTekstuIAktualnyWierszWyrozniony)
{
    Podlacz(czteryWarstwy);
    ramka.show();
    // The grabbed image may have more pixels than the viewport on a high-density screen, so the
    // lookups below scale widget coordinates to image pixels.
    const QImage grid = ramka.SG1->viewport()->grab().toImage();
    const auto blue = [&](int row, int column) {
        const QRect cell = ramka.SG1->visualRect(ramka.SG1->model()->index(row, column));
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = grid.pixelColor(x * grid.width() / ramka.SG1->viewport()->width(),
                                                 y * grid.height() / ramka.SG1->viewport()->height());
                // Counts strongly blue, low-red pixels, the colour the test expects only in the
                // open-eye icon.
                count += c.blue() > 180 && c.red() < 110;
            }
        return count;
    };
    // Tabelka in row 0 is visible; Layer1 in row 1 is hidden.
    EXPECT_GT(blue(0, TFrmWarstwy::kolWidoczna), 2) << "an open eye";
    EXPECT_EQ(blue(1, TFrmWarstwy::kolWidoczna), 0) << "a closed eye, no pupil";
    const QRect current = ramka.SG1->visualRect(ramka.SG1->model()->index(2, TFrmWarstwy::kolNazwa));
    const QRect other = ramka.SG1->visualRect(ramka.SG1->model()->index(3, TFrmWarstwy::kolNazwa));
    const qreal scale = grid.devicePixelRatio();
    const QColor selection = ramka.MaFokus() ? TFrmWarstwy::kolorZaznaczeniaFokus : TFrmWarstwy::kolorZaznaczenia;
    // One pixel in from the name cell's top-right corner. The current row shows the selection
    // colour, which depends on whether the panel has focus, and another row shows the palette's
    // base colour.
    EXPECT_EQ(grid.pixelColor((current.topRight() + QPoint(-1, 1)) * scale), selection);
    EXPECT_EQ(grid.pixelColor((other.topRight() + QPoint(-1, 1)) * scale),
              ramka.SG1->palette().color(QPalette::Base));
}

TEST_F(Warstwy, DwuklikZmieniaNazweZapisanaBezOdstepow)
{
    Podlacz(czteryWarstwy);
    ramka.show();
    // Once the editor is open, the last refresh reported carries false; after it closes, the last
    // one carries true.
    Dwuklik(ramka.SG1->viewport(), Srodek(3, TFrmWarstwy::kolNazwa));
    ASSERT_TRUE(ramka.Edytuje());
    EXPECT_EQ(odswiezenia.last(), false) << "the host's shortcuts go off first";
    auto* editor = ramka.SG1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Surrounding spaces are dropped from the stored name, inner ones kept.
    editor->setText("  Nowa nazwa ");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ramka.Edytuje(); }));
    EXPECT_EQ(odswiezenia.last(), true);
    EXPECT_EQ(ramka.WarstwaWiersza(3).attribute("Name"), "Nowa nazwa");
    // Names are listed top first, so the last one is row 3's.
    EXPECT_EQ(nazwy.last(), "Nowa nazwa");
    EXPECT_EQ(zmiany, 1);

    // An edit that keeps the name changes nothing.
    Dwuklik(ramka.SG1->viewport(), Srodek(3, TFrmWarstwy::kolNazwa));
    ASSERT_TRUE(ramka.Edytuje());
    ramka.ZakonczEdycje();
    EXPECT_EQ(zmiany, 1);

    // Nor does a blank one: the layer keeps its name.
    Dwuklik(ramka.SG1->viewport(), Srodek(3, TFrmWarstwy::kolNazwa));
    ASSERT_TRUE(ramka.Edytuje());
    editor = nullptr;
    // The closed editor may still wait for its deletion: take the open one.
    for (QLineEdit* line : ramka.SG1->viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            editor = line;
    ASSERT_NE(editor, nullptr);
    editor->setText("   ");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ramka.Edytuje(); }));
    // An all-space name trims to nothing, so the old name stays and no change is counted.
    EXPECT_EQ(ramka.WarstwaWiersza(3).attribute("Name"), "Nowa nazwa");
    EXPECT_EQ(zmiany, 1);
}

TEST_F(Warstwy, WpisywanaNazwaZostajeZOdchodzacymRysunkiem)
{
    Podlacz(czteryWarstwy);
    ramka.show();
    Dwuklik(ramka.SG1->viewport(), Srodek(3, TFrmWarstwy::kolNazwa));
    auto* editor = ramka.SG1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("porzucona");
    // QDomDocument copies share one tree, so old still shows any write to the first drawing; its
    // text must stay as before.
    const QDomDocument old = dokument;
    const QString before = old.toString();
    QDomDocument reloaded;
    ASSERT_TRUE(Rysunek::ZTekstu(czteryWarstwy, reloaded));
    // Attaching another drawing mid-edit closes the editor without writing the typed name to
    // either drawing.
    ramka.UstawDokument(reloaded.documentElement());
    EXPECT_FALSE(ramka.Edytuje());
    EXPECT_EQ(old.toString(), before);
    EXPECT_EQ(ramka.WarstwaWiersza(3).attribute("Name"), "Dół");
    EXPECT_EQ(zmiany, 0);
}

TEST_F(Warstwy, ZmianaWierszaIElementyWybierajaSwojaWarstwe)
{
    Podlacz(czteryWarstwy);
    // The first selection of row 3 reports Layer3 once; choosing it again reports nothing.
    ramka.WybierzWiersz(3);
    EXPECT_EQ(aktualne, (QList { std::pair(QString("Layer3"), 3) }));
    aktualne.clear();
    ramka.WybierzWiersz(3);
    EXPECT_TRUE(aktualne.isEmpty()) << "the same row is no change";

    // Index 1 is L2, inside Layer2's group, so the layer is found through the element's ancestors.
    const QDomNode nested = dokument.elementsByTagName("Lines").at(1);
    ramka.PokazWarstweElementu(nested);
    EXPECT_EQ(ramka.AktualnyWiersz(), 2);
    ramka.PokazWarstweElementu(Korzen().firstChildElement("Guides"));
    EXPECT_EQ(ramka.AktualnyWiersz(), 2) << "outside any layer: nothing";
}

TEST_F(Warstwy, UstawieniePotwierdzania)
{
    // A fresh ini in a temporary directory has no key, so confirming starts on. The saved 0 is
    // written under TFrmWarstwy and read back by a second panel.
    QTemporaryDir dir;
    TIniFile ini(dir.path() + "/t.ini");
    ramka.WczytajUstawienia(ini);
    EXPECT_TRUE(ramka.PotwUsuniecie());
    ramka.UstawPotwUsuniecie(false);
    ramka.ZapiszUstawienia(ini);
    EXPECT_EQ(ini.ReadString("TFrmWarstwy", "PotwUsuniecie", ""), "0");
    TFrmWarstwy other;
    other.WczytajUstawienia(ini);
    EXPECT_FALSE(other.PotwUsuniecie());
}
