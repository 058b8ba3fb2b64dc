// The guide-line tool, driven through the frame.
#include "PlotnoNarzedzi.h"
#include "document/RozmiaryObiektow.h"
#include "editor/StanProwadnicy.h"
#include "geometry/FunMATH.h"

#include <cmath>

namespace {

using taktikon::test::PlotnoNarzedzi;

class Prowadnica : public PlotnoNarzedzi {
protected:
    // Returns a null element when the drawing has no Guides element.
    QDomElement Prowadnice() const { return dokument.documentElement().firstChildElement("Guides"); }
};

TEST_F(Prowadnica, NowaProwadnicaObracaSieCoPietnascieZCtrlAPotemPodazaZaMysza)
{
    ramka.UstawOpcje(Kanal::SnapDoLPomoc, true);
    UstawSkale(10.0f); // pixels fine enough for the angle below
    Narzedzie(Kanal::aLPomoc);
    Klik(0, 0);
    const QDomElement g = Prowadnice().lastChildElement("Guide");
    ASSERT_FALSE(g.isNull());
    // The new guide starts vertical at 90.00 and becomes the current element.
    EXPECT_EQ(g.attribute("Angle"), "90.00");
    EXPECT_EQ(g.attribute("Id"), "Guide0");
    EXPECT_EQ(ramka.AktualnyElement(), g);
    // This is 52.6° in radians; the mouse goes 40 units in that direction from the first click.
    const float kat = 52.6f * float(M_PI) / 180;
    Ruch(40 * std::cos(kat), 40 * std::sin(kat));
    // Without Ctrl the angle follows the mouse, staying within 0.1 of 52.6.
    EXPECT_NEAR(g.attribute("Angle").toFloat(), 52.6, 0.1);
    Ruch(40 * std::cos(kat), 40 * std::sin(kat), Qt::ControlModifier);
    EXPECT_EQ(g.attribute("Angle"), "60.00");
    EXPECT_EQ(podpowiedz, "Kąt linii pomocniczej: 60.00°,  <b>Ctrl</b> – co 15°");
    // The second click fixes the angle at 60, and the guide then moves with the mouse.
    Klik(40 * std::cos(kat), 40 * std::sin(kat), Qt::LeftButton, Qt::ControlModifier);
    Ruch(20, 30);
    EXPECT_EQ(TDMKodeki::StrToPointF(g.attribute("Pos")), (TGPPointF { 20, 30 }));
    EXPECT_EQ(podpowiedz, "Punkt linii pomocniczej: 20.00 ; 30.00");
    // Nothing is recorded until the third click, which records one change and clears the current
    // element.
    EXPECT_EQ(Zmiany(), 0);
    Klik(20, 30);
    EXPECT_EQ(Zmiany(), 1);
    EXPECT_TRUE(ramka.AktualnyElement().isNull());
    EXPECT_FALSE(ramka.Zajety());
    EXPECT_EQ(g.attribute("Angle"), "60.00");
}

TEST_F(Prowadnica, KazdyKlikniecieZmieniaPodpowiedzNaNastepnyKrok)
{
    Narzedzie(Kanal::aLPomoc);
    Ruch(10, 20);
    EXPECT_EQ(podpowiedz, "Punkt linii pomocniczej: 10.00 ; 20.00");
    Klik(10, 20);
    EXPECT_EQ(podpowiedz, "Kąt linii pomocniczej: 90.00°,  <b>Ctrl</b> – co 15°") << "the angle step starts";
    Ruch(50, 20);
    // From (10,20) to (50,20) the direction is horizontal, which gives 0.00°.
    EXPECT_EQ(podpowiedz, "Kąt linii pomocniczej: 0.00°,  <b>Ctrl</b> – co 15°");
    Klik(50, 20);
    EXPECT_EQ(podpowiedz, "Punkt linii pomocniczej: 50.00 ; 20.00") << "the guide now follows the mouse";
}

TEST_F(Prowadnica, KrokiKataZCtrl)
{
    // Each angle rounds to the nearest multiple of 15. 7.5 goes up to 15, 7.4 down to 0, and 353
    // to 360 rather than 0.
    for (const auto& [kat, ma] : { std::pair { 52.6f, 60.0f }, { 353.0f, 360.0f }, { 352.0f, 345.0f }, { 7.4f, 0.0f },
                                   { 7.5f, 15.0f }, { 0.0f, 0.0f } })
        EXPECT_EQ(TFunMATH::NajblizszyKrok15(kat), ma) << kat;
}

TEST_F(Prowadnica, KlikniecieProwadnicyKopiujeJaAKopiaPodazaZaMysza)
{
    // The drawing has one horizontal guide through (0,0), on a layer that is hidden and blocked.
    Podlacz(R"(<Taktikon LastId="3"><Guides><Guide Id="Guide3" Pos="0;0" Angle="0.00"/></Guides>
        <Layer Id="Layer0" Visible="0" Blocked="1"/></Taktikon>)");
    ramka.UstawOpcje(Kanal::SnapDoLPomoc, true);
    Narzedzie(Kanal::aLPomoc);
    // The mouse at (50,1) is near the guide, so the guide becomes current.
    Ruch(50, 1);
    const QDomElement stara = Prowadnice().firstChildElement("Guide");
    EXPECT_EQ(ramka.AktualnyElement(), stara) << "the guide under the mouse is shown as current";
    Klik(50, 1); // no layer check for guides
    const QDomElement kopia = Prowadnice().lastChildElement("Guide");
    ASSERT_NE(kopia, stara);
    EXPECT_EQ(kopia.attribute("Angle"), "0.00");
    Ruch(10, 80);
    EXPECT_EQ(TDMKodeki::StrToPointF(kopia.attribute("Pos")), (TGPPointF { 10, 80 }));
    Klik(10, 80);
    EXPECT_EQ(Prowadnice().childNodes().size(), 2);
    // The original guide stays at (0,0), and no message is shown.
    EXPECT_EQ(TDMKodeki::StrToPointF(stara.attribute("Pos")), (TGPPointF { 0, 0 }));
    EXPECT_TRUE(komunikaty.isEmpty());
}

TEST_F(Prowadnica, PierwszaProwadnicaRysunkuBezProwadnicDostajeSwojElement)
{
    Podlacz(R"(<Taktikon><Layer Id="Layer0" Visible="1"/></Taktikon>)");
    Narzedzie(Kanal::aLPomoc);
    Klik(0, 0);
    Klik(0, 50);
    // The point, angle and position clicks create both the Guides element and the guide.
    Klik(5, 5);
    EXPECT_EQ(Prowadnice().childNodes().size(), 1);
    EXPECT_EQ(Zmiany(), 1);
}

TEST_F(Prowadnica, PraweKliknieciePorzucaNiedokonczonaProwadnice)
{
    Narzedzie(Kanal::aLPomoc);
    Klik(0, 0);
    // A right click after the first click removes the guide and records no change.
    Klik(20, 20, Qt::RightButton);
    EXPECT_EQ(Prowadnice().childNodes().size(), 0);
    EXPECT_EQ(Zmiany(), 0);
}

TEST_F(Prowadnica, PonadLimitNowaProwadnicaOdmowiona)
{
    // One more guide would make a drawing that no longer opens.
    QString text = R"(<Taktikon><Guides>)";
    // This builds exactly the maximum number of guides, each vertical at its own x counting up
    // from 1000.
    for (int i = 0; i < RozmiaryObiektow::MaksymalneProwadnice; ++i)
        text += QStringLiteral(R"(<Guide Pos="%1;0" Angle="90.00"/>)").arg(1000 + i);
    Podlacz((text + R"(</Guides><Layer Id="Layer0" Visible="1"/></Taktikon>)").toUtf8());
    Narzedzie(Kanal::aLPomoc);
    Klik(0, 0);
    EXPECT_EQ(Prowadnice().childNodes().size(), RozmiaryObiektow::MaksymalneProwadnice);
    // The click is refused, with the message built for the maximum plus one.
    EXPECT_EQ(komunikaty, QStringList { RozmiaryObiektow::KomunikatProwadnic(RozmiaryObiektow::MaksymalneProwadnice + 1) });
    EXPECT_EQ(Zmiany(), 0);
}

} // namespace
