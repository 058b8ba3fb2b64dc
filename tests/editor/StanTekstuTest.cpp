// The text tool, driven through the frame.
#include "PlotnoNarzedzi.h"

namespace {

using taktikon::test::PlotnoNarzedzi;

class Tekst : public PlotnoNarzedzi {};

TEST_F(Tekst, UkrytaLubZablokowanaWarstwaOdmawiaZKomunikatem)
{
    for (const auto& [atrybut, wartosc] : { std::pair { "Visible", "0" }, { "Blocked", "1" } }) {
        // Each round re-attaches the empty drawing before setting one layer attribute, so only
        // that attribute applies.
        Podlacz(PustyRysunek);
        Warstwa().setAttribute(atrybut, wartosc);
        Narzedzie(Kanal::aTekst);
        Klik(10, 10);
        EXPECT_EQ(komunikaty, QStringList { "Wybrana warstwa jest niewidoczna lub zablokowana." });
        EXPECT_EQ(LiczbaObiektow(), 0);
        EXPECT_EQ(Zmiany(), 0);
        // The messages are cleared so that the next round checks only its own.
        komunikaty.clear();
    }
}

TEST_F(Tekst, KlikniecieTworzyPustyTekstWDomyslnymStylu)
{
    Narzedzie(Kanal::aTekst);
    // The text tool shows an I-beam cursor before any click.
    EXPECT_EQ(ramka.cursor().shape(), Qt::IBeamCursor);
    Klik(10, 20);
    const QDomElement t = Ostatni();
    EXPECT_EQ(t.nodeName(), "Text");
    EXPECT_EQ(TDMKodeki::StrToPointF(t.attribute("Pos")), (TGPPointF { 10, 20 }));
    EXPECT_EQ(t.attribute("Rotare"), "0");
    EXPECT_TRUE(t.hasAttribute("Text"));
    EXPECT_EQ(t.attribute("Text"), "");
    EXPECT_EQ(TDMKodeki::StrToFont(t.attribute("Font")), (TFontDesc { "Verdana", 100, 0 }));
    EXPECT_EQ(t.attribute("Color"), "000000FF");
    EXPECT_EQ(t.attribute("Fill"), "FFFFFFFF");
    EXPECT_EQ(t.attribute("Pen"), "Color=00000000;Width=1.0;DashStyle=0");
    EXPECT_EQ(t.attribute("Padding"), "0.0");
    // The new text is both the current element and the element being created.
    EXPECT_EQ(Zmiany(), 0) << "an empty text is no change to record";
    EXPECT_EQ(ramka.AktualnyElement(), t);
    EXPECT_EQ(ramka.Sesja().TworzonyElement, t);
}

TEST_F(Tekst, PustyTekstZnikaPrzyNastepnymKliknieciuLubZmianieNarzedziaAWpisanyZostaje)
{
    Narzedzie(Kanal::aTekst);
    Klik(10, 20);
    // The second click drops the first text, still empty, and starts another, so only one remains.
    Klik(50, 60);
    EXPECT_EQ(LiczbaObiektow(), 1) << "the first, still empty, went";
    Ostatni().setAttribute("Text", "Hydrant"); // written through the document
    // The typed text stays, and the click adds a new empty text, making two in all.
    Klik(90, 90);
    ASSERT_EQ(LiczbaObiektow(), 2);
    EXPECT_EQ(Warstwa().firstChildElement().attribute("Text"), "Hydrant");
    // Switching tools drops the empty text and leaves only Hydrant.
    ramka.UstawNarzedzie(Kanal::aWybor);
    EXPECT_EQ(LiczbaObiektow(), 1);
    EXPECT_EQ(Ostatni().attribute("Text"), "Hydrant");
    // The remaining text is pickable, the dropped ones left no areas.
    EXPECT_EQ(ramka.Sesja().Obszary.Obszary().size(), 1u);
}

TEST_F(Tekst, DwuklikTworzyJedenTekst)
{
    Narzedzie(Kanal::aTekst);
    // The double-click yields a single text with a single hit area.
    Dwuklik(10, 10);
    EXPECT_EQ(LiczbaObiektow(), 1);
    EXPECT_EQ(ramka.Sesja().Obszary.Obszary().size(), 1u);
}

} // namespace
