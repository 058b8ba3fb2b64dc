/*
 * Each handle picture is drawn into a function-local static the first time its accessor is called,
 * and every later call returns a reference to that same image. All five come from one painting
 * routine that differs only by shape and fill colour, so they share size, rim and inset.
 */
#include "render/GDIUchwyty.h"

#include <QColor>
#include <QPainter>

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
        // The half-pixel inset with a side of 8 puts the 1-pixel pen on whole pixels 0 to 8, so
        // the rim fills the 9 x 9 image exactly without being clipped or smeared across two
        // pixels.
        painter.drawRect(QRectF(0.5, 0.5, kBokUchwytu - 1, kBokUchwytu - 1));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(0.5, 0.5, kBokUchwytu - 1, kBokUchwytu - 1));
    }
    return image;
}

} // namespace

const TGPImage& TFunGDIUchwyty::imgRectBlue()
{
    static const TGPImage image = narysujUchwyt(TKsztaltUchwytu::Kwadrat, qRgb(0x1E, 0x64, 0xFF));
    return image;
}

const TGPImage& TFunGDIUchwyty::imgRectYellow()
{
    static const TGPImage image = narysujUchwyt(TKsztaltUchwytu::Kwadrat, qRgb(0xFF, 0xE6, 0x00));
    return image;
}

const TGPImage& TFunGDIUchwyty::imgRectRed()
{
    static const TGPImage image = narysujUchwyt(TKsztaltUchwytu::Kwadrat, qRgb(0xFF, 0x20, 0x20));
    return image;
}

const TGPImage& TFunGDIUchwyty::imgCircleGreen()
{
    static const TGPImage image = narysujUchwyt(TKsztaltUchwytu::Kolo, qRgb(0x20, 0xC8, 0x3C));
    return image;
}

const TGPImage& TFunGDIUchwyty::imgCircleRed()
{
    static const TGPImage image = narysujUchwyt(TKsztaltUchwytu::Kolo, qRgb(0xFF, 0x20, 0x20));
    return image;
}
