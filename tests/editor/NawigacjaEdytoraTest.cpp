// Moving about the canvas besides the right-button pan and the wheel zoom:
// the middle button, Shift and Alt with the wheel; and removing guides from
// a drawing that has none.
#include "editor/FrmEdytor.h"
#include "editor/PrzesuwanieWidoku.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

// Each test calls Podlacz before sending events; the frame and the collected notification names
// then stay shared by every event in that test.
class NawigacjaEdytora : public ::testing::Test {
protected:
    void Podlacz(const QByteArray& xml)
    {
        dokument = rysunek(xml);
        // The scroll steps in the wheel test come from this size: a tenth of 1000 is 100, a tenth
        // of 600 is 60.
        ramka.resize(1000, 600);
        ramka.PodlaczDokument(
            &dokument, [this](const QString& n, const QString&, const QDomNode&) { powiadomienia << n; }, true);
        // The working layer is the document's first Layer element, so a click can act on the
        // objects in it.
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
        // Attaching and choosing the layer may already send notifications; clearing them leaves
        // only those caused by the test's own events.
        powiadomienia.clear();
    }
    void Kolko(QPoint kat, Qt::KeyboardModifiers mod)
    {
        const QPoint poz(300, 200);
        // Every wheel turn lands at (300, 200) with no buttons held and no scroll phase, so only
        // the angle and the modifiers vary.
        QWheelEvent e(poz, ramka.mapToGlobal(poz), QPoint(), kat, Qt::NoButton, mod, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&ramka, &e);
    }
    void Mysz(QEvent::Type typ, QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski)
    {
        // Sent synchronously, so the view has already changed when the next line reads it.
        QMouseEvent e(typ, poz, ramka.mapToGlobal(poz), przycisk, przyciski, Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    }

    QDomDocument dokument;
    TFrmEdytor ramka;
    QStringList powiadomienia;
};

// A 100 x 50 closed rectangle with its corner at the origin, for the middle click to land on.
constexpr const char* Prostokat = R"(<Taktikon LastId="1"><Guides/><Layer Id="Layer0" Visible="1">
    <Lines Id="Lines1" Points="0;0,100;0,100;50,0;50" Closed="1" Pen="Color=000000FF;Width=0;DashStyle=0"/>
    </Layer></Taktikon>)";

} // namespace

TEST_F(NawigacjaEdytora, SrodkowyPrzyciskPrzesuwaINigdyNieDocieraDoNarzedzia)
{
    Podlacz(Prostokat);
    const QPoint start = ramka.Widok().Przesuniecie();
    const int prog = QApplication::styleHints()->startDragDistance();
    Mysz(QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
    // A move of exactly startDragDistance still leaves the view where it was: panning starts only
    // beyond that threshold.
    Mysz(QEvent::MouseMove, QPoint(100 + prog, 100), Qt::NoButton, Qt::MiddleButton);
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start);
    Mysz(QEvent::MouseMove, QPoint(160, 70), Qt::NoButton, Qt::MiddleButton);
    // Once panning starts, the offset counts from the press point, not from the threshold: (160,
    // 70) - (100, 100) gives (60, -30).
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start + QPoint(60, -30));
    Mysz(QEvent::MouseButtonRelease, QPoint(160, 70), Qt::MiddleButton, Qt::NoButton);
    // After the release, a move with no button held leaves the pan unchanged.
    Mysz(QEvent::MouseMove, QPoint(400, 300), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start + QPoint(60, -30));

    // A middle click on the rectangle selects nothing.
    const QPoint nad = ramka.Widok().RysunekNaEkran(TGPPointF { 50, 25 });
    Mysz(QEvent::MouseButtonPress, nad, Qt::MiddleButton, Qt::MiddleButton);
    Mysz(QEvent::MouseButtonRelease, nad, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(ramka.LiczbaZaznaczonych(), 0);
    // No ZmianyNaTRUE means the middle click did not count as an edit.
    EXPECT_FALSE(powiadomienia.contains("ZmianyNaTRUE"));
}

TEST_F(NawigacjaEdytora, KolkoZShiftPrzewijaWBokZAltWGoreIWDol)
{
    Podlacz(Prostokat);
    const float skala = ramka.Widok().Skala();
    const QPoint start = ramka.Widok().Przesuniecie();
    const struct {
        QPoint Kat;
        Qt::KeyboardModifiers Mod;
        QPoint Przesuniecie;
    } cases[] = {
        // A notch is a tenth of the canvas: 100 of 1000, 60 of 600.
        { { 0, 120 }, Qt::ShiftModifier, { 100, 0 } },
        { { 0, -240 }, Qt::ShiftModifier, { -200, 0 } },
        { { 0, -120 }, Qt::AltModifier, { 0, -60 } },
        // X11 turns an Alt turn sideways before the program sees it.
        { { 120, 0 }, Qt::AltModifier, { 0, 60 } },
        // A tilted wheel or a sideways swipe.
        { { -120, 0 }, Qt::NoModifier, { -100, 0 } },
    };
    for (const auto& c : cases) {
        const QPoint before = ramka.Widok().Przesuniecie();
        Kolko(c.Kat, c.Mod);
        // Each case compares the change from the pan before it, so the cases do not depend on each
        // other. The angle is printed so a failure shows which case failed.
        EXPECT_EQ(ramka.Widok().Przesuniecie() - before, c.Przesuniecie) << c.Kat.x() << "," << c.Kat.y();
        // No modified or sideways turn may zoom.
        EXPECT_FLOAT_EQ(ramka.Widok().Skala(), skala);
    }
    // Summing the cases gives x = 100 - 200 - 100 = -200 and y = -60 + 60 = 0.
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start + QPoint(-200, 0));

    // The plain wheel still zooms, Ctrl+Shift too.
    Kolko({ 0, 120 }, Qt::NoModifier);
    // One plain notch multiplies the zoom by 1.25.
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), skala * 1.25f);
    Kolko({ 0, 120 }, Qt::ControlModifier | Qt::ShiftModifier);
    // The Ctrl+Shift notch takes the zoom from 1.25 to 2.5 times the start, a factor of 2, so this
    // combination zooms instead of scrolling sideways.
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), skala * 2.5f);
}

TEST_F(NawigacjaEdytora, UsuniecieProwadnicGdyIchBrakNicNieZmienia)
{
    // A Guides element made only of whitespace counts as having no guide, the same as a
    // self-closed one.
    for (const char* guides : { "<Guides/>", "<Guides>\n  </Guides>" }) {
        Podlacz(QByteArray("<Taktikon LastId=\"1\">") + guides + "<Layer Id=\"Layer0\" Visible=\"1\"/></Taktikon>");
        const QString before = dokument.toString();
        ramka.Polecenie("UsunLiniePomocnicze");
        EXPECT_TRUE(powiadomienia.isEmpty()) << guides << ": " << powiadomienia.join(",").toStdString();
        // Comparing the whole serialised document catches any change, even one that sends no
        // notification.
        EXPECT_EQ(dokument.toString(), before);
    }

    // With a guide it goes, with one change.
    Podlacz(R"(<Taktikon LastId="2"><Guides><Guide Id="Guide2" Points="0;0,10;10"/></Guides>
               <Layer Id="Layer0" Visible="1"/></Taktikon>)");
    ramka.Polecenie("UsunLiniePomocnicze");
    EXPECT_EQ(powiadomienia, QStringList { "ZmianyNaTRUE" });
    // No child element is left under Guides.
    EXPECT_TRUE(dokument.documentElement().firstChildElement("Guides").firstChildElement().isNull());
}
