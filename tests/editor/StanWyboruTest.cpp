// The selection tool driven through the editor frame with mouse events, at
// zoom 1 with the drawing origin at the canvas origin.
#include "editor/FrmEdytor.h"
#include "editor/StanWyboru.h"

#include "support/TestSupport.h"
#include "document/FunXML.h"
#include "shared/Punkty.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStyleHints>

#include <functional>

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

// Two filled rectangles side by side, a group of two small ones below them
// and a text; all pens invisible, so the hit areas are the fills.
constexpr const char* Rysunek = R"(<Taktikon LastId="9"><Guides/><Layer Id="L1" Visible="1">
    <Lines Id="A" Points="0;0,100;0,100;50,0;50" Closed="1" Fill="FF0000FF" Pen="Color=00000000;Width=0"/>
    <Lines Id="B" Points="200;0,300;0,300;50,200;50" Closed="1" Fill="00FF00FF" Pen="Color=00000000;Width=0"/>
    <Group Id="G">
      <Lines Id="G1" Points="0;200,50;200,50;250,0;250" Closed="1" Fill="0000FFFF" Pen="Color=00000000;Width=0"/>
      <Lines Id="G2" Points="100;200,150;200,150;250,100;250" Closed="1" Fill="0000FFFF" Pen="Color=00000000;Width=0"/>
    </Group></Layer></Taktikon>)";

class Wybor : public ::testing::Test {
protected:
    void SetUp() override
    {
        dokument = rysunek(Rysunek);
        ramka.resize(1000, 600);
        ramka.PodlaczDokument(
            &dokument,
            [this](const QString& n, const QString& p, const QDomNode& w) {
                nazwy << n;
                parametry << p;
                if (n == "ElementAktualny")
                    aktualne << w;
            },
            false);
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
        ramka.ZresetujWidok();
        ramka.Powieksz(QPoint(0, 0), 1, true);
        ramka.Powieksz(QPoint(0, 0), 1, true);
        ramka.Powieksz(QPoint(0, 0), 1, false);
        ASSERT_FLOAT_EQ(ramka.Widok().Skala(), 1.0f);
        TFunXML::RenumberXIndex(dokument.documentElement());
        prog = QApplication::styleHints()->startDragDistance();
    }
    QDomNode W(const QString& id) { return TFunXML::FindById(dokument.documentElement(), id); }
    TVGPointF Punkty(const QString& id) { return TPunkty(W(id), "Points").ToArray(); }
    void Mysz(QEvent::Type typ, QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
              Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QMouseEvent e(typ, poz, ramka.mapToGlobal(poz), przycisk, przyciski, mod);
        QApplication::sendEvent(&ramka, &e);
    }
    void Klik(QPoint poz, Qt::KeyboardModifiers mod = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        Mysz(QEvent::MouseButtonPress, poz, b, b, mod);
        Mysz(QEvent::MouseButtonRelease, poz, b, Qt::NoButton, mod);
    }
    // Press, one move beyond the threshold, then to each point, release at
    // the last; the modifiers only on the last move and the release.
    void Przeciagnij(QPoint od, QList<QPoint> przez, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Mysz(QEvent::MouseButtonPress, od, Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < przez.size(); ++i)
            Mysz(QEvent::MouseMove, przez[i], Qt::NoButton, Qt::LeftButton,
                 i + 1 == przez.size() ? mod : Qt::NoModifier);
        Mysz(QEvent::MouseButtonRelease, przez.last(), Qt::LeftButton, Qt::NoButton, mod);
        // Moves with modifiers held are coalesced until the queued events
        // are through.
        QCoreApplication::processEvents();
    }
    QStringList Zaznaczone() const { return taktikon::test::idy(ramka.Zaznaczone().Lista()); }
    // A paint lays the grips out where the hover looks for them.
    QImage Maluj()
    {
        QImage obraz(ramka.size(), QImage::Format_ARGB32_Premultiplied);
        ramka.render(&obraz);
        return obraz;
    }
    TStanWyboru& Stan() { return dynamic_cast<TStanWyboru&>(ramka.Narzedzia().Stan()); }
    int Zmiany() const { return int(nazwy.count("ZmianyNaTRUE")); }
    // The status-bar hints sent, in order.
    QStringList Podpowiedzi() const
    {
        QStringList p;
        for (qsizetype i = 0; i < nazwy.size(); ++i)
            if (nazwy[i] == "StatusBarSMS")
                p << parametry[i];
        return p;
    }

    QDomDocument dokument;
    TFrmEdytor ramka;
    QStringList nazwy, parametry;
    QList<QDomNode> aktualne;
    int prog = 0;
};

TEST(WyborKlikniecia, ZasadyWedlugTrafieniaZaznaczeniaICtrl)
{
    using S = TStanWyboru::TSkutekKlikniecia;
    struct Przypadek {
        bool trafiony, zaznaczony, ctrl;
        S skutek;
    };
    for (const Przypadek& p : { Przypadek { false, false, false, S::Wyczysc }, Przypadek { false, false, true, S::BezZmian },
                                Przypadek { true, false, false, S::Jedyny }, Przypadek { true, false, true, S::Dodaj },
                                Przypadek { true, true, true, S::Usun }, Przypadek { true, true, false, S::BezZmian } })
        EXPECT_EQ(TStanWyboru::SkutekKlikniecia(p.trafiony, p.zaznaczony, p.ctrl), p.skutek)
            << p.trafiony << p.zaznaczony << p.ctrl;
}

TEST_F(Wybor, KliknieciaZaznaczajaDodajaUsuwajaICzyszcza)
{
    Klik({ 50, 25 });
    EXPECT_EQ(Zaznaczone(), QStringList { "A" });
    ASSERT_FALSE(aktualne.isEmpty());
    EXPECT_EQ(aktualne.last(), W("A")); // the host hears of the current element
    Klik({ 250, 25 }, Qt::ControlModifier);
    EXPECT_EQ(Zaznaczone(), (QStringList { "A", "B" }));
    Klik({ 50, 25 }, Qt::ControlModifier);
    EXPECT_EQ(Zaznaczone(), QStringList { "B" });
    EXPECT_EQ(ramka.AktualnyElement(), W("A")); // removed, still current
    Klik({ 500, 500 }, Qt::ControlModifier);
    EXPECT_EQ(Zaznaczone(), QStringList { "B" });
    Klik({ 500, 500 });
    EXPECT_TRUE(Zaznaczone().isEmpty());
    Klik({ 25, 225 }); // a member of a group picks the group
    EXPECT_EQ(Zaznaczone(), QStringList { "G" });
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Wybor, LassoWPrawoZaznaczaCalkowicieWewnatrzWLewoTakzeDotkniete)
{
    // To the right over A whole and half of B.
    Przeciagnij({ -10, -10 }, { QPoint(50, 50), QPoint(250, 60) });
    EXPECT_EQ(Zaznaczone(), QStringList { "A" });
    EXPECT_EQ(ramka.AktualnyElement(), W("A"));
    EXPECT_TRUE(Stan().Ramka().isEmpty());
    // The same rectangle to the left also takes B.
    Przeciagnij({ 250, 60 }, { QPoint(100, 30), QPoint(-10, -10) });
    EXPECT_EQ(Zaznaczone(), (QStringList { "A", "B" }));
    // Around one member of the group: to the right nothing, to the left the
    // group, never the member.
    Przeciagnij({ -10, 190 }, { QPoint(30, 230), QPoint(60, 260) });
    EXPECT_TRUE(Zaznaczone().isEmpty());
    Przeciagnij({ 60, 260 }, { QPoint(30, 230), QPoint(-10, 190) });
    EXPECT_EQ(Zaznaczone(), QStringList { "G" });
    // Ctrl adds to what is selected.
    Przeciagnij({ 310, 60 }, { QPoint(250, 30), QPoint(150, -10) }, Qt::ControlModifier);
    EXPECT_EQ(Zaznaczone(), (QStringList { "B", "G" }));
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Wybor, PrzesuniecieZapisujeRazPrzyZwolnieniu)
{
    Przeciagnij({ 50, 25 }, { QPoint(50 + prog + 1, 25), QPoint(80, 45) });
    EXPECT_EQ(Zaznaczone(), QStringList { "A" }); // the dragged object was taken
    EXPECT_EQ(Punkty("A"), (TVGPointF { { 30, 20 }, { 130, 20 }, { 130, 70 }, { 30, 70 } }));
    EXPECT_EQ(Zmiany(), 1);
    EXPECT_EQ(Stan().Tryb(), TStanWyboru::TTryb::Spoczynek);
    // Picked at its new place without a rebuild.
    Klik({ 500, 500 });
    Klik({ 120, 60 });
    EXPECT_EQ(Zaznaczone(), QStringList { "A" });
}

TEST_F(Wybor, DokumentBezZmianPodczasPrzeciagania)
{
    Klik({ 50, 25 });
    const QString przed = dokument.toString();
    Mysz(QEvent::MouseButtonPress, { 50, 25 }, Qt::LeftButton, Qt::LeftButton);
    Mysz(QEvent::MouseMove, { 90, 65 }, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Stan().Tryb(), TStanWyboru::TTryb::Przesuwanie);
    const QImage obraz = Maluj();
    EXPECT_EQ(dokument.toString(), przed);
    // The red rectangle is shown moved by (40, 40), the green one stays.
    EXPECT_EQ(obraz.pixel(130, 80), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(obraz.pixel(250, 25), qRgb(0, 255, 0));
    EXPECT_EQ(Stan().ProstokatDocelowy().X, ramka.Sesja().ProstokatZaznaczenia.X + 40.0f);
    EXPECT_TRUE(parametry.contains("<b>Przesunięcie obiektu</b>: 40.00 × 40.00,  <b>Ctrl</b> – poziomo/pionowo,  "
                                   "<b>Alt</b> – bez przyciągania"));
    Mysz(QEvent::MouseMove, { 50, 25 }, Qt::NoButton, Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, { 50, 25 }, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dokument.toString(), przed); // back where it started: no change
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Wybor, ZmianaPowiekszeniaPodczasPrzesuwaniaOdrysowujePodgladDlaNowegoWidoku)
{
    Klik({ 50, 25 });
    Mysz(QEvent::MouseButtonPress, { 50, 25 }, Qt::LeftButton, Qt::LeftButton);
    Mysz(QEvent::MouseMove, { 90, 65 }, Qt::NoButton, Qt::LeftButton);
    ramka.Powieksz(QPoint(0, 0), 1, true); // zoom 2
    const QImage obraz = Maluj();
    // The rectangle moved by (40, 40) units: (80, 80) to (280, 180) now.
    EXPECT_EQ(obraz.pixel(250, 160), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(120, 60), qRgb(255, 255, 255));
    Mysz(QEvent::MouseButtonRelease, { 90, 65 }, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Punkty("A")[0], (TGPPointF { 40, 40 }));
}

TEST_F(Wybor, PunktOdniesieniaZostajeKandydatemPoZmianiePowiekszeniaPodczasPrzesuwania)
{
    Klik({ 50, 25 });
    Mysz(QEvent::MouseButtonPress, { 50, 25 }, Qt::LeftButton, Qt::LeftButton);
    Mysz(QEvent::MouseMove, { 90, 65 }, Qt::NoButton, Qt::LeftButton);
    ramka.Powieksz(QPoint(0, 0), 1, true); // zoom 2: the candidates are rebuilt
    // (4, 2) pixels from the press are (2, 1) units at zoom 2: within the
    // snap radius of the reference point, the centre (50, 25) of A.
    Mysz(QEvent::MouseMove, { 54, 27 }, Qt::NoButton, Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, { 54, 27 }, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Punkty("A"), (TVGPointF { { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } })) << "snapped back";
    EXPECT_EQ(Zmiany(), 0);
    // Once the move is over the point is no candidate any more.
    ramka.Polecenie("BudujPunktyPrzyciagania");
    EXPECT_TRUE(ramka.Sesja().Przyciaganie.PunktyPrzyciagania().empty());
}

TEST_F(Wybor, PrzesuniecieZCtrlZachowujeX)
{
    Klik({ 50, 25 });
    Przeciagnij({ 50, 25 }, { QPoint(50, 25 + prog + 1), QPoint(60, 65) }, Qt::ControlModifier);
    EXPECT_EQ(Punkty("A"), (TVGPointF { { 0, 40 }, { 100, 40 }, { 100, 90 }, { 0, 90 } }));
}

TEST_F(Wybor, UchwytObrotuObracaODziewiecdziesiatSpodSrodka)
{
    Klik({ 50, 25 });
    Maluj();
    const TGrip obrot = ramka.Sesja().Uchwyty[GripRotation];
    ASSERT_GT(obrot.X, 100);
    Mysz(QEvent::MouseMove, { obrot.X, obrot.Y }, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Stan().IndeksUchwytu(), GripRotation);
    const QRect e = ramka.Sesja().EkranZaznaczenia;
    const QPoint srodek(e.x() + e.width() / 2, e.y() + e.height() / 2);
    Mysz(QEvent::MouseButtonPress, { obrot.X, obrot.Y }, Qt::LeftButton, Qt::LeftButton);
    Mysz(QEvent::MouseMove, srodek + QPoint(0, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Stan().KatObrotu(), 90);
    EXPECT_FALSE(Stan().PodgladTransformacji().isNull());
    // The preview shows the rectangle upright about its centre (50, 25).
    const QImage obraz = Maluj();
    EXPECT_EQ(obraz.pixel(35, 60), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(90, 25), qRgb(255, 255, 255));
    Mysz(QEvent::MouseButtonRelease, srodek + QPoint(0, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Stan().KatObrotu(), -1);
    EXPECT_EQ(Zmiany(), 1);
    // Turned about its centre (50, 25): the top-left corner goes to the
    // top-right of the upright rectangle.
    const TVGPointF p = Punkty("A");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].X, 75.0f, 0.6f);
    EXPECT_NEAR(p[0].Y, -25.0f, 0.6f);
    EXPECT_NEAR(p[2].X, 25.0f, 0.6f);
    EXPECT_NEAR(p[2].Y, 75.0f, 0.6f);
}

TEST_F(Wybor, PodpowiedzPrzeciagniecaZnikaZJegoKoncem)
{
    const auto obrot = [this] {
        Klik({ 50, 25 });
        Maluj();
        const TGrip g = ramka.Sesja().Uchwyty[GripRotation];
        Mysz(QEvent::MouseMove, { g.X, g.Y }, Qt::NoButton, Qt::NoButton);
        const QRect e = ramka.Sesja().EkranZaznaczenia;
        const QPoint srodek(e.x() + e.width() / 2, e.y() + e.height() / 2);
        Przeciagnij({ g.X, g.Y }, { QPoint(g.X, g.Y + prog + 1), srodek + QPoint(0, 100) });
    };
    struct Przypadek {
        const char* opis;
        std::function<void()> przeciagnij;
        QString podpowiedz; // shown during the drag
    };
    const Przypadek przypadki[] = {
        { "rubber band", [this] { Przeciagnij({ -10, -10 }, { QPoint(50, 50), QPoint(250, 60) }); },
          "<b>Wybór obiektów</b> ramką zaznaczania. <b>W lewo</b> - fragmenty obiektów, <b>W prawo</b> - całe "
          "obiekty" },
        { "move", [this] { Przeciagnij({ 50, 25 }, { QPoint(50 + prog + 1, 25), QPoint(80, 45) }); },
          "<b>Przesunięcie obiektu</b>: 30.00 × 20.00,  <b>Ctrl</b> – poziomo/pionowo,  <b>Alt</b> – bez "
          "przyciągania" },
        { "rotation", obrot, "<b>Obrót</b>: 90°,  <b>Ctrl</b> – co 15°" },
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        nazwy.clear();
        parametry.clear();
        p.przeciagnij();
        ASSERT_TRUE(Podpowiedzi().contains(p.podpowiedz)) << Podpowiedzi().join(" | ").toStdString();
        EXPECT_EQ(Podpowiedzi().last(), QString()) << "the drag is over";
        // Hovering a grip afterwards shows no stale hint.
        Klik({ 250, 25 });
        Maluj();
        const TGrip g = ramka.Sesja().Uchwyty[GripRotation];
        Mysz(QEvent::MouseMove, { g.X, g.Y }, Qt::NoButton, Qt::NoButton);
        ASSERT_EQ(Stan().IndeksUchwytu(), GripRotation);
        EXPECT_EQ(Podpowiedzi().last(), QString());
    }
}

TEST_F(Wybor, AltWylaczaPrzyciaganiePodczasPrzesuwania)
{
    for (const bool alt : { false, true }) {
        SCOPED_TRACE(alt ? "Alt" : "no Alt");
        SetUp();
        ramka.UstawOpcje("SnapDoPunktow", true);
        // A's top-right corner (100, 0) dragged to 3 units short of B's
        // top-left corner (200, 0).
        Przeciagnij({ 97, 2 }, { QPoint(97 + prog + 1, 2), QPoint(194, 5) },
                    alt ? Qt::AltModifier : Qt::NoModifier);
        const TVGPointF a = Punkty("A");
        ASSERT_EQ(a.size(), 4u);
        if (alt)
            EXPECT_EQ(a[1], (TGPPointF { 197, 3 })) << "moved by the mouse alone";
        else
            EXPECT_EQ(a[1], (TGPPointF { 200, 0 })) << "snapped onto B's corner";
    }
}

TEST_F(Wybor, JedenTekstSkalowanySzerokosciaZachowujeProporcje)
{
    dokument = rysunek(R"(<Taktikon LastId="9"><Guides/><Layer Id="L1" Visible="1">
        <Text Id="T" Pos="100;100" Rotare="0" Text="Napis" Font="Name=DejaVu Sans;Size=40.00;Style=0"
              Color="000000FF" Align="0" Fill="FFFFFF00" Pen="Color=00000000;Width=0" Padding="2.0"/>
        </Layer></Taktikon>)");
    ramka.PodlaczDokument(&dokument, nullptr, false);
    ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
    TFunXML::RenumberXIndex(dokument.documentElement());
    ramka.UstawZaznaczenie({ W("T") }, W("T"));
    Maluj();
    const TGPRectF o = ramka.Sesja().ProstokatZaznaczenia;
    ASSERT_GT(o.Width, 0.0f);
    const TGrip prawy = ramka.Sesja().Uchwyty[GripRight];
    Mysz(QEvent::MouseMove, { prawy.X, prawy.Y }, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(Stan().IndeksUchwytu(), GripRight);
    // The width grip without Ctrl: a shape would only widen.
    Przeciagnij({ prawy.X, prawy.Y }, { QPoint(prawy.X + prog + 1, prawy.Y), QPoint(prawy.X + 60, prawy.Y) });
    const float sx = (float(prawy.X + 60) - o.X) / o.Width;
    ASSERT_GT(sx, 1.2f);
    // Both factors equal sx, so the mean (the font's factor) is sx too.
    EXPECT_NEAR(TFunXML::ReadFont(W("T"), "Font").Size, 40.0f * sx, 0.02f * 40.0f * sx);
}

TEST_F(Wybor, UchwytPrawejKrawedziSkalujeSzerokosc)
{
    Klik({ 50, 25 });
    Maluj();
    const TGrip prawy = ramka.Sesja().Uchwyty[GripRight];
    Mysz(QEvent::MouseMove, { prawy.X, prawy.Y }, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(Stan().IndeksUchwytu(), GripRight);
    const float szerokosc = ramka.Sesja().ProstokatZaznaczenia.Width;
    Przeciagnij({ prawy.X, prawy.Y }, { QPoint(prawy.X + prog + 1, prawy.Y), QPoint(prawy.X + 50, prawy.Y + 7) });
    EXPECT_EQ(Zmiany(), 1);
    const TVGPointF p = Punkty("A");
    const float sx = (szerokosc + 50.0f) / szerokosc;
    EXPECT_NEAR(p[1].X, 100.0f * sx, 0.6f);
    EXPECT_NEAR(p[2].Y, 50.0f, 1e-3f); // the height stays
    EXPECT_NEAR(p[0].X, 0.0f, 0.6f);   // the anchor stays
}

TEST_F(Wybor, UchwytAktywnyPoZniknieciuZaznaczeniaNieZaczynaSkalowania)
{
    Klik({ 50, 25 });
    Maluj();
    const TGrip prawy = ramka.Sesja().Uchwyty[GripRight];
    Mysz(QEvent::MouseMove, { prawy.X, prawy.Y }, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(Stan().IndeksUchwytu(), GripRight);
    ramka.UstawZaznaczenie({}, {});
    Mysz(QEvent::MouseMove, { prawy.X, prawy.Y + 1 }, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Stan().IndeksUchwytu(), -1);
    Przeciagnij({ prawy.X, prawy.Y }, { QPoint(prawy.X + 50, prawy.Y + 50) });
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Wybor, PraweKlikniecieZaznaczaAPotemProsiOMenuPodreczne)
{
    Klik({ 250, 25 }, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Zaznaczone(), QStringList { "B" });
    ASSERT_EQ(nazwy.last(), "PokazPopmenuEdytora");
    const QPoint globalny = ramka.mapToGlobal(QPoint(250, 25));
    EXPECT_EQ(parametry.last(), QString("%1;%2").arg(globalny.x()).arg(globalny.y()));
}

TEST_F(Wybor, PlaskaLiniaSkalujeSieIObracaBezNieskonczonosci)
{
    // A line without a pen: its bounds are one unit high.
    QDomElement linia = dokument.createElement("Lines");
    linia.setAttribute("Id", "H");
    linia.setAttribute("Points", "400;300,600;300");
    linia.setAttribute("Pen", "Color=00000000;Width=0");
    dokument.documentElement().firstChildElement("Layer").appendChild(linia);
    TFunXML::RenumberXIndex(dokument.documentElement());
    ramka.Sesja().BudujListeObszarow();
    ramka.UstawZaznaczenie({ linia }, linia);
    Maluj();
    const TGPRectF o = ramka.Sesja().ProstokatZaznaczenia;
    ASSERT_GT(o.Width, 0.0f);
    const auto skonczone = [&] {
        for (const TGPPointF& p : Punkty("H"))
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return false;
        return true;
    };
    // Every scale grip, free and about the centre, then the rotation.
    for (const Qt::KeyboardModifiers mod : { Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier) })
        for (int g = GripTopLeft; g <= GripLeft; ++g) {
            Maluj();
            const TGrip u = ramka.Sesja().Uchwyty[size_t(g)];
            Mysz(QEvent::MouseMove, { u.X, u.Y }, Qt::NoButton, Qt::NoButton);
            // On so flat a frame the grips overlap; the first in order wins.
            ASSERT_GE(Stan().IndeksUchwytu(), GripTopLeft);
            Przeciagnij({ u.X, u.Y }, { QPoint(u.X + prog + 1, u.Y + prog + 1), QPoint(u.X + 9, u.Y + 12) }, mod);
            ASSERT_TRUE(skonczone()) << "grip " << g << ": " << linia.attribute("Points").toStdString();
            const TVGPointF p = Punkty("H");
            ASSERT_EQ(p[0].Y, p[1].Y) << "grip " << g; // still flat
        }
    Maluj();
    const TGrip obrot = ramka.Sesja().Uchwyty[GripRotation];
    Mysz(QEvent::MouseMove, { obrot.X, obrot.Y }, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(Stan().IndeksUchwytu(), GripRotation);
    const QRect e = ramka.Sesja().EkranZaznaczenia;
    Przeciagnij({ obrot.X, obrot.Y }, { QPoint(obrot.X, obrot.Y + prog + 1), QPoint(e.x() + e.width() / 2, e.y() + 200) });
    EXPECT_TRUE(skonczone()) << linia.attribute("Points").toStdString();
    const TVGPointF p = Punkty("H");
    EXPECT_NEAR(p[0].X, p[1].X, 0.01f); // now upright
}

} // namespace
