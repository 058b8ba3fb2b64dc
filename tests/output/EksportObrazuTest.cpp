/*
 * Tests the drawing-to-image export: size arithmetic from the drawing's proportions, choice of
 * format from the file extension, raster export to PNG and JPEG, drawing in strips and in threads,
 * cancelling through the progress callback, and SVG output. The raster tests share one fixture
 * that draws a 200 × 100 rectangle, whose bounds 30,40,200,100 the strip test spells out, and
 * exports it into a temporary folder. Several tests check that a refused or failed export leaves
 * that folder exactly as it was.
 */
#include "output/EksportObrazu.h"
#include "output/PomocWyjscia.h"

#include "document/Rysunek.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace taktikon::test;
using namespace EksportObrazu;

TEST(EksportObrazu, WymiaryWProporcjachRysunku)
{
    // A 200 × 100 area gives the proportion the two helpers divide or multiply by: 1000 wide gives
    // 500 high, and 300 high gives 600 wide.
    const double a = Proporcje({ 0, 0, 200, 100 });
    EXPECT_EQ(WysokoscZSzerokosci(1000, a), 500);
    EXPECT_EQ(SzerokoscZWysokosci(300, a), 600);
    // Halves to even.
    EXPECT_EQ(WysokoscZSzerokosci(5, a), 2);
    EXPECT_EQ(WysokoscZSzerokosci(7, a), 4);
    // Kept inside 1..10000.
    EXPECT_EQ(WysokoscZSzerokosci(1, a), 1);
    EXPECT_EQ(SzerokoscZWysokosci(9000, a), MaksWymiar);
    // A horizontal line counts one unit high: finite.
    EXPECT_EQ(WysokoscZSzerokosci(1000, Proporcje({ 0, 0, 500, 0 })), 2);
}

TEST(EksportObrazu, FormatPoRozszerzeniuBezWzgleduNaWielkosc)
{
    // Each case pairs a file name with the format its extension must select.
    struct {
        const char* plik;
        TFormatPliku format;
    } const przypadki[] = {
        { "a.png", TFormatPliku::Png },     { "b.PNG", TFormatPliku::Png },  { "c.Jpg", TFormatPliku::Jpeg },
        { "d.JPEG", TFormatPliku::Jpeg },   { "e.pdf", TFormatPliku::Pdf },  { "f.svg", TFormatPliku::Svg },
        { "g.bmp", TFormatPliku::Nieznany }, { "h", TFormatPliku::Nieznany }, { "i.png.txt", TFormatPliku::Nieznany },
    };
    // Only the last extension counts, in any letter case: "i.png.txt" is unknown, while "b.PNG"
    // and "c.Jpg" are recognised.
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatPoRozszerzeniu(QString::fromLatin1(p.plik)), p.format) << p.plik;
    // The message quotes the extension with its dot, in the case it was written.
    EXPECT_EQ(KomunikatNieznanegoFormatu(QStringLiteral("/x/Rys.BMP")), QStringLiteral("Nieznany format pliku '.BMP'"));
}

// Fixture: a temporary folder and a 200 × 100 rectangle drawing, fresh for each test.
class EksportRastra : public ::testing::Test {
protected:
    QString plik(const QString& nazwa) const { return dir_.filePath(nazwa); }
    // Exports the whole drawing at 200 × 100 pixels with the given scale, fails the test with the
    // error text on refusal, and reads the written file back; an unreadable file gives a null
    // QImage, which then fails the callers' checks.
    QImage eksportuj(int skala, const QString& nazwa = QStringLiteral("r.png"))
    {
        QString blad;
        // The braces hold width, height and scale in that order, as the size checks and the
        // out-of-memory message below show.
        EXPECT_TRUE(EksportujRaster(rysunek_.documentElement(), Obszar(rysunek_.documentElement()), plik(nazwa), { 200, 100, skala }, &blad))
            << blad.toStdString();
        return QImage(plik(nazwa));
    }

    QTemporaryDir dir_;
    QDomDocument rysunek_ = prostokat(200, 100, 30, 40);
};

TEST_F(EksportRastra, Skala100DotykaBrzegow)
{
    // At scale 100 the drawing fills the picture, so each corner pixel and the centre are black.
    const QImage obraz = eksportuj(100);
    ASSERT_EQ(obraz.size(), QSize(200, 100));
    for (const QPoint p : { QPoint(0, 0), QPoint(199, 0), QPoint(0, 99), QPoint(199, 99), QPoint(100, 50) })
        EXPECT_TRUE(czarny(obraz.pixel(p))) << p.x() << "," << p.y();
}

TEST_F(EksportRastra, Skala50WypelniaPolowe)
{
    const QImage obraz = eksportuj(50);
    // The drawing spans x 50..150 and y 25..75.
    for (const QPoint p : { QPoint(52, 27), QPoint(147, 72), QPoint(100, 50) })
        EXPECT_TRUE(czarny(obraz.pixel(p))) << p.x() << "," << p.y();
    // Sample points sit a few pixels from each edge of the half-size drawing, inside for black and
    // outside for white.
    for (const QPoint p : { QPoint(47, 50), QPoint(153, 50), QPoint(100, 22), QPoint(100, 78), QPoint(0, 0) })
        EXPECT_TRUE(bialy(obraz.pixel(p))) << p.x() << "," << p.y();
}

TEST_F(EksportRastra, WielkieRozszerzenieZapisujePng)
{
    // Upper-case extensions still pick the format; each file is checked by its leading bytes, the
    // PNG signature and the JPEG start-of-image marker.
    eksportuj(95, QStringLiteral("R.PNG"));
    EXPECT_TRUE(tresc(plik(QStringLiteral("R.PNG"))).startsWith("\x89PNG"));
    eksportuj(95, QStringLiteral("R.JPEG"));
    EXPECT_TRUE(tresc(plik(QStringLiteral("R.JPEG"))).startsWith("\xFF\xD8"));
}

TEST_F(EksportRastra, NieznaneRozszerzenieNicNieZapisuje)
{
    QString blad;
    // Empty braces give default parameters; the unknown extension is refused before any file is
    // created, so the folder stays empty.
    EXPECT_FALSE(EksportujRaster(rysunek_.documentElement(), Obszar(rysunek_.documentElement()), plik(QStringLiteral("r.bmp")), {}, &blad));
    EXPECT_EQ(blad, QStringLiteral("Nieznany format pliku '.bmp'"));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(EksportRastra, ObrazZaDuzyOdmowionyStaryPlikZostaje)
{
    // The old content is written first, so the checks show the refused export neither replaced nor
    // truncated it.
    zapisz(plik(QStringLiteral("r.png")), "stary");
    QString blad;
    // 10^6 × 10^6 pixels is refused as too much memory; counting hidden files too, the folder
    // still holds the old file only.
    EXPECT_FALSE(EksportujRaster(rysunek_.documentElement(), Obszar(rysunek_.documentElement()), plik(QStringLiteral("r.png")), { 1000000, 1000000, 95 }, &blad));
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Za mało pamięci na obraz 1000000 × 1000000 pikseli"))) << blad.toStdString();
    EXPECT_EQ(tresc(plik(QStringLiteral("r.png"))), QByteArray("stary"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(EksportRastra, NiezapisywalnyCelBezSladu)
{
    // A regular file named "plik" makes the path "plik/r.png" impossible to create.
    zapisz(plik(QStringLiteral("plik")), "x");
    QString blad;
    EXPECT_FALSE(EksportujRaster(rysunek_.documentElement(), Obszar(rysunek_.documentElement()), plik(QStringLiteral("plik/r.png")), { 20, 10, 95 }, &blad));
    EXPECT_FALSE(blad.isEmpty());
    // Folders are counted too, so neither a file nor a folder was left beside "plik".
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(EksportRastra, PasyDajaTenSamObrazCoCalosc)
{
    // A picture drawn in strips equals the one drawn whole, and progress
    // reports every strip.
    const QDomElement root = rysunek_.documentElement();
    const TGPRect bounds { 30, 40, 200, 100 };
    // Both 4000 × 2500 images get the same drawing; one is drawn with an empty callback, the other
    // with a callback that returns true to go on and receives strips done and strips in all.
    TGPImage calosc = UtworzObraz(4000, 2500, nullptr);
    ASSERT_TRUE(calosc.IsValid());
    TGPImage paski = UtworzObraz(4000, 2500, nullptr);
    Rysuj(calosc, root, bounds, 90, TGPImage(), {});
    int ostatni = 0;
    int wszystkich = 0;
    Rysuj(paski, root, bounds, 90, TGPImage(), [&](int zrobione, int razem) {
        ostatni = zrobione;
        wszystkich = razem;
        return true;
    });
    // More than one strip must have been drawn, and the last report must show all of them done.
    EXPECT_GT(wszystkich, 1);
    EXPECT_EQ(ostatni, wszystkich);
    // The underlying QImage objects are compared pixel for pixel.
    EXPECT_EQ(calosc.qt(), paski.qt());
}

TEST_F(EksportRastra, WatkiDajaTenSamObraz)
{
    // Hatches are laid from the device's corner: strips of several threads
    // must keep them seamless, and each thread reads its own copy.
    QDomDocument d;
    ASSERT_TRUE(Rysunek::ZTekstu("<Taktikon><Layer Id=\"1\">"
                                 "<Lines Id=\"2\" Points=\"0;0,100;0,100;70,0;70\" Closed=\"1\" Fill=\"FFFF00FF\" "
                                 "HatchStyle=\"5\" HatchColor=\"0000FFFF\"/>"
                                 "<Lines Id=\"3\" Points=\"10;60,90;5\" Closed=\"0\"/></Layer></Taktikon>",
                                 d));
    const QDomElement root = d.documentElement();
    const TGPRect bounds = Obszar(root);
    // The same drawing with one thread and with three; the last argument of Rysuj is the thread
    // count.
    TGPImage jeden = UtworzObraz(301, 203, nullptr);
    TGPImage trzy = UtworzObraz(301, 203, nullptr);
    Rysuj(jeden, root, bounds, 90, TGPImage(), {}, 1);
    Rysuj(trzy, root, bounds, 90, TGPImage(), {}, 3);
    // Anti-aliased strokes may differ by a few levels with the device's
    // size; a seam or a shifted hatch would differ by far more.
    int najwieksza = 0;
    // The largest difference over the red, green and blue channels of every pixel; alpha is not
    // compared.
    for (int y = 0; y < 203; ++y)
        for (int x = 0; x < 301; ++x) {
            const QRgb a = jeden.qt().pixel(x, y);
            const QRgb b = trzy.qt().pixel(x, y);
            najwieksza = std::max({ najwieksza, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)) });
        }
    EXPECT_LE(najwieksza, 8);
}

TEST_F(EksportRastra, PrzerwanyPostepNicNieZapisuje)
{
    QString blad;
    // A callback that always returns false cancels at its first report; the export fails, leaves
    // no file and keeps the error text empty.
    EXPECT_FALSE(EksportujRaster(rysunek_.documentElement(), Obszar(rysunek_.documentElement()), plik(QStringLiteral("r.png")), { 4000, 2000, 95 }, &blad,
                                 [](int, int) { return false; }));
    EXPECT_FALSE(QFile::exists(plik(QStringLiteral("r.png"))));
    EXPECT_TRUE(blad.isEmpty()) << "a cancel is no error to show: " << blad.toStdString();
}

TEST_F(EksportRastra, SvgTejSamejGeometrii)
{
    QString blad;
    // At scale 100 the SVG's viewBox must equal the requested 200 × 100.
    ASSERT_TRUE(EksportujSvg(rysunek_.documentElement(), Obszar(rysunek_.documentElement()), plik(QStringLiteral("r.svg")), { 200, 100, 100 }, &blad));
    const QByteArray svg = tresc(plik(QStringLiteral("r.svg")));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 200 100\""));
}

TEST_F(EksportRastra, SvgPokazujeKreskowanie)
{
    // A hatched fill must not vanish from the SVG: it is drawn there in
    // the hatch's mean colour (yellow with blue lines: neither white nor
    // pure yellow).
    QDomDocument d;
    ASSERT_TRUE(Rysunek::ZTekstu("<Taktikon><Layer Id=\"1\">"
                                 "<Lines Id=\"2\" Points=\"0;0,100;0,100;70,0;70\" Closed=\"1\" Fill=\"FFFF00FF\" "
                                 "HatchStyle=\"5\" HatchColor=\"0000FFFF\"/></Layer></Taktikon>",
                                 d));
    QString blad;
    const QString svg = plik(QStringLiteral("k.svg"));
    // The hatched 100 × 70 shape is exported into 200 × 140 at scale 90 and rendered back onto
    // white with QSvgRenderer.
    ASSERT_TRUE(EksportujSvg(d.documentElement(), Obszar(d.documentElement()), svg, { 200, 140, 90 }, &blad));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage obraz(200, 140, QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    renderer.render(&p);
    p.end();
    // The centre pixel lies inside the filled shape; blue above 20 rules out pure yellow, blue
    // below 200 rules out white, and red above 100 rules out the hatch colour alone.
    const QColor srodek = obraz.pixelColor(100, 70);
    EXPECT_GT(srodek.red(), 100);
    EXPECT_GT(srodek.blue(), 20);
    EXPECT_LT(srodek.blue(), 200);
}

} // namespace
