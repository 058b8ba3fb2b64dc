// The background map decoded once for a job and drawn many times.
#include "PomocRenderu.h"

#include <QBuffer>

using namespace taktikon::test;

namespace {

// Builds a drawing with an empty layer and a Map element carrying the given attributes, then
// stores the raw bytes as the Map's CDATA, so a test can supply either a real PNG or bytes that
// are no picture.
QDomDocument zMapa(const QString& atrybuty, const QByteArray& bajty)
{
    QDomDocument d = rysunek(QStringLiteral("<Taktikon><Layer/><Map %1/></Taktikon>").arg(atrybuty));
    TFunXML::WriteCDataStream(d, TFunXML::FindChild(d.documentElement(), "Map"), bajty);
    return d;
}

// Encodes a 40 x 20 ARGB32 picture filled with one colour as PNG in memory; with a single colour,
// any pixel the map covers shows it, so one sample tells blue from red.
QByteArray png(QColor kolor)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(kolor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(GDIMapaZadania, DekodowanaRazRysowanaWieleRazy)
{
    QDomDocument d = zMapa("Visible=\"1\" Opacity=\"255\"", png(Qt::blue));
    // Decoded before the document's data is replaced with red.
    const TGPImage obraz = TFunGDI::DecodeBackgroundMap(d.documentElement());
    ASSERT_TRUE(obraz.IsValid());
    // The document's picture may change afterwards: the job draws what it
    // decoded, without decoding again.
    TFunXML::WriteCDataStream(d, TFunXML::FindChild(d.documentElement(), "Map"), png(Qt::red));
    // Drawing twice with the same decoded image checks that a draw leaves it usable; blue at (50,
    // 50) both times proves the red now in the document is never read.
    for (int i = 0; i < 2; ++i) {
        const QImage wynik = namaluj(200, 100, [&](TGPGraphics& g) {
            TFunGDI::DrawBackgroundMap(g, d.documentElement(), { 0, 0, 200, 100 }, obraz);
        });
        EXPECT_EQ(wynik.pixel(50, 50), 0xFF0000FFu);
    }
}

TEST(GDIMapaZadania, NicDoRysowania)
{
    // A hidden map or one with opacity 0 decodes to an invalid image even though its PNG is good.
    for (const char* atrybuty : { "Visible=\"0\" Opacity=\"255\"", "Visible=\"1\" Opacity=\"0\"" })
        EXPECT_FALSE(TFunGDI::DecodeBackgroundMap(zMapa(QString::fromLatin1(atrybuty), png(Qt::blue)).documentElement())
                         .IsValid())
            << atrybuty;
    // Bytes that are not a picture also give an invalid image rather than a failure.
    EXPECT_FALSE(
        TFunGDI::DecodeBackgroundMap(zMapa("Visible=\"1\" Opacity=\"255\"", "not a picture").documentElement()).IsValid());
    const QDomDocument bezMapy = rysunek(QStringLiteral("<Taktikon><Layer/></Taktikon>"));
    EXPECT_FALSE(TFunGDI::DecodeBackgroundMap(bezMapy.documentElement()).IsValid());
    // An invalid picture draws nothing.
    const QImage wynik = namaluj(50, 50, [&](TGPGraphics& g) {
        TFunGDI::DrawBackgroundMap(g, bezMapy.documentElement(), { 0, 0, 50, 50 }, TGPImage());
    });
    EXPECT_EQ(wynik.pixel(25, 25), kBialy);
}
