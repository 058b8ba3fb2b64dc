/*
 * Tests the map panel against a real drawing document. A fixture wires the panel's callbacks to
 * MapaTla operations on a fresh Rysunek document, and it records each change mark, each (visible,
 * opacity) write and each message shown. The tests check four things: the panel's controls follow
 * whether a Map element exists; an unreadable or missing image file, or a cancelled dialog, leaves
 * the document untouched; reading the controls from the document writes nothing back; and a stream
 * of slider moves is written once per timer pause.
 */
#include "app/PanelMapy.h"

#include "document/MapaTla.h"
#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using taktikon::test::OdpalTimer;

// The panel with a document whose Map element it changes.
class PanelZDokumentem {
public:
    PanelZDokumentem()
        : document(Rysunek::Nowy())
    {
        // The callbacks capture this, so every one of them acts on this fixture's own document,
        // counter and lists.
        panel.Polacz({
            .KorzenDokumentu = [this] { return document.documentElement(); },
            .DodajMape = [this](const QString& file,
                                QString* blad) { return MapaTla::DodajMape(document, file, blad); },
            .UsunMape = [this] { MapaTla::UsunMape(document); },
            .UstawMape =
                [this](bool visible, int opacity) {
                    // The pair is recorded before the document write, so a test can check exactly
                    // which (visible, opacity) pairs reached the document and how many.
                    ustawienia << std::pair(visible, opacity);
                    MapaTla::UstawMape(document, visible, opacity);
                },
            .MarkModified = [this] { ++zmiany; },
        });
        panel.PokazKomunikat = [this](const QString& message) { komunikaty << message; };
    }

    // Writes an 8×6 solid image into the temporary folder and returns its path. Later calls
    // overwrite the same mapa.png.
    QString obraz()
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dir.path() + "/mapa.png";
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Enabled state of: remove button, check box, bar, label.
    std::array<bool, 4> wlaczone() const
    {
        return { panel.btnMapaUsun->isEnabled(), panel.cbxMapaPokaz->isEnabled(), panel.AdvTrackBar1->isEnabled(),
                 panel.Label01->isEnabled() };
    }

    // Members are destroyed in reverse order, so the panel and the document go before the
    // temporary folder they may refer to.
    QTemporaryDir dir;
    QDomDocument document;
    TPanelMapy panel;
    int zmiany = 0;
    QList<std::pair<bool, int>> ustawienia;
    QStringList komunikaty;
};

// Expected results for wlaczone(): all four map controls on, or all off.
constexpr std::array<bool, 4> wszystkie{ true, true, true, true };
constexpr std::array<bool, 4> zadne{ false, false, false, false };

} // namespace

// Without a Map element only the add button is usable. Adding a picture turns all four controls on
// and counts one change.
TEST(PanelMapy, KontrolkiWlaczaObecnoscMapy)
{
    PanelZDokumentem t;
    t.panel.UpdateMapControls();
    EXPECT_EQ(t.wlaczone(), zadne);
    EXPECT_TRUE(t.panel.btnMapaDodaj->isEnabled());

    const QString picture = t.obraz();
    t.panel.WybierzObraz = [&] { return picture; };
    t.panel.btnMapaDodaj->click();
    EXPECT_EQ(t.wlaczone(), wszystkie);
    EXPECT_EQ(t.zmiany, 1);
    EXPECT_EQ(t.panel.Mapa().attribute("Source"), picture);

    // Hidden: the bar and its label go grey, the opacity is kept.
    t.panel.cbxMapaPokaz->click();
    // Hiding keeps the remove button and the check box usable but greys the bar and its label. The
    // written pair still carries 255.
    EXPECT_EQ(t.wlaczone(), (std::array<bool, 4>{ true, true, false, false }));
    EXPECT_EQ(t.ustawienia.last(), std::pair(false, 255));
    EXPECT_EQ(t.panel.Mapa().attribute("Visible"), "0");
    EXPECT_EQ(t.zmiany, 2);

    // Removal is the third change mark: add, hide, remove.
    t.panel.btnMapaUsun->click();
    EXPECT_TRUE(t.panel.Mapa().isNull());
    EXPECT_EQ(t.wlaczone(), zadne);
    EXPECT_EQ(t.zmiany, 3);
}

// Two failed adds, a text file with a .png name and a file that does not exist, each show one
// message and leave the serialized document byte for byte as before.
TEST(PanelMapy, PlikKtoryNieJestObrazemNicNieZmienia)
{
    PanelZDokumentem t;
    const QString text = t.dir.path() + "/notatka.png";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("to nie jest obraz");
    file.close();
    const QByteArray before = Rysunek::DoTekstu(t.document);

    // The lambda captures chosen by reference, and the click calls it within the same iteration,
    // so each click gets that iteration's path.
    for (const QString& chosen : { text, t.dir.path() + "/brak.png" }) {
        t.panel.WybierzObraz = [&] { return chosen; };
        t.panel.btnMapaDodaj->click();
    }
    EXPECT_EQ(Rysunek::DoTekstu(t.document), before);
    EXPECT_EQ(t.zmiany, 0);
    ASSERT_EQ(t.komunikaty.size(), 2);
    EXPECT_TRUE(t.komunikaty[0].contains("notatka.png"));
    EXPECT_TRUE(t.komunikaty[0].contains("nie jest obrazem"));

    // Cancelling the dialog does nothing either.
    t.panel.WybierzObraz = [] { return QString(); };
    // An empty path from the chooser shows no message, so the count stays at 2.
    t.panel.btnMapaDodaj->click();
    EXPECT_EQ(t.komunikaty.size(), 2);
    EXPECT_EQ(t.wlaczone(), zadne);
}

// A Map element put straight into the document is read into the controls. Opacity 100 and
// visibility must show in the bar, label and check box with no write back and no change mark.
TEST(PanelMapy, SynchronizacjaNieZmieniaRysunku)
{
    PanelZDokumentem t;
    QDomElement map = t.document.documentElement().appendChild(t.document.createElement("Map")).toElement();
    map.setAttribute("Visible", "1");
    map.setAttribute("Opacity", "100");
    t.panel.SyncMapControls();
    t.panel.UpdateMapControls();
    OdpalTimer(t.panel, "TimerUstawParamMapy"); // a change waiting to be written, if any
    EXPECT_EQ(t.panel.AdvTrackBar1->value(), 100);
    EXPECT_EQ(t.panel.Label01->text(), "100");
    EXPECT_TRUE(t.panel.cbxMapaPokaz->isChecked());
    EXPECT_EQ(t.wlaczone(), wszystkie);
    EXPECT_EQ(t.zmiany, 0);
    EXPECT_TRUE(t.ustawienia.isEmpty());
}

// With each pause firing the timer, 256 slider moves in four sweeps produce exactly four writes
// and four change marks, the last with opacity 0.
TEST(PanelMapy, PrzeciaganieSuwakaToJednaZmianaNaPrzerwe)
{
    PanelZDokumentem t;
    ASSERT_TRUE(t.panel.DodajMapeZPliku(t.obraz()));
    // Resets the count so the add's own change mark is not among the four.
    t.zmiany = 0;
    // 256 positions from 255 down to 0 in four quick sweeps, with a pause
    // after each.
    int position = 255;
    for (int sweep = 0; sweep < 4; ++sweep) {
        for (int step = 0; step < 64; ++step)
            t.panel.AdvTrackBar1->setValue(position--);
        // After 64 steps position is one below the last value set, so position + 1 is the value
        // the label must already show before the timer fires: 192, 128, 64, then 0.
        EXPECT_EQ(t.panel.Label01->text(), QString::number(position + 1));
        EXPECT_TRUE(OdpalTimer(t.panel, "TimerUstawParamMapy")); // the pause
    }
    EXPECT_EQ(t.zmiany, 4);
    ASSERT_EQ(t.ustawienia.size(), 4);
    EXPECT_EQ(t.ustawienia.last(), std::pair(true, 0));
    EXPECT_EQ(t.panel.Mapa().attribute("Opacity"), "0");
}
