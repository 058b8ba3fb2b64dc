// The canvas and every output draw the background map through the same
// renderer code: with the schema's defaults a bare Map element is hidden
// everywhere, and a set one looks alike on the canvas and in an export.
#include "editor/FrmEdytor.h"

#include "support/TestSupport.h"
#include "document/MapaTla.h"
#include "render/FunGDI.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using taktikon::test::rysunek;

namespace {

constexpr QRgb Lewa = qRgb(200, 0, 0);
constexpr QRgb Prawa = qRgb(0, 0, 200);

class MapaNaPlotnie : public ::testing::Test {
protected:
    // A 40 x 30 picture (200 x 150 drawing units), red left half, blue
    // right half, as the drawing's map; the canvas at zoom 1, offset 0.
    void SetUp() override
    {
        dokument = rysunek(R"(<Taktikon><Guides/><Layer Id="Layer0" Visible="1"/></Taktikon>)");
        QImage obraz(40, 30, QImage::Format_RGB32);
        obraz.fill(Lewa);
        for (int y = 0; y < 30; ++y)
            for (int x = 20; x < 40; ++x)
                obraz.setPixel(x, y, Prawa);
        const QString plik = QDir(taktikon::test::dataDir()).filePath("mapa_plotno.png");
        ASSERT_TRUE(obraz.save(plik));
        ASSERT_TRUE(MapaTla::DodajMape(dokument, plik));
    }
    void UstawAtrybuty(const char* widoczna, const char* krycie)
    {
        QDomElement mapa = MapaTla::Mapa(dokument);
        mapa.removeAttribute("Visible");
        mapa.removeAttribute("Opacity");
        if (widoczna)
            mapa.setAttribute("Visible", widoczna);
        if (krycie)
            mapa.setAttribute("Opacity", krycie);
    }
    QImage Plotno()
    {
        ramka.resize(300, 200);
        ramka.PodlaczDokument(&dokument, nullptr, false);
        ramka.ZresetujWidok();
        ramka.Powieksz(QPoint(0, 0), 1, true);
        ramka.Powieksz(QPoint(0, 0), 1, true);
        ramka.Powieksz(QPoint(0, 0), 1, false); // zoom 1
        return ramka.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // What print and export draw under the drawing, at the same zoom.
    QImage Eksport()
    {
        QImage obraz(300, 200, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        TGPGraphics g(&obraz);
        TFunGDI::DrawBackgroundMap(g, dokument.documentElement(), TGPRect { 0, 0, 300, 200 });
        return obraz;
    }
    static void Podobne(QRgb a, QRgb b, const char* gdzie)
    {
        EXPECT_NEAR(qRed(a), qRed(b), 2) << gdzie;
        EXPECT_NEAR(qGreen(a), qGreen(b), 2) << gdzie;
        EXPECT_NEAR(qBlue(a), qBlue(b), 2) << gdzie;
    }

    QDomDocument dokument;
    TFrmEdytor ramka;
};

const struct {
    const char* gdzie;
    QPoint punkt;
} Probki[] = { { "left half", { 50, 75 } }, { "right half", { 150, 75 } }, { "beyond the map", { 250, 180 } } };

TEST_F(MapaNaPlotnie, MapaBezWidocznosciIKryciaNigdzieNieRysowana)
{
    const struct {
        const char* widoczna;
        const char* krycie;
    } przypadki[] = { { nullptr, nullptr }, { "1", nullptr }, { nullptr, "255" }, { "1", "0" }, { "0", "255" } };
    for (const auto& p : przypadki) {
        UstawAtrybuty(p.widoczna, p.krycie);
        const QImage plotno = Plotno();
        const QImage eksport = Eksport();
        for (const auto& probka : Probki) {
            EXPECT_EQ(plotno.pixel(probka.punkt), qRgb(255, 255, 255)) << probka.gdzie;
            EXPECT_EQ(eksport.pixel(probka.punkt), qRgb(255, 255, 255)) << probka.gdzie;
        }
    }
}

TEST_F(MapaNaPlotnie, UstawionaMapaTakaSamaNaPlotnieIWEksporcie)
{
    for (const char* krycie : { "255", "128" }) {
        UstawAtrybuty("1", krycie);
        const QImage plotno = Plotno();
        const QImage eksport = Eksport();
        for (const auto& probka : Probki)
            Podobne(plotno.pixel(probka.punkt), eksport.pixel(probka.punkt), probka.gdzie);
        // And it is the map that shows, veiled by its opacity.
        const QRgb lewa = plotno.pixel(Probki[0].punkt);
        EXPECT_GT(qRed(lewa), qBlue(lewa) + 50) << krycie;
        EXPECT_EQ(qRed(lewa) == 200, QByteArray(krycie) == "255") << krycie;
    }
}

} // namespace
