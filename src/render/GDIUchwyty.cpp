#include "render/GDIUchwyty.h"

#include <QColor>
#include <QPainter>

#include <array>

namespace {

constexpr int kBokUchwytu = 9;

enum class TKsztaltUchwytu { Kwadrat, Kolo };

// A grip in colour with a dark rim, so it shows on light and dark drawings.
TGPImage narysujUchwyt(TKsztaltUchwytu ksztalt, QRgb kolor)
{
    TGPImage image(kBokUchwytu, kBokUchwytu);
    QPainter painter(&image.qt());
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    painter.setBrush(QColor::fromRgb(kolor));
    if (ksztalt == TKsztaltUchwytu::Kwadrat) {
        painter.drawRect(QRectF(0.5, 0.5, kBokUchwytu - 1, kBokUchwytu - 1));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(0.5, 0.5, kBokUchwytu - 1, kBokUchwytu - 1));
    }
    return image;
}

enum TUchwyt { RectBlue, RectYellow, RectRed, CircleGreen, CircleRed };

const TGPImage& obrazek(TUchwyt uchwyt)
{
    static const std::array<TGPImage, 5> obrazki {
        narysujUchwyt(TKsztaltUchwytu::Kwadrat, qRgb(0x1E, 0x64, 0xFF)),
        narysujUchwyt(TKsztaltUchwytu::Kwadrat, qRgb(0xFF, 0xE6, 0x00)),
        narysujUchwyt(TKsztaltUchwytu::Kwadrat, qRgb(0xFF, 0x20, 0x20)),
        narysujUchwyt(TKsztaltUchwytu::Kolo, qRgb(0x20, 0xC8, 0x3C)),
        narysujUchwyt(TKsztaltUchwytu::Kolo, qRgb(0xFF, 0x20, 0x20)),
    };
    return obrazki[uchwyt];
}

} // namespace

const TGPImage& TFunGDIUchwyty::imgRectBlue() { return obrazek(RectBlue); }
const TGPImage& TFunGDIUchwyty::imgRectYellow() { return obrazek(RectYellow); }
const TGPImage& TFunGDIUchwyty::imgRectRed() { return obrazek(RectRed); }
const TGPImage& TFunGDIUchwyty::imgCircleGreen() { return obrazek(CircleGreen); }
const TGPImage& TFunGDIUchwyty::imgCircleRed() { return obrazek(CircleRed); }
