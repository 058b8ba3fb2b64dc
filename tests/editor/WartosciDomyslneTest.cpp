/*
 * Tests TWartosciDomyslne, the editor's store of default attribute values. Built-in values answer
 * until a value is set, and UstawWartoscDomyslna decides from the value and the selection whether
 * to store it and under which name. OpisPiora builds a pen description from the stored values.
 * WczytajWartosci and ZapiszWartosci move the values through the "<host>.Wartosci" section of an
 * INI file. Linie() lists only explicitly set values until a load, which fills it with every
 * built-in name.
 */
#include "editor/WartosciDomyslne.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

// A drawing with one text (T) and one rectangle (R).
struct Wybor {
    // The dokument member is declared first, so it is built before tekst and prostokat. Those two
    // rely on the layer's children being exactly Text then Lines.
    QDomDocument dokument = rysunek(R"(<Taktikon><Layer Id="L">
        <Text Id="T"/><Lines Id="R"/></Layer></Taktikon>)");
    QDomNode tekst = dokument.documentElement().firstChild().firstChild();
    QDomNode prostokat = tekst.nextSibling();
};

TEST(WartosciDomyslne, WartosciWbudowaneDopokiNieUstawione)
{
    TWartosciDomyslne w;
    EXPECT_EQ(w.Wartosc("Fill"), "FFFFFF");
    EXPECT_EQ(w.Wartosc("TextFontName"), "Verdana");
    EXPECT_EQ(w.Wartosc("TextPenColor"), "00000000");
    // An unknown name has no built-in value and gives an empty string.
    EXPECT_EQ(w.Wartosc("Nieznana"), "");
    w.Ustaw("Fill", "FF0000FF");
    // Setting a name twice keeps one entry with the latest value.
    w.Ustaw("Fill", "00FF00FF");
    EXPECT_EQ(w.Wartosc("Fill"), "00FF00FF");
    EXPECT_EQ(w.Linie(), QStringList { "Fill=00FF00FF" });
    EXPECT_EQ(TWartosciDomyslne::Wbudowane().size(), 14);
}

TEST(WartosciDomyslne, ZasadyZapamietywania)
{
    const Wybor wybor;
    struct Przypadek {
        const char* opis;
        QString nazwa;
        QString wartosc;
        TListaWezlow zaznaczenie;
        QString zapisanaNazwa; // empty: nothing stored
    };
    // Refused cases are a colour ending in 00, a zero width, an empty value or name, and a
    // selection mixing text with shapes. For text only, Fill is stored as TextFill, while names
    // already starting with Text are kept. With nothing selected the plain name is stored.
    const Przypadek przypadki[] = {
        { "transparent fill", "Fill", "FF000000", { wybor.prostokat }, "" },
        { "transparent outline", "PenColor", "12345600", { wybor.prostokat }, "" },
        { "zero width", "PenWidth", "0.0", { wybor.prostokat }, "" },
        { "empty value", "Fill", "", { wybor.prostokat }, "" },
        { "empty name", "", "FF0000FF", { wybor.prostokat }, "" },
        { "mixed selection", "Fill", "FF0000FF", { wybor.tekst, wybor.prostokat }, "" },
        { "shape fill", "Fill", "FF0000FF", { wybor.prostokat }, "Fill" },
        { "opaque six digits", "PenColor", "FF0000", { wybor.prostokat }, "PenColor" },
        { "text fill", "Fill", "FF0000FF", { wybor.tekst }, "TextFill" },
        { "text name kept", "TextFontSize", "12.0", { wybor.tekst }, "TextFontSize" },
        { "nothing selected", "PenWidth", "2.5", {}, "PenWidth" },
    };
    for (const Przypadek& p : przypadki) {
        // Each case uses a fresh object, so Linie() shows only what that one call stored.
        TWartosciDomyslne w;
        const bool zapisano = w.UstawWartoscDomyslna(p.nazwa, p.wartosc, p.zaznaczenie);
        EXPECT_EQ(zapisano, !p.zapisanaNazwa.isEmpty()) << p.opis;
        if (zapisano)
            EXPECT_EQ(w.Linie(), QStringList { p.zapisanaNazwa + "=" + p.wartosc }) << p.opis;
        else
            EXPECT_TRUE(w.Linie().isEmpty()) << p.opis;
    }
}

TEST(WartosciDomyslne, OpisPioraPodnosiKrycieNowychLinii)
{
    struct Przypadek {
        QString kolor;
        bool linia;
        QString oczekiwany;
    };
    // With the second argument true, alpha digits below 40 (00, 3F) are raised to 40, and 40 or FF
    // are kept. With it false the colour is untouched, and a six-digit colour is passed through
    // unchanged.
    const Przypadek przypadki[] = {
        { "11223300", true, "11223340" },  { "1122333F", true, "11223340" }, { "11223340", true, "11223340" },
        { "112233FF", true, "112233FF" },  { "11223300", false, "11223300" }, { "000000", true, "000000" },
    };
    for (const Przypadek& p : przypadki) {
        TWartosciDomyslne w;
        w.Ustaw("PenColor", p.kolor);
        w.Ustaw("PenWidth", "2.5");
        EXPECT_EQ(w.OpisPiora(false, p.linia), "Color=" + p.oczekiwany + ";Width=2.5;DashStyle=0") << p.kolor.toStdString();
    }
    TWartosciDomyslne w;
    // With no values set, the description falls back to colour 00000000 and width 1.0.
    EXPECT_EQ(w.OpisPiora(true, false), "Color=00000000;Width=1.0;DashStyle=0");
}

} // namespace

#include "shared/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>

namespace {

TEST(WartosciDomyslne, ZapisIOdczytWSekcjiGospodarza)
{
    // The inner scope ends the first TIniFile before a second one reads the file back.
    const QString plik = QDir(taktikon::test::dataDir()).filePath("wartosci.ini");
    {
        TIniFile ini(plik);
        // The value is written under "TForm_1QX.Wartosci" but loaded with the bare host name, so
        // WczytajWartosci adds the ".Wartosci" suffix itself.
        ini.WriteString("TForm_1QX.Wartosci", "Fill", "FF0000FF");
        TWartosciDomyslne w;
        w.WczytajWartosci(ini, "TForm_1QX");
        ASSERT_EQ(w.Linie().size(), TWartosciDomyslne::Wbudowane().size());
        EXPECT_EQ(w.Linie().first(), "Fill=FF0000FF");
        EXPECT_EQ(w.Linie().last(), "TextPenDashStyle=0");
        EXPECT_EQ(w.Wartosc("TextFontSize"), "100.0");
        w.Ustaw("PenWidth", "2.5");
        // Saving under another host writes every value: the one set here, the one loaded and the
        // untouched built-ins such as TextFontName.
        w.ZapiszWartosci(ini, "TForm_EdytorKomponentu");
    }
    const TIniFile ini(plik);
    EXPECT_EQ(ini.ReadString("TForm_EdytorKomponentu.Wartosci", "PenWidth", ""), "2.5");
    EXPECT_EQ(ini.ReadString("TForm_EdytorKomponentu.Wartosci", "Fill", ""), "FF0000FF");
    EXPECT_EQ(ini.ReadString("TForm_EdytorKomponentu.Wartosci", "TextFontName", ""), "Verdana");
}

} // namespace
