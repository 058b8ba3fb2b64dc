#include "PomocRenderu.h"

#include <QFontDatabase>

using namespace taktikon::test;

namespace {

QString napis(const QString& atrybuty, const QString& font = QStringLiteral("Size=40"))
{
    return QStringLiteral("<Text Pos=\"200;100\" Font=\"%1\" %2/>").arg(font, atrybuty);
}

TGPRectF ramka(const QString& xml)
{
    const QDomDocument d = rysunek(xml);
    return TFunGDI::BuildTextFramePath(d.documentElement()).GetBounds();
}

TGPRectF glify(const QString& xml)
{
    const QDomDocument d = rysunek(xml);
    TGPPath path;
    TFunGDI::AddTextGlyphs(d.documentElement(), path);
    return path.GetBounds();
}

QImage namalujNapis(const QString& xml)
{
    const QDomDocument d = rysunek(xml);
    return namaluj(400, 200, [&d](TGPGraphics& g) { TFunGDI::DrawObject(g, d.documentElement()); });
}

QPointF srodek(const TGPRectF& r)
{
    return r.toQRectF().center();
}

} // namespace

// Align 0 and 1 centre the box on "Pos"; align 2 puts its right edge where
// the middle of the box laid out at "Pos" is, about one box width further
// left. Checked on the frame and on the inked pixels.
TEST(GDITekst, WyrownanieUmieszczaRamke)
{
    struct Przypadek {
        int align;
        double srodekWSzerokosciach; // offset of the box centre from Pos.x
        double tolerancja;           // side bearings of the glyphs
    };
    for (const Przypadek& p : { Przypadek { 0, 0.0, 0.01 }, Przypadek { 1, 0.0, 4.0 }, Przypadek { 2, -1.0, 10.0 } }) {
        SCOPED_TRACE(p.align);
        const QString xml = napis(QStringLiteral("Text=\"HHHH\" Color=\"000000FF\" Align=\"%1\"").arg(p.align));
        const TGPRectF f = ramka(xml);
        EXPECT_NEAR(srodek(f).y(), 100.0, 0.01);
        EXPECT_NEAR(srodek(f).x(), 200.0 + p.srodekWSzerokosciach * f.Width, p.tolerancja);
        const QRect ink = obszarTuszu(namalujNapis(xml));
        ASSERT_FALSE(ink.isNull());
        EXPECT_NEAR(QRectF(ink).center().x() + 0.5, srodek(f).x(), 2.0);
        EXPECT_NEAR(QRectF(ink).center().y() + 0.5, 100.0, 2.0);
        EXPECT_NEAR(ink.width(), f.Width, 2.0);
    }
}

TEST(GDITekst, PoczatekUkladu)
{
    const QDomDocument d = rysunek(napis(QString()));
    const QString family = TGPFont::GenericSansSerif();
    for (int align : { 0, 1, 2 }) {
        SCOPED_TRACE(align);
        TGPPath probe;
        probe.AddString("Ab", family, 0, 40, { 200, 100 }, align);
        const TGPRectF b = probe.GetBounds();
        const TGPPointF o = TFunGDI::TextOrigin(d.documentElement(), "Ab", family, 0, 40, align);
        EXPECT_NEAR(o.Y, 100 - (b.Y - 100) - b.Height / 2, 1e-3);
        const float oczekiwaneX[] = { 200 - (b.X - 200) - b.Width / 2, 200, b.X + b.Width / 2 };
        EXPECT_NEAR(o.X, oczekiwaneX[align], 1e-3);
    }
    const TGPPointF bezObrysu = TFunGDI::TextOrigin(d.documentElement(), "Ab", family, 0, 0, 0);
    EXPECT_EQ(bezObrysu, (TGPPointF { 200, 100 })) << "nothing to measure: the anchor itself";
}

// Rotare 90 turns text a quarter clockwise about its centre: the frame
// swaps its sides, and the stem of an "L" moves from the left to the top.
TEST(GDITekst, Obrot90)
{
    const TGPRectF prosto = ramka(napis("Text=\"Lorem\" Padding=\"3\""));
    const TGPRectF obrocona = ramka(napis("Text=\"Lorem\" Padding=\"3\" Rotare=\"90\""));
    EXPECT_NEAR(obrocona.Width, prosto.Height, 0.01);
    EXPECT_NEAR(obrocona.Height, prosto.Width, 0.01);
    EXPECT_NEAR(srodek(obrocona).x(), srodek(prosto).x(), 0.01);
    EXPECT_NEAR(srodek(obrocona).y(), srodek(prosto).y(), 0.01);

    const QString l = QStringLiteral("Text=\"L\" Color=\"000000FF\" Rotare=\"90\"");
    const QImage image = namalujNapis(napis(l, "Size=80"));
    const QRect ink = obszarTuszu(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.width(), ink.height());
    const TGPRectF f = ramka(napis(l, "Size=80"));
    EXPECT_TRUE(f.toQRectF().adjusted(-1, -1, 1, 1).contains(QRectF(ink)));
    auto tuszWRzedzie = [&](int y) {
        int n = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            n += tusz(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_GT(tuszWRzedzie(ink.top() + 2), ink.width() * 9 / 10) << "the stem runs along the top";
    EXPECT_LT(tuszWRzedzie(ink.bottom() - 2), ink.width() / 3) << "the foot points down";
}

TEST(GDITekst, MarginesPowiekszaRamke)
{
    const TGPRectF bez = ramka(napis("Text=\"Tekst\""));
    const TGPRectF z = ramka(napis("Text=\"Tekst\" Padding=\"5\""));
    EXPECT_NEAR(z.Width, bez.Width + 10, 1e-3);
    EXPECT_NEAR(z.Height, bez.Height + 10, 1e-3);
    EXPECT_NEAR(z.X, bez.X - 5, 1e-3);
    EXPECT_NEAR(z.Y, bez.Y - 5, 1e-3);

    const QImage image = namalujNapis(napis("Text=\"Tekst\" Padding=\"5\" Pen=\"Color=000000FF;Width=1\""));
    const QRect ink = obszarTuszu(image);
    EXPECT_NEAR(ink.width(), z.Width + 1, 1.5);
    EXPECT_NEAR(ink.height(), z.Height + 1, 1.5);
}

// "¦" breaks the line: "A¦B" is two lines, A above B, no wider than one.
TEST(GDITekst, LamanieLinii)
{
    const TGPRectF jedna = glify(napis("Text=\"A\""));
    const TGPRectF dwie = glify(napis("Text=\"A\xC2\xA6" "B\""));
    EXPECT_GT(dwie.Height, 2 * jedna.Height);
    EXPECT_LT(dwie.Width, 1.5 * jedna.Width);
    const TGPRectF tylkoA = glify(QStringLiteral("<Text Pos=\"0;0\" Font=\"Size=40\" Text=\"A\xC2\xA6\"/>"));
    const TGPRectF tylkoB = glify(QStringLiteral("<Text Pos=\"0;0\" Font=\"Size=40\" Text=\"\xC2\xA6" "B\"/>"));
    EXPECT_LT(tylkoA.Y + tylkoA.Height, tylkoB.Y + tylkoB.Height);
}

// An empty text keeps a frame the size of an "x" and has no glyphs; with no
// pen and no fill it shows only the red marker.
TEST(GDITekst, PustyTekstMaRamkeX)
{
    const TGPRectF x = ramka(napis("Text=\"x\""));
    const TGPRectF pusty = ramka(napis("Text=\"\""));
    EXPECT_FLOAT_EQ(pusty.Width, x.Width);
    EXPECT_FLOAT_EQ(pusty.Height, x.Height);
    EXPECT_EQ(glify(napis("Text=\"\"")).Width, 0.0f);

    const QImage image = namalujNapis(napis("Text=\"\" Color=\"000000FF\""));
    const QRect ink = obszarTuszu(image);
    ASSERT_FALSE(ink.isNull());
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (tusz(image.pixel(x, y))) {
                EXPECT_TRUE(bliskie(image.pixel(x, y), kCzerwony, 60)) << x << "," << y;
            }
}

// Glyphs take "Color", transparent when absent; the frame styles as a shape.
TEST(GDITekst, KolorGlifow)
{
    EXPECT_TRUE(obszarTuszu(namalujNapis(napis("Text=\"Tekst\""))).isNull());
    const QImage ramkaBezKoloru = namalujNapis(napis("Text=\"Tekst\" Pen=\"Color=0000FFFF;Width=1\""));
    const QRect ink = obszarTuszu(ramkaBezKoloru);
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(bliskie(ramkaBezKoloru.pixel(ink.center().x(), ink.top()), 0xFF0000FFu, 60));
    int czarne = 0;
    const QImage zKolorem = namalujNapis(napis("Text=\"Tekst\" Color=\"000000FF\""));
    for (int y = 0; y < zKolorem.height(); ++y)
        for (int x = 0; x < zKolorem.width(); ++x)
            czarne += zKolorem.pixel(x, y) == kCzarny ? 1 : 0;
    EXPECT_GT(czarne, 50);
}

TEST(GDITekst, BrakujacaCzcionkaZastapiona)
{
    const QString ogolna = TGPFont::GenericSansSerif();
    const TGPRectF zastepcza = glify(napis("Text=\"Tekst\"", "Name=Nie Ma Takiej Czcionki;Size=40"));
    const TGPRectF wprost = glify(napis("Text=\"Tekst\"", "Name=" + ogolna + ";Size=40"));
    EXPECT_EQ(zastepcza, wprost);
    EXPECT_GT(zastepcza.Width, 0.0f);

    EXPECT_EQ(TFunGDI::FontFamilyName(TGPFont("Nie Ma Takiej Czcionki", 10, 0)), ogolna);
    EXPECT_EQ(TFunGDI::FontFamilyName(TGPFont(ogolna, 10, 1)), ogolna);
}

// Size is the em size in drawing units, whatever the font's nominal unit.
TEST(GDITekst, RozmiarWJednostkachRysunku)
{
    const TGPRectF maly = glify(napis("Text=\"H\"", "Size=10"));
    const TGPRectF duzy = glify(napis("Text=\"H\"", "Size=100"));
    EXPECT_NEAR(duzy.Height, 10 * maly.Height, 0.05 * duzy.Height);
    EXPECT_GT(duzy.Height, 50.0f);
    EXPECT_LT(duzy.Height, 100.0f);
}
