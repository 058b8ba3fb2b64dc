/*
 * Tests the TFrmEdytor editor frame through a gtest fixture. The fixture loads an XML drawing with
 * rysunek, attaches it to a 1000 x 600 frame and records every notification the frame sends back.
 * The tests check the view's scale and offset after fitting, wheel zoom and right-button panning.
 * They also cover commands passed by name to Polecenie, selection, dropped component files and the
 * paint bands. Input reaches the frame's own handlers through QApplication::sendEvent. Rendering
 * is checked by grabbing the widget and sampling pixels at drawing points mapped with
 * RysunekNaEkran.
 */
#include "editor/FrmEdytor.h"

#include "support/TestSupport.h"
#include "document/MapaTla.h"
#include "render/FunGDI.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>

#include <gtest/gtest.h>

using taktikon::test::Raporty;
using taktikon::test::rysunek;

namespace {

// One notification as handed to the callback given to PodlaczDokument: its name, a text parameter
// and the DOM node it concerns, kept in arrival order.
struct Powiadomienie {
    QString nazwa;
    QString parametr;
    QDomNode wezel;
};

// A frame of 1000 x 600 with a drawing attached; the notifications it sends
// are kept.
class Edytor : public ::testing::Test {
protected:
    // Replaces the drawing and sizes the frame before attaching it, so that a fit on attach
    // (dopasuj true) works against the final 1000 x 600 canvas. The lambda captures this, so
    // notifications keep landing in powiadomienia until the fixture is destroyed.
    void Podlacz(const QByteArray& xml, bool dopasuj = true)
    {
        dokument = rysunek(xml);
        ramka.resize(1000, 600);
        ramka.PodlaczDokument(
            &dokument,
            [this](const QString& n, const QString& p, const QDomNode& w) { powiadomienia.push_back({ n, p, w }); },
            dopasuj);
        // The first Layer element becomes the working layer; a drawing without one passes a null
        // element, as firstChildElement returns for no match.
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
    }
    // Names only, in arrival order, so a whole notification sequence can be compared in one
    // assertion.
    QStringList Nazwy() const
    {
        QStringList nazwy;
        for (const Powiadomienie& p : powiadomienia)
            nazwy << p.nazwa;
        return nazwy;
    }
    // Only the vertical angle delta is set; 120 is one standard wheel notch and a negative value
    // rolls toward the user. The local position is also mapped to global because QWheelEvent
    // carries both.
    void Kolko(QPoint poz, int delta, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QWheelEvent e(poz, ramka.mapToGlobal(poz), QPoint(), QPoint(0, delta), Qt::NoButton, mod, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(&ramka, &e);
    }
    // przycisk is the button that caused the event and przyciski the buttons held after it; a move
    // passes Qt::NoButton with the held set.
    void Mysz(QEvent::Type typ, QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski)
    {
        QMouseEvent e(typ, poz, ramka.mapToGlobal(poz), przycisk, przyciski, Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    }
    // Zoom 1 from the initial 0.2: 0.2 x 2 x 2 x 1.25.
    void SkalaJeden()
    {
        // Resetting first makes the product start from 0.2 at the origin whatever fit Podlacz may
        // have done.
        ramka.ZresetujWidok();
        ramka.Powieksz(QPoint(0, 0), 1, true);
        ramka.Powieksz(QPoint(0, 0), 1, true);
        ramka.Powieksz(QPoint(0, 0), 1, false);
        // ASSERT in a void helper only returns from the helper, so a failure here still lets the
        // calling test continue.
        ASSERT_FLOAT_EQ(ramka.Widok().Skala(), 1.0f);
        ASSERT_EQ(ramka.Widok().Przesuniecie(), QPoint(0, 0));
    }
    // Writes tresc into the test data directory and returns its path. WriteOnly truncates an
    // existing file of that name. The QFile closes on return, so the content is on disk before the
    // caller uses the path. A failed open is only an EXPECT, so the path is still returned.
    QString Plik(const QString& nazwa, const QByteArray& tresc)
    {
        const QString sciezka = QDir(taktikon::test::dataDir()).filePath(nazwa);
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
        return sciezka;
    }

    // Declared before ramka so the document outlives the frame, which keeps a pointer to it;
    // members are destroyed in reverse order.
    QDomDocument dokument;
    TFrmEdytor ramka;
    std::vector<Powiadomienie> powiadomienia;
};

// A closed 100 x 50 rectangle at the origin with a red fill.
constexpr const char* Prostokat100x50 = R"(<Taktikon LastId="1"><Guides/><Layer Id="Layer0" Visible="1">
    <Lines Id="Lines1" Points="0;0,100;0,100;50,0;50" Closed="1" Fill="FF0000FF"
           Pen="Color=000000FF;Width=0;DashStyle=0"/></Layer></Taktikon>)";

TEST_F(Edytor, DopasowanieMalegoRysunkuOgraniczaPowiekszenieIWysrodkowuje)
{
    // The margin alone would allow 1000 / (100 x 1.2), about 8.3, so the 2.0 cap decides. The
    // resulting 200 x 100 screen rectangle is centred at ((1000 - 200) / 2, (600 - 100) / 2) =
    // (400, 250).
    Podlacz(Prostokat100x50);
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 2.0f);
    EXPECT_EQ(ramka.Widok().Przesuniecie(), QPoint(400, 250));
    EXPECT_TRUE(ramka.isVisible());
}

TEST_F(Edytor, DopasowaniePustegoRysunkuResetujeWidok)
{
    // With nothing to fit, Dopasuj falls back to the reset view, undoing the zoom just made.
    Podlacz(R"(<Taktikon><Guides/><Layer Id="Layer0"/></Taktikon>)");
    ramka.Powieksz(QPoint(10, 10), 1, true);
    ramka.Dopasuj(false, TFrmEdytor::MarginesDopasowania);
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 0.2f);
    EXPECT_EQ(ramka.Widok().Przesuniecie(), QPoint(0, 0));
}

TEST_F(Edytor, MapaPoszerzaDopasowanie)
{
    Podlacz(Prostokat100x50);
    // Going by the 40 x 30 case below (five units per pixel), this picture covers 2000 x 1500
    // units and so dominates the fit bounds.
    QImage obraz(400, 300, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    const QString plik = QDir(taktikon::test::dataDir()).filePath("mapa.png");
    ASSERT_TRUE(obraz.save(plik));
    ASSERT_TRUE(ramka.DodajMape(plik));
    ramka.Dopasuj(false, TFrmEdytor::MarginesDopasowania);
    const TWidok& w = ramka.Widok();
    // min(1000 / (2000 x 1.2), 600 / (1500 x 1.2)) = min(0.4167, 0.3333) = 1/3, so height decides
    // and the map fills 500 of the 600 rows.
    EXPECT_NEAR(w.Skala(), 1.0 / 3.0, 1e-6);
    const QRect mapa = w.RysunekNaEkran(TGPRectF { 0, 0, 2000, 1500 });
    EXPECT_TRUE(QRect(0, 0, 1000, 600).contains(mapa)) << mapa.x() << "," << mapa.y();
    EXPECT_NEAR(mapa.center().x(), 500, 1);
    // The map shows under the drawing.
    const QImage ekran = ramka.grab().toImage();
    // The map centre is far from the 33 x 17 pixel rectangle and shows green; 5 pixels in from the
    // map's top-left corner lies inside the rectangle.
    EXPECT_EQ(QColor(ekran.pixel(mapa.center())), QColor(Qt::darkGreen));
    EXPECT_EQ(QColor(ekran.pixel(mapa.topLeft() + QPoint(5, 5))), QColor(Qt::red));

    // A hidden map no longer counts.
    ramka.UstawMape(false, 255);
    ramka.Dopasuj(false, TFrmEdytor::MarginesDopasowania);
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 2.0f);
    EXPECT_EQ(dokument.documentElement().firstChildElement("Map").attribute("Visible"), "0");
    ramka.UsunMape();
    EXPECT_TRUE(dokument.documentElement().firstChildElement("Map").isNull());
}

TEST_F(Edytor, PlaskiRysunekDopasowanyPrzyOtwarciuIPoleceniu)
{
    // A 40 x 30 picture is 200 x 150 units at the origin.
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    const QString mapa = QDir(taktikon::test::dataDir()).filePath("mapa_plaski.png");
    ASSERT_TRUE(obraz.save(mapa));
    struct Przypadek {
        const char* opis;
        const char* punkty;
        bool zMapa;
        TGPRectF granice; // what must end up centred on the canvas
    };
    // With a map, the bounds are the union of the line and the picture's 200 x 150 from the
    // origin; for example, the horizontal line gives 0,0 to 1600,800.
    const Przypadek przypadki[] = {
        { "horizontal line", "1000;800,1600;800", false, { 1000, 800, 600, 0 } },
        { "vertical line", "1200;300,1200;1100", false, { 1200, 300, 0, 800 } },
        { "single point", "1250;1250,1250;1250", false, { 1250, 1250, 0, 0 } },
        { "horizontal line and map", "1000;800,1600;800", true, { 0, 0, 1600, 800 } },
        { "vertical line and map", "1200;300,1200;1100", true, { 0, 0, 1200, 1100 } },
        { "single point and map", "1250;1250,1250;1250", true, { 0, 0, 1250, 1250 } },
    };
    for (const Przypadek& p : przypadki) {
        // Each case must fit the same way whether the fit happens on attaching or through an
        // explicit reset followed by Dopasuj.
        for (const bool naPolecenie : { false, true }) {
            SCOPED_TRACE(testing::Message() << p.opis << (naPolecenie ? ", fit command" : ", on opening"));
            dokument = rysunek(QByteArray(R"(<Taktikon><Guides/><Layer Id="Layer0" Visible="1"><Lines Id="l" Points=")")
                               + p.punkty + R"(" Closed="0" Pen="Color=000000FF;Width=1;DashStyle=0"/></Layer></Taktikon>)");
            if (p.zMapa) {
                ASSERT_TRUE(MapaTla::DodajMape(dokument, mapa));
                QDomElement m = MapaTla::Mapa(dokument);
                m.setAttribute("Visible", "1");
                m.setAttribute("Opacity", "255");
            }
            ramka.resize(1000, 600);
            // No callback is given, so this test records no notifications.
            ramka.PodlaczDokument(&dokument, nullptr, !naPolecenie);
            if (naPolecenie) {
                ramka.ZresetujWidok();
                ramka.Dopasuj(false, TFrmEdytor::MarginesDopasowania);
            }
            const TWidok& w = ramka.Widok();
            const QPoint lg = w.RysunekNaEkran(TGPPointF { p.granice.X, p.granice.Y });
            const QPoint pd = w.RysunekNaEkran(TGPPointF { p.granice.X + p.granice.Width, p.granice.Y + p.granice.Height });
            EXPECT_TRUE(lg.x() >= 0 && lg.y() >= 0 && pd.x() <= 1000 && pd.y() <= 600)
                << lg.x() << "," << lg.y() << " - " << pd.x() << "," << pd.y();
            EXPECT_NEAR((lg.x() + pd.x()) / 2.0, 500, 1);
            EXPECT_NEAR((lg.y() + pd.y()) / 2.0, 300, 1);
            // As large as the margin allows along the drawing's longer side,
            // and no closer than the cap for a lone point.
            const float skala = std::min({ p.granice.Width > 0 ? 1000 / (p.granice.Width * 1.2f) : 2.0f,
                                           p.granice.Height > 0 ? 600 / (p.granice.Height * 1.2f) : 2.0f, 2.0f });
            EXPECT_NEAR(w.Skala(), skala, 1e-4);
        }
    }
}

TEST_F(Edytor, KolkoPowiekszaWokolMyszyIZatrzymujeSieNaGranicach)
{
    Podlacz(Prostokat100x50);
    const QPoint mysz(317, 211);
    // The drawing point under the cursor is taken before zooming; after both zooms it must still
    // be under the cursor within 2 units.
    const TGPPointF pod = ramka.Widok().EkranNaRysunek(mysz);
    Kolko(mysz, -120);
    // A plain notch from 2.0 gives 1.6 (x 0.8); with Control the next notch halves it to 0.8.
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 1.6f);
    Kolko(mysz, -120, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 0.8f);
    const TGPPointF po = ramka.Widok().EkranNaRysunek(mysz);
    EXPECT_NEAR(po.X, pod.X, 2.0);
    EXPECT_NEAR(po.Y, pod.Y, 2.0);
    for (int i = 0; i < 20; ++i)
        Kolko(mysz, 120, Qt::ControlModifier);
    // Doubling from 0.8 passes 50 after six notches (51.2), so the remaining notches stay at the
    // upper limit.
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 50.0f);
    for (int i = 0; i < 30; ++i)
        Kolko(mysz, -120, Qt::ControlModifier);
    // Thirty halvings from 50 go far below 0.01, showing the lower limit holds.
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 0.01f);
    Kolko(mysz, 0); // sideways touchpad motion
    EXPECT_FLOAT_EQ(ramka.Widok().Skala(), 0.01f);
}

TEST_F(Edytor, PrawyPrzyciskPrzesuwaPozaProgiem)
{
    Podlacz(Prostokat100x50);
    const QPoint start = ramka.Widok().Przesuniecie();
    const int prog = QApplication::styleHints()->startDragDistance();
    Mysz(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
    // A move of exactly the drag distance is not yet beyond the threshold, so the view stays put.
    Mysz(QEvent::MouseMove, QPoint(100 + prog, 100), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start);
    Mysz(QEvent::MouseMove, QPoint(150, 130), Qt::NoButton, Qt::RightButton);
    // Once panning starts, the offset follows the full distance from the press point, (50, 30),
    // not just the part past the threshold.
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start + QPoint(50, 30));
    Mysz(QEvent::MouseMove, QPoint(140, 100), Qt::NoButton, Qt::RightButton);
    // Moving back is relative to the press point too, so the offset shrinks to (40, 0).
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start + QPoint(40, 0));
    Mysz(QEvent::MouseButtonRelease, QPoint(140, 100), Qt::RightButton, Qt::NoButton);
    Mysz(QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::NoButton);
    // After release, moves no longer pan.
    EXPECT_EQ(ramka.Widok().Przesuniecie(), start + QPoint(40, 0));
}

TEST_F(Edytor, RuchyMyszyPodajaPozycjeNaRysunku)
{
    Podlacz(Prostokat100x50);
    Mysz(QEvent::MouseMove, QPoint(401, 253), Qt::NoButton, Qt::NoButton);
    ASSERT_FALSE(powiadomienia.empty());
    EXPECT_EQ(powiadomienia.back().nazwa, "StatusBarMousePos");
    // At scale 2 with offset (400, 250), (401, 253) maps to (1 / 2, 3 / 2), reported with two
    // decimals and " ; " between them.
    EXPECT_EQ(powiadomienia.back().parametr, "0.50 ; 1.50");
}

// Counts the paints of a widget.
class LicznikMalowan : public QObject {
public:
    // Paint events seen since the last reset by the test.
    int liczba = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        liczba += e->type() == QEvent::Paint ? 1 : 0;
        // Returning false passes every event on, so the widget still paints.
        return false;
    }
};

TEST_F(Edytor, KazdePolecenieOdswiezaANieznaneSaZglaszane)
{
    Podlacz(Prostokat100x50);
    LicznikMalowan licznik;
    ramka.installEventFilter(&licznik);
    // Flushes paints pending from attaching so they are not counted for the first command.
    QApplication::processEvents();
    const struct {
        const char* polecenie;
        const char* p1;
        int segmenty;
        bool zgloszone;
    } przypadki[] = {
        { "LiczbaSegmentow", "36", 36, false }, { "LiczbaSegmentow", "abc", 12, false },
        { "LiczbaSegmentow", "", 12, false },   { "Nieznane", "", 12, true },
        { "liczbasegmentow", "7", 12, true },
    };
    for (const auto& p : przypadki) {
        // Created per case so it captures only the reports raised by this command.
        Raporty raporty;
        licznik.liczba = 0;
        ramka.Polecenie(p.polecenie, p.p1);
        QApplication::processEvents();
        EXPECT_EQ(ramka.LiczbaSegmentow(), p.segmenty) << p.polecenie << " " << p.p1;
        EXPECT_GE(licznik.liczba, 1) << p.polecenie;
        if (p.zgloszone) {
            EXPECT_EQ(raporty.kody, QStringList { "UFE.W.844" });
            EXPECT_EQ(raporty.wiadomosci, QStringList { QString("Nieznane polecenie '") + p.polecenie + "'" });
        } else {
            EXPECT_TRUE(raporty.kody.isEmpty());
        }
    }
    ramka.removeEventFilter(&licznik);
}

TEST_F(Edytor, TabelaPolecenWymieniaKazdePolecenie)
{
    const QStringList wszystkie { "BudujPunktyPrzyciagania", "GenerujAktualne", "ZaznaczWszystko", "PrzerwijRysowanie",
                                  "PrzeladujObraz", "LiczbaSegmentow", "EdycjaObiektu", "WlasciwosciObiektu",
                                  "WlasciwosciAktualizuj", "ObiektTekstowyAktualizuj", "UsunLiniePomocnicze",
                                  "WyjscieZGrupy" };
    // QStringList equality is ordered, so the table must list the commands in exactly this order.
    EXPECT_EQ(ramka.NazwyPolecen(), wszystkie);
}

TEST_F(Edytor, ZaznaczWszystkoPowiadamiaGospodarza)
{
    Podlacz(R"(<Taktikon><Guides/><Layer Id="Layer0"><Lines Id="a" Points="0;0,10;10"/>
        <Lines Id="b" Points="5;5,20;20"/></Layer></Taktikon>)");
    powiadomienia.clear();
    ramka.Polecenie("ZaznaczWszystko");
    EXPECT_EQ(ramka.LiczbaZaznaczonych(), 2);
    // The host first learns the current element, which is the first selected object a, and then
    // gets the component toggle.
    EXPECT_EQ(Nazwy(), (QStringList { "ElementAktualny", "KomponentyOnOff" }));
    EXPECT_EQ(powiadomienia[0].wezel.toElement().attribute("Id"), "a");
    // The band spans both objects (Guides 2, Layer 3).
    EXPECT_EQ(ramka.ZakresOd(), 4);
    EXPECT_EQ(ramka.ZakresDo(), 5);
}

TEST_F(Edytor, UsuniecieWszystkichProwadnicZmieniaRysunek)
{
    Podlacz(R"(<Taktikon><Guides><Guide Id="g1" Pos="1;1" Angle="0"/><Guide Id="g2" Pos="5;5" Angle="90"/>
        </Guides><Layer Id="Layer0"/></Taktikon>)");
    powiadomienia.clear();
    ramka.Polecenie("UsunLiniePomocnicze");
    // The Guides element itself stays; only its children go, and the host is told only that the
    // drawing changed.
    EXPECT_FALSE(dokument.documentElement().firstChildElement("Guides").hasChildNodes());
    EXPECT_EQ(Nazwy(), QStringList { "ZmianyNaTRUE" });
}

TEST_F(Edytor, WywolanieOknaStylu)
{
    Podlacz(Prostokat100x50);
    ramka.Polecenie("ZaznaczWszystko");
    powiadomienia.clear();
    // Of the three calls, only ZmianyNaTRUE reaches the host; the default Fill value is kept in
    // WartosciDomyslne and Repaint sends nothing.
    ramka.WywolanieOkna("UstawDefWartosc", "Fill", "00FF00FF");
    ramka.WywolanieOkna("Repaint", "", "");
    ramka.WywolanieOkna("ZmianyNaTRUE", "", "");
    EXPECT_EQ(ramka.WartosciDomyslne().Wartosc("Fill"), "00FF00FF");
    EXPECT_EQ(Nazwy(), QStringList { "ZmianyNaTRUE" });
}

TEST_F(Edytor, UpuszczoneKomponentyUkladaneOdPunktuUpuszczenia)
{
    const QString a = Plik("a.xqxc", R"(<Taktikon><Lines Id="x" Points="0;0,100;0,100;40,0;40" Closed="1" Fill="FF0000FF"/></Taktikon>)");
    const QString b = Plik("b.xqxc", R"(<Taktikon><Lines Id="y" Points="7;3,67;3,67;63,7;63" Closed="1"/></Taktikon>)");
    // No fit on attaching, because SkalaJeden sets the view itself and makes screen and drawing
    // coordinates equal.
    Podlacz(R"(<Taktikon LastId="0"><Guides/><Layer Id="Layer0"/></Taktikon>)", false);
    SkalaJeden();
    powiadomienia.clear();
    ramka.UpuscKomponenty({ a, b }, QPoint(400, 300));
    ASSERT_EQ(ramka.LiczbaZaznaczonych(), 2);
    const QRect pierwszy = TFunGDI::NodeBounds(ramka.Zaznaczone().Lista()[0]).toQRect();
    const QRect drugi = TFunGDI::NodeBounds(ramka.Zaznaczone().Lista()[1]).toQRect();
    // The first 100 x 40 component is centred on the drop point (400, 300), giving a top-left of
    // (350, 280). The second, 60 x 60, centred there would start at (370, 270).
    EXPECT_EQ(pierwszy, QRect(350, 280, 100, 40));
    EXPECT_EQ(drugi, QRect(420, 290, 60, 60)); // centred, then 50 right and 20 down
    // Hit areas are rebuilt after the drop, so a click point inside the first object finds it.
    EXPECT_EQ(ramka.Sesja().Obszary.ZnajdzObiekt(QPoint(360, 300)), ramka.Zaznaczone().Lista()[0]);
    EXPECT_EQ(ramka.AktualnyElement(), ramka.Zaznaczone().Lista()[0]);
    EXPECT_TRUE(Nazwy().contains("ZmianyNaTRUE"));
    EXPECT_EQ(Nazwy().last(), "KomponentyOnOff");
    // Both dropped objects are added as children of the working layer.
    EXPECT_EQ(dokument.documentElement().firstChildElement("Layer").childNodes().size(), 2);
}

TEST_F(Edytor, UpuszczenieNaUkrytaLubZablokowanaWarstweOdrzucone)
{
    const QString a = Plik("a.xqxc", R"(<Taktikon><Lines Id="x" Points="0;0,10;10"/></Taktikon>)");
    for (const char* warstwa : { R"(Visible="0")", R"(Blocked="1")" }) {
        // Each pass attaches a fresh document, so the second case does not see the first case's
        // layer.
        Podlacz(QByteArray(R"(<Taktikon><Guides/><Layer Id="Layer0" )") + warstwa + "/></Taktikon>");
        QStringList komunikaty;
        // The message hook is set through the class, so it is cleared right after the drop to keep
        // it from reaching later tests.
        TFrmEdytor::UstawPokazKomunikat([&](QWidget*, const QString& t) { komunikaty << t; });
        powiadomienia.clear();
        ramka.UpuscKomponenty({ a }, QPoint(10, 10));
        TFrmEdytor::UstawPokazKomunikat(nullptr);
        EXPECT_EQ(komunikaty, QStringList { TFrmEdytor::KomunikatWarstwy });
        EXPECT_FALSE(dokument.documentElement().firstChildElement("Layer").hasChildNodes());
        EXPECT_EQ(Nazwy(), QStringList { "KomponentyOnOff" });
    }
}

TEST_F(Edytor, MalowanieWTrakciePrzeciaganiaRysujeTylkoAktywnePasmo)
{
    Podlacz(R"(<Taktikon><Guides/><Layer Id="Layer0">
        <Lines Id="a" Points="0;0,100;0,100;100,0;100" Closed="1" Fill="FF0000FF"/>
        <Lines Id="b" Points="200;0,300;0,300;100,200;100" Closed="1" Fill="00FF00FF"/>
        <Lines Id="c" Points="400;0,500;0,500;100,400;100" Closed="1" Fill="0000FFFF"/></Layer></Taktikon>)");
    ramka.Polecenie("ZaznaczWszystko");
    QApplication::processEvents();
    ramka.repaint();
    // The first paint after select-all fixes the band count that later plain repaints must keep.
    const int przebudowy = ramka.Pasma().LiczbaPrzebudowan();
    EXPECT_EQ(ramka.LiczbaWszystkich(), 3);
    for (int i = 0; i < 5; ++i)
        ramka.repaint();
    EXPECT_EQ(ramka.Pasma().LiczbaPrzebudowan(), przebudowy);
    ramka.Powieksz(QPoint(500, 300), 1, false);
    ramka.repaint();
    ramka.repaint();
    // A zoom needs exactly one rebuild, even across the two repaints that follow it.
    EXPECT_EQ(ramka.Pasma().LiczbaPrzebudowan(), przebudowy + 1);

    // Every object shows, whichever band it is in.
    const QImage obraz = ramka.grab().toImage();
    const TWidok& w = ramka.Widok();
    // The centre of each square is sampled, one per object.
    EXPECT_EQ(QColor(obraz.pixel(w.RysunekNaEkran(TGPPointF { 50, 50 }))), QColor(Qt::red));
    EXPECT_EQ(QColor(obraz.pixel(w.RysunekNaEkran(TGPPointF { 250, 50 }))), QColor(Qt::green));
    EXPECT_EQ(QColor(obraz.pixel(w.RysunekNaEkran(TGPPointF { 450, 50 }))), QColor(Qt::blue));
}

TEST_F(Edytor, AktywnePasmoNadazaZaSwoimiObiektamiMiedzyPrzebudowami)
{
    Podlacz(R"(<Taktikon><Guides/><Layer Id="Layer0">
        <Lines Id="a" XIndex="3" Points="0;0,100;0,100;100,0;100" Closed="1" Fill="FF0000FF"/>
        <Lines Id="b" XIndex="4" Points="200;0,300;0,300;100,200;100" Closed="1" Fill="00FF00FF"/></Layer></Taktikon>)",
            false);
    // At scale 1, drawing units equal pixels, so the raw pixel positions below line up with the
    // squares.
    SkalaJeden();
    const QDomElement a = dokument.documentElement().firstChildElement("Layer").firstChildElement("Lines");
    ramka.UstawZaznaczenie({ a }, a);
    ramka.grab();
    // The grab has painted once and built the bands; the count must stay fixed through the DOM
    // edits below.
    const int przebudowy = ramka.Pasma().LiczbaPrzebudowan();

    // A drag changes the selected object's points without a rebuild.
    a.toElement().setAttribute("Points", "0;200,100;200,100;300,0;300");
    // The change is made straight in the DOM with no call to the frame, yet the object draws at
    // its new place, and its old place is white.
    QImage obraz = ramka.grab().toImage();
    EXPECT_EQ(QColor(obraz.pixel(50, 250)), QColor(Qt::red));
    EXPECT_EQ(QColor(obraz.pixel(50, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(obraz.pixel(250, 50)), QColor(Qt::green));

    // An object taken out of the drawing is not drawn from the kept list.
    QDomElement(a).parentNode().removeChild(a);
    obraz = ramka.grab().toImage();
    EXPECT_EQ(QColor(obraz.pixel(50, 250)), QColor(Qt::white));
    EXPECT_EQ(ramka.Pasma().LiczbaPrzebudowan(), przebudowy);
}

TEST_F(Edytor, ZapytaniaNadazajaZaZaznaczeniem)
{
    Podlacz(R"(<Taktikon><Guides/><Layer Id="Layer0"><Group Id="g"><Lines Id="a" Points="0;0,10;10"/></Group>
        </Layer></Taktikon>)");
    // With nothing selected, nothing can be deleted and there is no current group; an idle frame
    // is not busy.
    EXPECT_FALSE(ramka.MoznaUsunac());
    EXPECT_FALSE(ramka.AktualnyToGrupa());
    EXPECT_FALSE(ramka.Zajety());
    ramka.Polecenie("ZaznaczWszystko");
    EXPECT_TRUE(ramka.MoznaUsunac());
    // Select-all makes the Group the current element, since it is the layer's only child.
    EXPECT_TRUE(ramka.AktualnyToGrupa());
}

TEST_F(Edytor, ZmianaFokusuPowiadamiaGospodarza)
{
    Podlacz(Prostokat100x50);
    powiadomienia.clear();
    QFocusEvent wejscie(QEvent::FocusIn);
    QApplication::sendEvent(&ramka, &wejscie);
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(&ramka, &wyjscie);
    // Gaining and losing focus each send one component toggle; the one checked here carries an
    // empty parameter.
    EXPECT_EQ(Nazwy(), (QStringList { "KomponentyOnOff", "KomponentyOnOff" }));
    EXPECT_TRUE(powiadomienia[0].parametr.isEmpty());
}

} // namespace
