#include "DokumentTestowy.h"

#include "document/FunXML.h"
#include "document/MapaTla.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

TEST(MapaTla, DodanieZastepujeObrazIUstawienia)
{
    QTemporaryDir dir;
    QStringList pictures;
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

    const QDomElement map = MapaTla::Mapa(document);
    EXPECT_EQ(document.documentElement().lastChildElement(), map);
    EXPECT_EQ(document.documentElement().elementsByTagName("Map").count(), 1);
    EXPECT_EQ(map.attribute("Source"), pictures[1]);
    EXPECT_EQ(map.attribute("Visible"), "1");
    EXPECT_EQ(map.attribute("Opacity"), "255");
    EXPECT_EQ(TFunXML::ReadCDataImage(map).pixelColor(0, 0), QColor(Qt::green));

    MapaTla::UsunMape(document);
    EXPECT_TRUE(MapaTla::Mapa(document).isNull());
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
    const QByteArray before = Rysunek::DoTekstu(document);
    for (const QString& path : { text, dir.path() + "/brak.png" }) {
        QString blad;
        EXPECT_FALSE(MapaTla::DodajMape(document, path, &blad));
        EXPECT_FALSE(blad.isEmpty());
    }
    EXPECT_EQ(Rysunek::DoTekstu(document), before);
}
