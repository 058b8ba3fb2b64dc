#include "shared/GPNapis.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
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

namespace {

// Outlines at the pattern size, before placing and sizing.
QPainterPath ulozWzorzec(const QString& text, const TGPFont& font, int align)
{
    const QFont qfont = font.toQFont(kRozmiarWzorcowy);
    const QFontMetricsF metrics(qfont);
    thread_local const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QPainterPath glyphs;
    double baseline = metrics.ascent();
    for (const QString& line : text.split(lineBreak)) {
        glyphs.addText(QPointF(przesuniecieLinii(metrics.horizontalAdvance(line), align), baseline), qfont, line);
        baseline += metrics.lineSpacing();
    }
    return glyphs;
}

// Laying text out is the costliest step of drawing a drawing (the font
// library loads and scales every glyph each time) and drawings repeat their
// labels, so the pattern outlines of recent texts are kept. They depend only
// on the text, family, style and alignment; the size is applied afterwards.
// Shared by every thread that draws (outlines are copied, never changed).
constexpr qsizetype kMaksWzorcow = 4096;
// And at most this many path elements in all: one long text holds hundreds
// of thousands, so a count of texts alone lets the outlines of many distinct
// long texts (a long session, a fuzzer) take gigabytes.
constexpr qsizetype kMaksElementow = 2'000'000;

QPainterPath wzorzec(const QString& text, const TGPFont& font, int align)
{
    static QMutex zamek;
    static QHash<QString, QPainterPath> wzorce;
    static qsizetype elementy = 0;
    const QString klucz = font.FamilyName() + QChar(0x1F) + QString::number(font.Style()) + QChar(0x1F)
        + QString::number(align) + QChar(0x1F) + text;
    {
        const QMutexLocker blokada(&zamek);
        const auto it = wzorce.constFind(klucz);
        if (it != wzorce.constEnd())
            return *it;
    }
    const QPainterPath nowy = ulozWzorzec(text, font, align);
    const QMutexLocker blokada(&zamek);
    if (wzorce.size() >= kMaksWzorcow || elementy + nowy.elementCount() > kMaksElementow) {
        wzorce.clear();
        elementy = 0;
    }
    if (!wzorce.contains(klucz) && nowy.elementCount() <= kMaksElementow) {
        wzorce.insert(klucz, nowy);
        elementy += nowy.elementCount();
    }
    return nowy;
}

} // namespace

QPainterPath ObrysyNapisu(const QString& text, const TGPFont& font, TGPPointF origin, int align)
{
    const double scale = font.Size() / kRozmiarWzorcowy;
    return QTransform(scale, 0, 0, scale, origin.X, origin.Y).map(wzorzec(text, font, align));
}
