/*
 * Tests the background map stored in a drawing. DodajMape reads a picture file into a Map element,
 * UstawMape changes its visibility and opacity, and UsunMape removes it. A second add replaces
 * both the picture and the earlier settings. A file that is not a picture, a missing file or an
 * oversized picture leaves the drawing's serialised text byte for byte unchanged.
 */
#include "DokumentTestowy.h"

#include "document/FunXML.h"
#include "document/MapaTla.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

TEST(MapaTla, DodanieZastepujeObrazIUstawienia)
{
    QTemporaryDir dir;
    QStringList pictures;
    // Two 4x3 solid pictures, red then green, saved as 0.png and 1.png; each name comes from the
    // list size before the path is appended.
    for (const QColor colour : { QColor(Qt::red), QColor(Qt::green) }) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(colour);
        pictures << dir.path() + QString("/%1.png").arg(pictures.size());
        ASSERT_TRUE(image.save(pictures.last()));
    }
    QDomDocument document = Rysunek::Nowy();
    ASSERT_TRUE(MapaTla::DodajMape(document, pictures[0]));
    MapaTla::UstawMape(document, false, 40);
    ASSERT_TRUE(MapaTla::DodajMape(document, pictures[1]));

    // After the second add there is one Map element, last in the root. It holds the green picture
    // with Visible "1" and Opacity "255", although the first map had been set hidden with opacity
    // 40.
    const QDomElement map = MapaTla::Mapa(document);
    EXPECT_EQ(document.documentElement().lastChildElement(), map);
    EXPECT_EQ(document.documentElement().elementsByTagName("Map").count(), 1);
    EXPECT_EQ(map.attribute("Source"), pictures[1]);
    EXPECT_EQ(map.attribute("Visible"), "1");
    EXPECT_EQ(map.attribute("Opacity"), "255");
    EXPECT_EQ(TFunXML::ReadCDataImage(map).pixelColor(0, 0), QColor(Qt::green));

    MapaTla::UsunMape(document);
    EXPECT_TRUE(MapaTla::Mapa(document).isNull());
    // With no map present, UstawMape does not create one.
    MapaTla::UstawMape(document, true, 10);
    EXPECT_TRUE(MapaTla::Mapa(document).isNull());
}

TEST(MapaTla, PlikBezObrazuNicNieZmienia)
{
    QTemporaryDir dir;
    const QString text = dir.path() + "/tekst.jpg";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nie obraz");
    file.close();
    QDomDocument document = Rysunek::Nowy();
    // The serialised text taken before the attempts is the reference proving that nothing changed.
    const QByteArray before = Rysunek::DoTekstu(document);
    for (const QString& path : { text, dir.path() + "/brak.png" }) {
        QString blad;
        EXPECT_FALSE(MapaTla::DodajMape(document, path, &blad));
        EXPECT_FALSE(blad.isEmpty());
    }
    EXPECT_EQ(Rysunek::DoTekstu(document), before);
}

TEST(MapaTla, ZaDuzyObrazOdrzuconyZKomunikatem)
{
    // A BMP header claiming 20000 x 10000 pixels.
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[10] = 54;
    bmp[14] = 40;
    qToLittleEndian<quint32>(20000, bmp.data() + 18);
    qToLittleEndian<quint32>(10000, bmp.data() + 22);
    bmp[26] = 1;
    bmp[28] = 24;
    QTemporaryDir dir;
    const QString path = dir.path() + "/mapa.bmp";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmp + QByteArray(64, '\x7f'));
    file.close();

    QDomDocument document = Rysunek::Nowy();
    const QByteArray before = Rysunek::DoTekstu(document);
    QString why;
    EXPECT_FALSE(MapaTla::DodajMape(document, path, &why));
    EXPECT_TRUE(why.startsWith("Plik „mapa.bmp” jest za duży.")) << why.toStdString();
    EXPECT_EQ(Rysunek::DoTekstu(document), before);

    // The same picture already inside a drawing is refused, and said so.
    QDomElement map = document.documentElement().appendChild(document.createElement("Map")).toElement();
    // The oversized header is written straight into a Map element, past DodajMape's check, so
    // ReadCDataImage must refuse it on its own and report the code to the catcher.
    TFunXML::WriteCDataStream(document, map, bmp);
    taktikon::test::Raporty raporty;
    EXPECT_TRUE(TFunXML::ReadCDataImage(map).isNull());
    EXPECT_EQ(raporty.kody, QStringList{ "WXML.OBRAZ" });
}
