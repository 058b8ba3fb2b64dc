#include "shared/GPNapis.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTransform>

namespace {

// Text is laid out at this pixel size and then scaled to the em size, so
// small and fractional sizes keep exact outlines.
constexpr int kRozmiarWzorcowy = 256;

double przesuniecieLinii(double width, int align)
{
    switch (align) {
    case 1:
        return -width / 2.0;
    case 2:
        return -width;
    default:
        return 0.0;
    }
}

} // namespace

QPainterPath ObrysyNapisu(const QString& text, const TGPFont& font, TGPPointF origin, int align)
{
    const QFont qfont = font.toQFont(kRozmiarWzorcowy);
    const QFontMetricsF metrics(qfont);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QPainterPath glyphs;
    double baseline = metrics.ascent();
    for (const QString& line : text.split(lineBreak)) {
        glyphs.addText(QPointF(przesuniecieLinii(metrics.horizontalAdvance(line), align), baseline), qfont, line);
        baseline += metrics.lineSpacing();
    }
    const double scale = font.Size() / kRozmiarWzorcowy;
    return QTransform(scale, 0, 0, scale, origin.X, origin.Y).map(glyphs);
}
