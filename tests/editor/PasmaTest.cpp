#include "editor/Pasma.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

// Stands in for the renderer: each band paints its own square of 10 x 10
// drawing units ("N" at x 0, "A" at x 20, "W" at x 40) and counts the call.
struct Malarz {
    QStringList wywolania;
    TPasma::TRysujPasmo funkcja()
    {
        return [this](TGPGraphics& g, const QDomNode&, int od, int do_, const QString& pasmo) {
            wywolania << QStringLiteral("%1 %2..%3").arg(pasmo).arg(od).arg(do_);
            const int x = pasmo == "N" ? 0 : pasmo == "A" ? 20 : 40;
            g.qt().fillRect(QRectF(x, 0, 10, 10), Qt::red);
            return 3;
        };
    }
};

const QDomDocument& Dokument()
{
    static const QDomDocument d = rysunek(R"(<Taktikon><Layer Id="L" XIndex="1">
        <Lines Id="a" XIndex="2"/>
        <Group Id="g" XIndex="3"><Lines Id="b" XIndex="4"/><Lines Id="c" XIndex="5"/></Group>
        <Lines Id="d" XIndex="6"/></Layer></Taktikon>)");
    return d;
}

QDomNode Element(const QString& id)
{
    QDomNode wynik;
    PrzejdzDrzewo(Dokument().documentElement(), [&](const QDomNode& n) {
        if (n.toElement().attribute("Id") != id)
            return TKrok::Wejdz;
        wynik = n;
        return TKrok::Stop;
    });
    return wynik;
}

TEST(Pasma, ZakresPasma)
{
    TZaznaczenie zaznaczenie;
    EXPECT_EQ(TPasma::UstalZakres(QDomNode(), zaznaczenie), std::make_pair(0, 0));
    zaznaczenie.Dodaj(Element("a"));
    zaznaczenie.Dodaj(Element("g"));
    EXPECT_EQ(TPasma::UstalZakres(QDomNode(), zaznaczenie), std::make_pair(2, 5));
    EXPECT_EQ(TPasma::UstalZakres(Element("g"), zaznaczenie), std::make_pair(3, 5));
}

TEST(Pasma, RastryPrzebudowaneTylkoPoUniewaznieniu)
{
    Malarz malarz;
    TPasma pasma(malarz.funkcja());
    TWidok widok;
    widok.UstawRozmiar(QSize(200, 100));
    widok.Ustaw(2.0f, QPoint(10, 10));
    pasma.UstawRozmiar(widok.Rozmiar());
    pasma.UstawZakres({ 2, 5 });
    const QDomNode korzen = Dokument().documentElement();

    pasma.Przygotuj(korzen, widok, false);
    EXPECT_EQ(malarz.wywolania, (QStringList { "N 2..5", "W 2..5" }));
    EXPECT_EQ(pasma.LiczbaNarysowanych(), 6);
    EXPECT_EQ(qAlpha(pasma.BitmapaN().pixel(15, 15)), 255);  // N square, with the view
    EXPECT_EQ(qAlpha(pasma.BitmapaN().pixel(95, 15)), 0);
    EXPECT_EQ(qAlpha(pasma.BitmapaW().pixel(95, 15)), 255);

    // Paints during a drag: only the active band is drawn.
    malarz.wywolania.clear();
    TGPImage ekran(200, 100);
    for (int i = 0; i < 5; ++i) {
        pasma.Przygotuj(korzen, widok, false);
        TGPGraphics g(ekran);
        g.SetTransform(widok.Transformacja());
        EXPECT_EQ(pasma.RysujAktywne(g, korzen), 3);
    }
    EXPECT_EQ(malarz.wywolania, QStringList(5, "A 2..5"));
    EXPECT_EQ(pasma.LiczbaPrzebudowan(), 1);

    // The same band again changes nothing; another band, the view or the
    // document (Uniewaznij) rebuilds once.
    pasma.UstawZakres({ 2, 5 });
    EXPECT_FALSE(pasma.Nieaktualne());
    pasma.UstawZakres({ 0, 0 });
    pasma.Uniewaznij();
    pasma.Przygotuj(korzen, widok, false);
    pasma.Przygotuj(korzen, widok, false);
    EXPECT_EQ(pasma.LiczbaPrzebudowan(), 2);
}

TEST(Pasma, WejscieDoGrupyWyszarzaReszte)
{
    Malarz malarz;
    TPasma pasma(malarz.funkcja());
    TWidok widok;
    widok.UstawRozmiar(QSize(120, 40));
    widok.Ustaw(1.0f, QPoint(0, 0));
    pasma.UstawRozmiar(widok.Rozmiar());
    pasma.UstawZakres({ 3, 5 });
    pasma.Przygotuj(Dokument().documentElement(), widok, true);
    EXPECT_EQ(malarz.wywolania, (QStringList { "N 3..5", "W 3..5" }));
    // Both outside bands in N, under the checker board; W stays empty.
    EXPECT_EQ(qAlpha(pasma.BitmapaN().pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(pasma.BitmapaN().pixel(45, 5)), 255);
    const QRgb wzor = qUnpremultiply(pasma.BitmapaN().pixel(100, 30));
    EXPECT_GT(qAlpha(wzor), 150);
    EXPECT_GE(qRed(wzor), 200);
    for (int x = 0; x < 120; x += 7)
        EXPECT_EQ(qAlpha(pasma.BitmapaW().pixel(x, 5)), 0);
}

} // namespace
