#include "PomocRenderu.h"

#include <QBuffer>

using namespace taktikon::test;

namespace {

constexpr QRgb kZielony = 0xFF00C000u;

// A 40 x 20 picture, blue except column 4, which is green: drawing units
// 20..25 across when one picture pixel covers 5 units.
QByteArray obrazMapy()
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    for (int y = 0; y < picture.height(); ++y)
        picture.setPixel(4, y, kZielony);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QDomDocument zMapa(const QString& atrybuty)
{
    QDomDocument d = rysunek(QStringLiteral("<Taktikon><Layer/><Map %1/></Taktikon>").arg(atrybuty));
    TFunXML::WriteCDataStream(d, TFunXML::FindChild(d.documentElement(), "Map"), obrazMapy());
    return d;
}

QImage namalujMape(const QDomDocument& d, const TGPRect& rect)
{
    return namaluj(200, 100, [&](TGPGraphics& g) { TFunGDI::DrawBackgroundMap(g, d.documentElement(), rect); });
}

} // namespace

// Opacity 255 shows the picture unchanged, one picture pixel per 5 x 5
// drawing units from the drawing's origin; opacity 0, a hidden map or no
// map draws nothing.
TEST(GDIMapa, SkalaIPrzezroczystosc)
{
    const QImage pelna = namalujMape(zMapa("Visible=\"1\" Opacity=\"255\""), { 0, 0, 200, 100 });
    EXPECT_EQ(pelna.pixel(22, 50), kZielony);
    EXPECT_EQ(pelna.pixel(17, 50), 0xFF0000FFu);
    EXPECT_EQ(pelna.pixel(27, 50), 0xFF0000FFu);
    EXPECT_EQ(pelna.pixel(190, 95), 0xFF0000FFu);

    const QImage przesunieta = namalujMape(zMapa("Visible=\"1\" Opacity=\"255\""), { 10, 0, 100, 50 });
    EXPECT_EQ(przesunieta.pixel(22, 20), kZielony) << "the picture stays anchored at the origin";
    EXPECT_EQ(przesunieta.pixel(5, 20), kBialy) << "outside the rectangle";
    EXPECT_EQ(przesunieta.pixel(50, 70), kBialy);

    const QImage polowa = namalujMape(zMapa("Visible=\"1\" Opacity=\"128\""), { 0, 0, 200, 100 });
    EXPECT_TRUE(bliskie(polowa.pixel(60, 50), qRgb(127, 127, 255), 3)) << std::hex << polowa.pixel(60, 50);

    for (const QString atrybuty : { "Visible=\"1\" Opacity=\"0\"", "Visible=\"0\" Opacity=\"255\"", "Opacity=\"255\"",
                                    "Visible=\"1\"" }) {
        SCOPED_TRACE(atrybuty.toStdString());
        EXPECT_TRUE(obszarTuszu(namalujMape(zMapa(atrybuty), { 0, 0, 200, 100 })).isNull());
    }
    const QDomDocument bezMapy = rysunek("<Taktikon><Layer/></Taktikon>");
    EXPECT_TRUE(obszarTuszu(namalujMape(bezMapy, { 0, 0, 200, 100 })).isNull());
}

// An opacity beyond a byte shows the picture unveiled; a map whose data is
// no picture draws nothing at all.
TEST(GDIMapa, ZleDane)
{
    const QImage ponad = namalujMape(zMapa("Visible=\"1\" Opacity=\"1000\""), { 0, 0, 200, 100 });
    EXPECT_EQ(ponad.pixel(60, 50), 0xFF0000FFu);
    QDomDocument d = rysunek("<Taktikon><Map Visible=\"1\" Opacity=\"255\"/></Taktikon>");
    TFunXML::WriteCDataStream(d, TFunXML::FindChild(d.documentElement(), "Map"), "to nie obraz");
    EXPECT_TRUE(obszarTuszu(namalujMape(d, { 0, 0, 200, 100 })).isNull());
}
