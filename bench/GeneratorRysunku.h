/*
 * Builds reproducible random drawings for benchmarks and writes the same drawing as SVG. Generuj
 * creates two layers, then adds shapes until their count reaches Obiekty; about 8 in 100 steps
 * start a group instead. Every element gets the next Id from one counter, and the indexes are
 * renumbered once the tree is complete. All randomness comes from one mt19937 in a fixed call
 * order, so equal options give equal drawings on the same standard library, but any added or
 * reordered draw changes every later shape. DoSvg walks the finished tree, collecting hatch
 * patterns into one defs block as it goes.
 */
#pragma once
// Synthetic drawings for benchmarks: a realistic mix of rectangles,
// polylines and polygons, curves, arcs, hatched fills, texts and nested
// groups on two layers, reproducible from a seed, and the same drawing as
// SVG for comparison with other renderers.

#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "geometry/FunMATH.h"
#include "render/FunGDI.h"
#include "shared/GPKreskowanie.h"
#include "shared/TDM.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <random>

namespace GeneratorRysunku {

struct TOpcje {
    int Obiekty = 1000; // shapes, groups not counted
    int Szerokosc = 2000;
    int Wysokosc = 1500;
    // Seeds los_; the same seed with the same other options gives the same drawing.
    quint32 Ziarno = 1;
};

namespace detail {

// Text content: one word, or sometimes two joined into a two-line text.
inline const QStringList& slowa()
{
    static const QStringList lista { "Hydrant", "GBA 2,5/16", "Rota", "Zastęp", "SCBA", "Drabina", "Wąż W-52",
                                     "Prąd", "Punkt przyjęcia", "Kierujący", "Strefa", "Woda", "Piana" };
    return lista;
}

// Fill colours, one picked uniformly per filled shape.
inline const QStringList& barwy()
{
    static const QStringList lista { "FF000080", "FFC000FF", "80C0FFFF", "C0FFC0FF", "FFFFFFFF", "0000FF40",
                                     "FFFFFF00", "E0E0E0FF" };
    return lista;
}

// Hatch styles a fill may get, one picked uniformly.
constexpr int kKreskowania[] = { 0, 2, 4, 5, 12, 18, 21, 39, 43, 48 };

class Generator {
public:
    explicit Generator(const TOpcje& opcje)
        : opcje_(opcje)
        , los_(opcje.Ziarno)
    {
        // Starts from a root whose LastId is 0 with an empty Guides element; the layers are
        // appended after Guides.
        Rysunek::ZTekstu("<Taktikon LastId=\"0\"><Guides/></Taktikon>", dokument_);
    }

    QDomDocument Generuj()
    {
        QDomElement root = dokument_.documentElement();
        QDomElement warstwy[2];
        for (int i = 0; i < 2; ++i) {
            warstwy[i] = dokument_.createElement("Layer");
            warstwy[i].setAttribute("Name", QStringLiteral("Warstwa %1").arg(i + 1));
            root.appendChild(warstwy[i]);
        }
        int zrobione = 0;
        while (zrobione < opcje_.Obiekty) {
            // About 6 steps in 10 go to the first layer.
            QDomElement warstwa = warstwy[calkowita(0, 9) < 6 ? 0 : 1];
            // The group is given the number of shapes still missing, and its loop stops at that
            // number, so the total never passes Obiekty. A group returns at least 1, so this loop
            // always ends.
            if (calkowita(0, 99) < 8)
                zrobione += grupa(warstwa, opcje_.Obiekty - zrobione, 0);
            else
                zrobione += ksztalt(warstwa);
        }
        TFunXML::RenumberXIndex(root);
        return dokument_;
    }

private:
    // Both bounds are inclusive, e.g. (0, 9) has ten outcomes. Each call advances los_.
    int calkowita(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(los_); }
    float rzeczywista(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(los_); }
    // The list must be non-empty; for an empty list the bounds would be 0 and −1.
    template <typename T>
    const T& jeden(const QList<T>& lista) { return lista.at(calkowita(0, int(lista.size()) - 1)); }

    QDomElement element(QDomElement rodzic, const QString& nazwa)
    {
        QDomElement e = dokument_.createElement(nazwa);
        // Ids run O1, O2, … in creation order, groups included. The counter belongs to the
        // Generator and is kept apart from the root's LastId.
        e.setAttribute("Id", QStringLiteral("O%1").arg(++ostatnieId_));
        rodzic.appendChild(e);
        return e;
    }

    // Lies in a square of side 2·promien centred on srodek.
    TGPPointF punkt(TGPPointF srodek, float promien)
    {
        return { srodek.X + rzeczywista(-promien, promien), srodek.Y + rzeczywista(-promien, promien) };
    }

    TGPPointF miejsce()
    {
        // Anywhere on the page, used for shape centres.
        return { rzeczywista(0, float(opcje_.Szerokosc)), rzeczywista(0, float(opcje_.Wysokosc)) };
    }

    void pioro(QDomElement e)
    {
        // 8 pens in 10 get dash style 0; the rest get a style from 1 to 4.
        const int dash = calkowita(0, 9) < 8 ? 0 : calkowita(1, 4);
        // Since C++17 the chained arg calls run left to right, so the colour draw (3 in 4 get the
        // first colour) always comes before the width draw (1 to 3).
        e.setAttribute("Pen", QStringLiteral("Color=%1;Width=%2;DashStyle=%3")
                                  .arg(calkowita(0, 3) ? "000000FF" : "C00000FF")
                                  .arg(calkowita(1, 3))
                                  .arg(dash));
    }

    void wypelnienie(QDomElement e)
    {
        e.setAttribute("Fill", jeden(barwy()));
        // 20 in 100 filled shapes also get a hatch with a fixed hatch colour. The exporter then
        // uses the fill as the pattern's background.
        if (calkowita(0, 99) < 20) {
            // std::size gives size_t; it is converted to int for calkowita, which is enough for
            // this small table.
            e.setAttribute("HatchStyle", kKreskowania[calkowita(0, std::size(kKreskowania) - 1)]);
            e.setAttribute("HatchColor", "000000FF");
        }
    }

    void punkty(QDomElement e, const TVGPointF& lista)
    {
        e.setAttribute("Points", TDMKodeki::PointListToStr(lista));
    }

    // A third of the shapes are closed and filled; all have a pen.
    void zamknietaCzasem(QDomElement e)
    {
        // One shape in three.
        if (calkowita(0, 2) == 0) {
            e.setAttribute("Closed", "1");
            wypelnienie(e);
        }
        pioro(e);
    }

    // From lo to hi points around c.
    void losowaFigura(QDomElement e, TGPPointF c, float r, int lo, int hi)
    {
        TVGPointF lista;
        // The count is drawn once in [lo, hi], then that many scattered points follow. The outline
        // may therefore cross itself.
        for (int i = calkowita(lo, hi); i > 0; --i)
            lista.push_back(punkt(c, r));
        punkty(e, lista);
        zamknietaCzasem(e);
    }

    int ksztalt(QDomElement rodzic)
    {
        // 0–29 rectangle, 30–49 polyline, 50–64 curve, 65–77 arc, 78–99 text: 30, 20, 15, 13 and
        // 22 in 100.
        const int rodzaj = calkowita(0, 99);
        const TGPPointF c = miejsce();
        // c and r are drawn for every kind, text included, though text uses only c.
        const float r = rzeczywista(8, 70);
        if (rodzaj < 30) {
            QDomElement e = element(rodzic, "Lines");
            const float w = rzeczywista(8, 120), h = rzeczywista(8, 90);
            // An axis-aligned w × h rectangle with c as its corner, always closed, filled and
            // stroked.
            punkty(e, { c, { c.X + w, c.Y }, { c.X + w, c.Y + h }, { c.X, c.Y + h } });
            e.setAttribute("Closed", "1");
            wypelnienie(e);
            pioro(e);
        } else if (rodzaj < 50) {
            losowaFigura(element(rodzic, "Lines"), c, r, 3, 8);
        } else if (rodzaj < 65) {
            losowaFigura(element(rodzic, "Curve"), c, r, 3, 6);
        } else if (rodzaj < 78) {
            QDomElement e = element(rodzic, "Arc");
            punkty(e, { c, punkt(c, r) });
            // A magnitude of 10 to 80 with a random sign and one decimal, e.g. "42.3" or "-42.3".
            e.setAttribute("HeightRatio", QString::number(rzeczywista(10, 80) * (calkowita(0, 1) ? 1 : -1), 'f', 1));
            zamknietaCzasem(e);
        } else {
            tekst(rodzic, c);
        }
        // One shape per call, so Generuj's count covers shapes and never groups.
        return 1;
    }

    void tekst(QDomElement rodzic, TGPPointF c)
    {
        QDomElement e = element(rodzic, "Text");
        QString napis = jeden(slowa());
        if (calkowita(0, 4) == 0)
            napis += QChar(0x00A6) + jeden(slowa());
        e.setAttribute("Pos", TDMKodeki::PointFToStr(c.X, c.Y));
        e.setAttribute("Text", napis);
        // Size 10 to 40 and style 0 to 3. The exporter reads bit 0 of the style as bold and bit 1
        // as italic.
        e.setAttribute("Font", QStringLiteral("Name=DejaVu Sans;Size=%1;Style=%2").arg(calkowita(10, 40)).arg(calkowita(0, 3)));
        e.setAttribute("Color", "000000FF");
        e.setAttribute("Align", calkowita(0, 2));
        // One text in five is rotated by −180 to 180. The exporter reads the same "Rotare" name
        // and passes it to SVG rotate.
        if (calkowita(0, 4) == 0)
            e.setAttribute("Rotare", calkowita(-180, 180));
        // One text in three gets a frame. The exporter draws a frame path only when Pen or Fill is
        // present.
        if (calkowita(0, 2) == 0) {
            e.setAttribute("Padding", "3");
            e.setAttribute("Fill", "FFFFC0FF");
            e.setAttribute("Pen", "Color=000000FF;Width=1");
        }
    }

    // A group of a few shapes, sometimes holding a smaller group.
    int grupa(QDomElement rodzic, int zostalo, int glebokosc)
    {
        QDomElement g = element(rodzic, "Group");
        int zrobione = 0;
        // Two to five members, stopping early once zostalo shapes exist. Below depth 2, one member
        // in four is a nested group, so groups nest at most three levels. At depth 2 only shapes
        // are made, which guarantees the return is at least 1.
        for (int i = calkowita(2, 5); i > 0 && zrobione < zostalo; --i) {
            if (glebokosc < 2 && calkowita(0, 3) == 0)
                zrobione += grupa(g, zostalo - zrobione, glebokosc + 1);
            else
                zrobione += ksztalt(g);
        }
        return zrobione;
    }

    TOpcje opcje_;
    // The only source of randomness; every draw goes through calkowita or rzeczywista.
    std::mt19937 los_;
    // QDomDocument is implicitly shared, so the document Generuj returns is the same tree this
    // member holds.
    QDomDocument dokument_;
    int ostatnieId_ = 0;
};

// --- SVG of the same geometry ------------------------------------------

inline QString kolorSvg(Colour c)
{
    // Keeps the low 24 bits as six hex digits, e.g. 0x00C000 gives #00c000. Opacity is written
    // separately.
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QChar('0'));
}

inline QString przezroczystosc(Colour c)
{
    // Alpha 0 to 255 scaled to 0 to 1 with three decimals, e.g. 128 gives 0.502.
    return QString::number(TDMKodeki::ColorA(c) / 255.0, 'f', 3);
}

inline QString sciezkaSvg(const TGPPath& path)
{
    const TGPPathData data = path.PathData();
    QString d;
    for (size_t i = 0; i < data.Points.size(); ++i) {
        // The mask strips the flag bits, such as the close flag, leaving only the point type.
        const quint8 typ = data.Types[i] & PathPointTypePathTypeMask;
        const TGPPointF p = data.Points[i];
        if (typ == PathPointTypeStart)
            d += QStringLiteral("M%1 %2").arg(p.X).arg(p.Y);
        else if (typ == PathPointTypeLine)
            d += QStringLiteral("L%1 %2").arg(p.X).arg(p.Y);
        else if (i + 2 < data.Points.size()) {
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(p.X).arg(p.Y)
                     .arg(data.Points[i + 1].X).arg(data.Points[i + 1].Y)
                     .arg(data.Points[i + 2].X).arg(data.Points[i + 2].Y);
            // Skips the two points just used, so the close check below reads the segment's end
            // point.
            i += 2;
        }
        if (data.Types[i] & PathPointTypeCloseSubpath)
            d += u'Z';
    }
    return d;
}

class EksportSvg {
public:
    QByteArray Eksportuj(const QDomDocument& dokument, int szerokosc, int wysokosc)
    {
        QString tresc;
        wezel(dokument.documentElement(), tresc);
        // The body is built before the header because wezel fills wzory_, which goes into defs.
        // The viewBox equals the size, so drawing units map 1:1.
        return (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                               "<defs>%3</defs>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n")
                    .arg(szerokosc)
                    .arg(wysokosc)
                    .arg(wzory_)
                + tresc + QStringLiteral("</svg>\n"))
            .toUtf8();
    }

private:
    // An 8 x 8 pattern in device pixels, as the renderer's hatches are.
    QString wzor(int styl, Colour przod, Colour tlo)
    {
        // The id holds the style and both colours as eight hex digits, so each distinct
        // combination is defined once and reused through znaneWzory_.
        const QString id = QStringLiteral("h%1_%2_%3").arg(styl).arg(przod, 8, 16, QChar('0')).arg(tlo, 8, 16, QChar('0'));
        if (!znaneWzory_.contains(id)) {
            znaneWzory_ << id;
            wzory_ += QStringLiteral("<pattern id=\"%1\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">").arg(id);
            // A background rect is written only when tlo has nonzero alpha; otherwise the pattern
            // is transparent between its pixels.
            if (TDMKodeki::ColorA(tlo) != 0)
                wzory_ += QStringLiteral("<rect width=\"8\" height=\"8\" fill=\"%1\" fill-opacity=\"%2\"/>")
                              .arg(kolorSvg(tlo), przezroczystosc(tlo));
            // One 1 × 1 rect is written for each set pixel of the kBokKreskowania square.
            for (int y = 0; y < kBokKreskowania; ++y)
                for (int x = 0; x < kBokKreskowania; ++x)
                    if (HatchPixel(styl, x, y))
                        wzory_ += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"1\" height=\"1\" fill=\"%3\"/>")
                                      .arg(x).arg(y).arg(kolorSvg(przod));
            wzory_ += QStringLiteral("</pattern>");
        }
        return QStringLiteral("url(#%1)").arg(id);
    }

    QString styl(const QDomElement& e)
    {
        QString s;
        const Colour fill = TFunXML::ReadColor(e, "Fill", QString());
        const int hatch = TFunXML::ReadInt(e, "HatchStyle", -1);
        // A hatch takes precedence over a plain fill. A missing fill reads as empty, and a
        // zero-alpha fill becomes fill="none".
        if (hatch >= 0)
            s += QStringLiteral(" fill=\"%1\"").arg(wzor(hatch, TFunXML::ReadColor(e, "HatchColor", "000000FF"), fill));
        else if (TDMKodeki::ColorA(fill) != 0)
            s += QStringLiteral(" fill=\"%1\" fill-opacity=\"%2\"").arg(kolorSvg(fill), przezroczystosc(fill));
        else
            s += QStringLiteral(" fill=\"none\"");
        const TPenDesc pen = TFunXML::ReadPen(e, "Pen");
        // A stroke is written only for a positive width and nonzero alpha.
        if (pen.Width > 0 && TDMKodeki::ColorA(pen.Color) != 0) {
            s += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                     .arg(kolorSvg(pen.Color))
                     .arg(pen.Width);
            TGPPen gp(pen.Color, pen.Width);
            gp.SetDashStyle(pen.DashStyle);
            QStringList kreski;
            // The pen's dash pattern is in pen widths and is scaled to drawing units, e.g. 3, 1 at
            // width 2 gives "6,2". A solid pen gives an empty list and no dasharray.
            for (float k : gp.DashPattern())
                kreski << QString::number(k * pen.Width);
            if (!kreski.isEmpty())
                s += QStringLiteral(" stroke-dasharray=\"%1\"").arg(kreski.join(u','));
        }
        // Even-odd fill is set on every path, text frames included.
        return s + QStringLiteral(" fill-rule=\"evenodd\"");
    }

    void tekst(const QDomElement& e, QString& out)
    {
        // The frame bounds give the centre that both the text lines and the rotation use.
        const TGPRectF f = TFunGDI::BuildTextFramePath(e).GetBounds();
        if (TFunXML::HasAttributeNamed(e, "Pen") || TFunXML::HasAttributeNamed(e, "Fill"))
            out += QStringLiteral("<path d=\"%1\"%2/>\n").arg(sciezkaSvg(TFunGDI::BuildTextFramePath(e)), styl(e));
        const TFontDesc font = TFunXML::ReadFont(e, "Font");
        const QPointF c = f.toQRectF().center();
        const QStringList linie = TFunXML::ReadText(e, "Text", QString()).split(QChar(0x00A6));
        out += QStringLiteral("<text font-family=\"%1\" font-size=\"%2\" text-anchor=\"middle\" fill=\"%3\"%4%5%6>")
                   .arg(font.Name)
                   .arg(font.Size)
                   .arg(kolorSvg(TFunXML::ReadColor(e, "Color", QString())))
                   .arg(font.Style & 1 ? " font-weight=\"bold\"" : "")
                   .arg(font.Style & 2 ? " font-style=\"italic\"" : "")
                   .arg(QStringLiteral(" transform=\"rotate(%1 %2 %3)\"")
                            .arg(TFunXML::ReadInt(e, "Rotare", 0))
                            .arg(c.x())
                            .arg(c.y()));
        const double wysokoscLinii = font.Size * 1.17;
        // Centres the block of lines on the frame and shifts down by 0.35 × size to the baseline.
        // For size 20 and two lines, the height is 23.4, so the baselines are cy − 4.7 and cy +
        // 18.7.
        double y = c.y() - wysokoscLinii * (linie.size() - 1) / 2.0 + font.Size * 0.35;
        for (const QString& linia : linie) {
            out += QStringLiteral("<tspan x=\"%1\" y=\"%2\">%3</tspan>").arg(c.x()).arg(y).arg(linia.toHtmlEscaped());
            y += wysokoscLinii;
        }
        out += QStringLiteral("</text>\n");
    }

    // Elements that are neither text nor shapes, such as the root, layers, groups and Guides,
    // become g elements holding their children.
    void wezel(const QDomElement& e, QString& out)
    {
        const QString nazwa = e.tagName();
        if (nazwa == "Text") {
            tekst(e, out);
        } else if (TFunGDI::IsShape(e, false)) {
            TGPPath path;
            TFunMATH::AddShapeOutline(e, path);
            out += QStringLiteral("<path d=\"%1\"%2/>\n").arg(sciezkaSvg(path), styl(e));
        } else {
            out += QStringLiteral("<g>\n");
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
                wezel(c, out);
            out += QStringLiteral("</g>\n");
        }
    }

    // Accumulates across calls on one exporter; DoSvg uses a fresh one each time.
    QString wzory_;
    QStringList znaneWzory_;
};

} // namespace detail

inline QDomDocument Generuj(const TOpcje& opcje)
{
    // A fresh Generator each call, seeded from opcje.Ziarno.
    return detail::Generator(opcje).Generuj();
}

// The drawing as SVG at the same size: shapes as the same Bézier paths,
// hatches as 8 x 8 pixel patterns, texts as SVG text laid out by the viewer.
inline QByteArray DoSvg(const QDomDocument& dokument, int szerokosc, int wysokosc)
{
    return detail::EksportSvg().Eksportuj(dokument, szerokosc, wysokosc);
}

} // namespace GeneratorRysunku
