// A sample drawing with every element kind, hatch and dash style, rendered
// as a person would see it. Set TAKTIKON_PROBKA_PNG to a file name to keep
// the picture for a look.
#include "PomocRenderu.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

using namespace taktikon::test;

namespace {

// The canvas size of the sample. The map image is built at one fifth of it.
constexpr int kSzerokosc = 1200;
constexpr int kWysokosc = 900;

// Places of the hatch cells and dash samples, shared with the probes.
QRect komorkaKreskowania(int styl)
{
    // Nine columns 70 apart and rows 60 apart. Style 10 lands at (90, 80), and the last style, 52,
    // at (510, 320), whose 36-pixel cell ends at 356, above the element row at 380.
    return QRect(20 + (styl % 9) * 70, 20 + (styl / 9) * 60, 60, 36);
}

int yKreski(int styl)
{
    // Style 0 sits at y 40 and style 5 at 190. These lines start at x 700, right of the hatch
    // grid, whose last column ends at 640.
    return 40 + styl * 30;
}

// Builds a drawing in memory. The one-argument-list form of dodaj appends to the Layer in
// warstwa_, while the three-argument form can target any parent, such as a group. Both fields are
// public so zbudujProbke can return the document.
class Probka {
public:
    Probka()
    {
        // Gives the document a root element before the layer is hung under it.
        Rysunek::ZTekstu("<Taktikon/>", dokument_);
        warstwa_ = dodaj(dokument_.documentElement(), "Layer", {});
    }

    // Attributes are set in the order given, and the new element is returned so callers can nest
    // children under it.
    QDomElement dodaj(QDomElement rodzic, const QString& nazwa, const std::vector<std::pair<QString, QString>>& atrybuty)
    {
        QDomElement e = dokument_.createElement(nazwa);
        for (const auto& [klucz, wartosc] : atrybuty)
            e.setAttribute(klucz, wartosc);
        rodzic.appendChild(e);
        return e;
    }

    QDomElement dodaj(const QString& nazwa, const std::vector<std::pair<QString, QString>>& atrybuty)
    {
        return dodaj(warstwa_, nazwa, atrybuty);
    }

    void podpis(const QString& tekst, float x, float y, float size = 11)
    {
        dodaj("Text", { { "Pos", TDMKodeki::PointFToStr(x, y) }, { "Text", tekst },
                        { "Font", "Name=DejaVu Sans;Size=" + QString::number(size) }, { "Color", "000000FF" } });
    }

    // A small cross marking a text's anchor.
    void krzyzyk(float x, float y)
    {
        // Points are written as x;y pairs joined by commas. This line is horizontal from x - 6 to
        // x + 6, and the next one is vertical from y - 6 to y + 6.
        dodaj("Lines", { { "Points", QStringLiteral("%1;%2,%3;%2").arg(x - 6).arg(y).arg(x + 6) },
                         { "Pen", "Color=FF0000FF;Width=1" } });
        dodaj("Lines", { { "Points", QStringLiteral("%1;%2,%1;%3").arg(x).arg(y - 6).arg(y + 6) },
                         { "Pen", "Color=FF0000FF;Width=1" } });
    }

    void mapa()
    {
        // At 240 by 180, the gradient runs corner to corner.
        QImage obraz(kSzerokosc / 5, kWysokosc / 5, QImage::Format_ARGB32);
        QPainter p(&obraz);
        QLinearGradient gradient(0, 0, obraz.width(), obraz.height());
        gradient.setColorAt(0, QColor(120, 200, 120));
        gradient.setColorAt(1, QColor(120, 140, 220));
        p.fillRect(obraz.rect(), gradient);
        // The painter is ended before the image is saved.
        p.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        obraz.save(&buffer, "PNG");
        // The Map element goes under the root, not the layer, and DrawBackgroundMap in
        // namalujProbke is what paints it.
        const QDomElement map = dodaj(dokument_.documentElement(), "Map", { { "Visible", "1" }, { "Opacity", "90" } });
        TFunXML::WriteCDataStream(dokument_, map, png);
    }

    QDomDocument dokument_;
    QDomElement warstwa_;
};

QDomDocument zbudujProbke()
{
    Probka p;
    p.mapa();
    // 53 hatch cells. The hatch colour alternates by parity, and every third style, starting at 0,
    // gets a fill with alpha 00.
    for (int styl = 0; styl < 53; ++styl) {
        const QRect c = komorkaKreskowania(styl);
        // right() + 1 and bottom() + 1 are used because QRect's right and bottom are inclusive, so
        // the closed path covers the full 60 by 36 cell.
        p.dodaj("Lines", { { "Points", QStringLiteral("%1;%2,%3;%2,%3;%4,%1;%4")
                                           .arg(c.left()).arg(c.top()).arg(c.right() + 1).arg(c.bottom() + 1) },
                           { "Closed", "1" }, { "HatchStyle", QString::number(styl) },
                           { "HatchColor", styl % 2 ? "000080FF" : "000000FF" },
                           { "Fill", styl % 3 ? "FFFFFFFF" : "FFFFFF00" }, { "Pen", "Color=404040FF;Width=1" } });
        // Sits 10 below the cell at its centre column, inside the 24-pixel gap before the next
        // row.
        p.podpis(QString::number(styl), c.center().x(), c.bottom() + 10, 10);
    }
    for (int styl = 0; styl <= 5; ++styl) {
        // Pen width 3 with DashStyle 0 through 5, spanning x 700 to 1150.
        p.dodaj("Lines", { { "Points", QStringLiteral("700;%1,1150;%1").arg(yKreski(styl)) },
                           { "Pen", QStringLiteral("Color=202020FF;Width=3;DashStyle=%1").arg(styl) } });
        p.podpis(QStringLiteral("DashStyle %1").arg(styl), 1160 - 40, yKreski(styl) - 10, 10);
    }

    // Every element kind, open and closed.
    p.dodaj("Lines", { { "Points", "30;420,80;380,130;430,180;380" }, { "Pen", "Color=0000C0FF;Width=4" } });
    p.dodaj("Lines", { { "Points", "200;440,260;380,320;440" }, { "Closed", "1" }, { "Fill", "FFC000FF" },
                       { "Pen", "Color=000000FF;Width=2" } });
    p.dodaj("Curve", { { "Points", "340;430,380;380,420;430,460;380" }, { "Pen", "Color=008000FF;Width=3" } });
    p.dodaj("Curve", { { "Points", "480;440,540;380,600;440,540;420" }, { "Closed", "1" }, { "Fill", "80C0FFFF" },
                       { "Pen", "Color=000000FF;Width=1;DashStyle=1" } });
    p.dodaj("Arc", { { "Points", "630;430,730;430" }, { "HeightRatio", "30" }, { "Pen", "Color=C00000FF;Width=3" } });
    p.dodaj("Arc", { { "Points", "750;400,850;400" }, { "HeightRatio", "-40" }, { "Closed", "1" },
                     { "Fill", "C0FFC0FF" }, { "HatchStyle", "18" }, { "Pen", "Color=000000FF;Width=2" } });
    p.dodaj("Arc", { { "Points", "880;430,960;430" }, { "HeightRatio", "100" }, { "Closed", "1" },
                     { "Fill", "FF000080" }, { "Pen", "Color=000000FF;Width=1" } });
    p.dodaj("Arc", { { "Points", "990;430,1090;430" }, { "HeightRatio", "0" }, { "Pen", "Color=000000FF;Width=2" } });
    p.dodaj("Lines", { { "Points", "1110;380,1170;380,1170;440,1110;440" }, { "Closed", "1" },
                       { "Fill", "FFFFFF00" } }); // invisible: red marker
    p.podpis("Lines, Curve, Arc 30 / -40 / 100 / 0, niewidoczny", 600, 470);

    // Texts: alignment 0, 1, 2 about their crosses, rotation, padding.
    for (int align = 0; align <= 2; ++align) {
        // The alignment samples sit at x 150, 450 and 750, all on the same baseline crosses.
        const float x = 150 + align * 300;
        p.krzyzyk(x, 540);
        p.dodaj("Text", { { "Pos", TDMKodeki::PointFToStr(x, 540) }, { "Text", QStringLiteral("Align %1").arg(align) },
                          { "Font", "Name=DejaVu Sans;Size=30" }, { "Align", QString::number(align) },
                          { "Color", "000000FF" }, { "Pen", "Color=0000FFFF;Width=1" } });
    }
    p.krzyzyk(1000, 560);
    p.dodaj("Text", { { "Pos", "1000;560" }, { "Text", "Obrót 90" }, { "Font", "Name=DejaVu Sans;Size=24;Style=1" },
                      { "Rotare", "90" }, { "Color", "800000FF" }, { "Pen", "Color=000000FF;Width=1" } });
    p.dodaj("Text", { { "Pos", "1120;560" }, { "Text", "30°" }, { "Font", "Name=DejaVu Serif;Size=24;Style=2" },
                      { "Rotare", "30" }, { "Color", "000000FF" } });
    p.dodaj("Text", { { "Pos", "180;680" }, { "Text", QStringLiteral("Dwie\u00A6linie, margines 5") },
                      { "Font", "Name=DejaVu Sans;Size=22;Style=4" }, { "Padding", "5" }, { "Fill", "FFFFC0FF" },
                      { "HatchStyle", "-1" }, { "Color", "000000FF" }, { "Pen", "Color=000000FF;Width=2;DashStyle=3" } });
    p.dodaj("Text", { { "Pos", "480;680" }, { "Text", "Kreskowany" }, { "Font", "Name=Nie Ma Takiej;Size=26;Style=9" },
                      { "HatchStyle", "5" }, { "HatchColor", "C0C0C0FF" }, { "Fill", "FFFFFFFF" }, { "Color", "000080FF" },
                      { "Padding", "4" } });
    p.dodaj("Text", { { "Pos", "640;680" }, { "Text", "" } }); // empty: red marker of an "x"
    p.podpis("pusty", 640, 705, 10);

    // Nested groups with a hidden member and half-transparent fills.
    QDomElement grupa = p.dodaj("Group", {});
    // Hidden inside the outer group, beside a nested group whose curve and text must still draw.
    p.dodaj(grupa, "Lines", { { "Points", "750;630,900;630,900;760,750;760" }, { "Closed", "1" },
                              { "Fill", "0000FF60" }, { "Visible", "0" }, { "Pen", "Color=000000FF;Width=1" } });
    QDomElement wewnetrzna = p.dodaj(grupa, "Group", {});
    p.dodaj(wewnetrzna, "Curve", { { "Points", "820;650,950;700,850;800" }, { "Closed", "1" }, { "Fill", "FF000060" },
                                   { "Pen", "Color=800000FF;Width=2;DashStyle=2" } });
    p.dodaj(wewnetrzna, "Text", { { "Pos", "850;840" }, { "Text", "w grupie" }, { "Font", "Size=18" },
                                  { "Color", "000000FF" } });
    // The same half-alpha blue fill outside any group, for comparison with the grouped one.
    p.dodaj("Lines", { { "Points", "1000;630,1150;630,1150;760,1000;760" }, { "Closed", "1" }, { "Fill", "0000FF60" } });
    p.podpis("ta sama barwa poza grupą", 1075, 780, 10);
    return p.dokument_;
}

QImage namalujProbke(const QDomDocument& d)
{
    // Starts from the white background that namaluj provides, at scale 1.
    return namaluj(kSzerokosc, kWysokosc, [&](TGPGraphics& g) {
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // The map goes down first so the tree draws over it.
        TFunGDI::DrawBackgroundMap(g, d.documentElement(), { 0, 0, kSzerokosc, kWysokosc });
        TFunGDI::DrawTree(g, d.documentElement());
    });
}

} // namespace

TEST(ProbkaRysunku, KazdyRodzajKreskowaniaIKreski)
{
    const QDomDocument d = zbudujProbke();
    const QImage image = namalujProbke(d);
    // The picture is saved only when the variable names a file, and a failed save fails the test.
    const QString plik = qEnvironmentVariable("TAKTIKON_PROBKA_PNG");
    if (!plik.isEmpty()) {
        EXPECT_TRUE(image.save(plik));
    }

    for (int styl = 0; styl < 53; ++styl) {
        SCOPED_TRACE(styl);
        // Insetting by 3 pixels keeps the border pen and its antialiasing out of the count.
        const QRect wnetrze = komorkaKreskowania(styl).adjusted(3, 3, -3, -3);
        int ciemne = 0;
        int jasne = 0;
        for (int y = wnetrze.top(); y <= wnetrze.bottom(); ++y) {
            for (int x = wnetrze.left(); x <= wnetrze.right(); ++x) {
                const int szary = qGray(image.pixel(x, y));
                ciemne += szary < 100 ? 1 : 0;
                jasne += szary > 150 ? 1 : 0;
            }
        }
        // Each cell must show both dark hatch lines (grey under 100) and light gaps (grey over
        // 150), so a blank cell or a solid fill both fail.
        EXPECT_GT(ciemne, 0);
        EXPECT_GT(jasne, 0);
    }
    for (int styl = 0; styl <= 5; ++styl) {
        SCOPED_TRACE(styl);
        int przerwy = 0;
        // From x 710 to 1139, just inside the 700..1150 line, along its centre row. Pixels lighter
        // than grey 100 count as gaps.
        for (int x = 710; x < 1140; ++x)
            przerwy += qGray(image.pixel(x, yKreski(styl))) > 100 ? 1 : 0;
        // Only the solid style may have no gaps, and every other style must have some.
        EXPECT_EQ(przerwy > 0, styl != 0) << przerwy;
    }
}
