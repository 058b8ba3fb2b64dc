/*
 * Wraps a QPainter begun on an image or paint device, and each call first checks that it is
 * active, so a failed begin makes the surface do nothing. Brushes and pens are converted against
 * the painter's combined transform at each fill or stroke. On an SVG device a hatch brush becomes
 * its mean colour. Long solid opaque strokes on raster devices are split into pieces, and pieces
 * wholly off the device are skipped.
 */
#include "shared/GPGraphics.h"

#include "shared/KawalkiObrysu.h"

#include <QColor>
#include <QLineF>
#include <QPaintEngine>

#include <algorithm>

namespace {

// The mean colour of a picture, its coverage weighted.
QColor sredniKolor(const QImage& picture)
{
    // Premultiplied channels already carry coverage, so dividing their sums by the summed alpha
    // gives the straight mean colour: an opaque red pixel beside a fully transparent one yields
    // red at alpha 0.5.
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y);
            r += qRed(c), g += qGreen(c), b += qBlue(c), a += qAlpha(c);
        }
    // Also covers an empty picture, before the area in the divisor could be zero.
    if (a <= 0)
        return Qt::transparent;
    return QColor::fromRgbF(float(r / a), float(g / a), float(b / a), float(a / (255.0 * p.width() * p.height())));
}

// SVG has no fill for a picture brush (the generator silently writes no
// fill at all), so a hatch is drawn there in its mean colour instead.
QBrush dlaUrzadzenia(const QBrush& brush, const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (brush.style() == Qt::TexturePattern && engine && engine->type() == QPaintEngine::SVG)
        return QBrush(sredniKolor(brush.textureImage()));
    return brush;
}

} // namespace

TGPGraphics::TGPGraphics(TGPImage& image)
{
    // An invalid image leaves the painter inactive, which every method checks.
    if (image.IsValid())
        painter_.begin(&image.qt());
}

TGPGraphics::TGPGraphics(QPaintDevice* device)
{
    if (device)
        painter_.begin(device);
}

TGPGraphics::~TGPGraphics()
{
    if (painter_.isActive())
        painter_.end();
}

void TGPGraphics::Clear(Colour colour)
{
    if (!IsActive())
        return;
    painter_.save();
    painter_.resetTransform();
    // Source composition writes the colour as is, so a translucent or transparent colour replaces
    // pixels instead of blending; the reset transform makes the rect cover the whole device.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(0, 0, painter_.device()->width(), painter_.device()->height()), QColor::fromRgba(colour));
    painter_.restore();
}

void TGPGraphics::SetClip(const TGPRectF& rect)
{
    if (IsActive())
        painter_.setClipRect(rect.toQRectF());
}

void TGPGraphics::ResetClip()
{
    if (IsActive())
        painter_.setClipping(false);
}

void TGPGraphics::TranslateTransform(float dx, float dy)
{
    if (IsActive())
        painter_.translate(dx, dy);
}

void TGPGraphics::ScaleTransform(float sx, float sy)
{
    if (IsActive())
        painter_.scale(sx, sy);
}

void TGPGraphics::RotateTransform(float angleDeg)
{
    if (IsActive())
        painter_.rotate(angleDeg);
}

void TGPGraphics::RotateAt(float angleDeg, TGPPointF centre)
{
    // Transforms prepend, so a point meets these steps in reverse: shifted by -centre, rotated,
    // shifted back, which turns it about centre.
    TranslateTransform(centre.X, centre.Y);
    RotateTransform(angleDeg);
    TranslateTransform(-centre.X, -centre.Y);
}

void TGPGraphics::SetTransform(const QTransform& transform)
{
    if (IsActive())
        painter_.setWorldTransform(transform);
}

QTransform TGPGraphics::GetTransform() const
{
    return painter_.worldTransform();
}

void TGPGraphics::ResetTransform()
{
    if (IsActive())
        painter_.resetTransform();
}

void TGPGraphics::SetSmoothingMode(int mode)
{
    if (!IsActive())
        return;
    painter_.setRenderHint(QPainter::Antialiasing, mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, mode == SmoothingModeHighQuality);
}

void TGPGraphics::SetTextRenderingHint(int hint)
{
    if (IsActive())
        painter_.setRenderHint(QPainter::TextAntialiasing, hint == TextRenderingHintAntiAlias);
}

void TGPGraphics::FillPath(const TGPBrush& brush, const TGPPath& path)
{
    // The combined transform, not only the world one, is what reaches device pixels, so hatch
    // cells stay pixel-sized under view scaling too.
    if (IsActive() && brush.IsValid())
        painter_.fillPath(path.qt(), dlaUrzadzenia(brush.toQBrush(painter_.combinedTransform()), painter_));
}

void TGPGraphics::DrawPath(const TGPPen& pen, const TGPPath& path)
{
    if (!IsActive())
        return;
    const QPen qpen = pen.toQPen(painter_.combinedTransform());
    // Pieces only where they paint the very same picture faster: in
    // pictures, with an opaque pen without dashes (a cosmetic one is drawn
    // without the rasteriser's outline anyway).
    const QPaintEngine* engine = painter_.paintEngine();
    // Short paths, cosmetic, dashed or translucent pens and non-raster engines get a single
    // stroke: pieces stroked apart would restart a dash pattern or blend twice where they meet.
    if (path.qt().elementCount() <= KawalkiObrysu::SegmentowNaKawalek || qpen.isCosmetic()
        || qpen.style() != Qt::SolidLine || qpen.color().alpha() != 255 || !engine
        || engine->type() != QPaintEngine::Raster) {
        painter_.strokePath(path.qt(), qpen);
        return;
    }
    // Pieces wholly off the picture (another strip of an export, a zoomed
    // view) are not stroked at all.
    const QTransform t = painter_.combinedTransform();
    // The larger stretch of the two unit axes, so reach and culling err on the wide side.
    const qreal scale = std::max(QLineF(t.map(QPointF()), t.map(QPointF(1, 0))).length(),
                                 QLineF(t.map(QPointF()), t.map(QPointF(0, 1))).length());
    // A zero or NaN scale cannot size the pieces, so the path is stroked whole.
    if (!(scale > 0)) {
        painter_.strokePath(path.qt(), qpen);
        return;
    }
    // Pen width in device pixels plus two pixels of margin, so a piece whose centre line lies just
    // outside but whose stroke reaches in is kept: width 3 at scale 2 gives 8.
    const qreal reach = qpen.widthF() * scale + 2;
    const QPaintDevice* device = painter_.device();
    const QRectF picture = QRectF(0, 0, device->width(), device->height()).adjusted(-reach, -reach, reach, reach);
    const auto pieces = KawalkiObrysu::Podziel(path.qt(), KawalkiObrysu::SegmentowNaKawalek,
                                               KawalkiObrysu::PikseliNaKawalek / scale, qpen.widthF());
    // The control-point rect encloses each curve, so a piece is dropped only when it surely
    // misses.
    for (const QPainterPath& piece : pieces)
        if (t.mapRect(piece.controlPointRect()).intersects(picture))
            painter_.strokePath(piece, qpen);
}

void TGPGraphics::DrawImage(const TGPImage& image, TGPPointF at)
{
    if (IsActive() && image.IsValid())
        painter_.drawImage(at.toQPointF(), image.qt());
}

void TGPGraphics::DrawImage(const TGPImage& image, const TGPRectF& dest, const TGPRectF& source)
{
    if (IsActive() && image.IsValid())
        painter_.drawImage(dest.toQRectF(), image.qt(), source.toQRectF());
}
