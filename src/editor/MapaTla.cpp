#include "editor/MapaTla.h"

#include "document/XmlAtrybuty.h"
#include "document/XmlCData.h"
#include "document/Schemat.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double JednostkaNaPiksel = 0.2;

} // namespace

void TMapaTla::Wczytaj(const QDomNode& mapa)
{
    Zwolnij();
    if (mapa.isNull())
        return;
    obraz_ = TFunXMLCData::ReadCDataImage(mapa);
    if (!obraz_.isNull())
        obraz_ = obraz_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Ustaw(TFunXMLAtrybuty::ReadBool(mapa, Schemat::Visible, true), TFunXMLAtrybuty::ReadInt(mapa, Schemat::Opacity, 255));
}

void TMapaTla::Zwolnij()
{
    obraz_ = QImage();
    widoczna_ = false;
    krycie_ = 255;
}

void TMapaTla::Ustaw(bool widoczna, int krycie)
{
    widoczna_ = widoczna;
    krycie_ = std::clamp(krycie, 0, 255);
}

TGPRectF TMapaTla::Prostokat() const
{
    if (obraz_.isNull())
        return {};
    return { 0.0f, 0.0f, float(std::lround(obraz_.width() / JednostkaNaPiksel)),
             float(std::lround(obraz_.height() / JednostkaNaPiksel)) };
}

void TMapaTla::Rysuj(QPainter& painter, const TWidok& widok) const
{
    if (!Rysowana())
        return;
    const QRectF cel = Prostokat().toQRectF();
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), widok.Rozmiar()));
    painter.setTransform(widok.Transformacja());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, widok.Skala() < 1.0f / JednostkaNaPiksel);
    painter.drawImage(cel, obraz_);
    painter.fillRect(cel, QColor(255, 255, 255, 255 - krycie_));
    painter.restore();
}
