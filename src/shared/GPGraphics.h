#pragma once
// A drawing surface of the graphics layer: a painter on an image, a widget or
// a printer. World transforms are prepended: a translate, scale or rotation
// acts on coordinates before the transform already set.

#include "shared/GPBrush.h"
#include "shared/GPImage.h"
#include "shared/GPPath.h"
#include "shared/GPPen.h"

#include <QPainter>
#include <QTransform>

class QPaintDevice;

enum TGPSmoothingMode { SmoothingModeHighQuality = 2, SmoothingModeAntiAlias = 4 };
enum TGPTextRenderingHint { TextRenderingHintAntiAlias = 4 };

class TGPGraphics {
public:
    // The image must stay alive while the surface exists.
    explicit TGPGraphics(TGPImage& image);
    // A widget, printer or any other paint device.
    explicit TGPGraphics(QPaintDevice* device);
    ~TGPGraphics();
    TGPGraphics(const TGPGraphics&) = delete;
    TGPGraphics& operator=(const TGPGraphics&) = delete;

    // False when the device could not be painted on; every call then does
    // nothing.
    bool IsActive() const { return painter_.isActive(); }

    // Fills the clip area with colour, replacing what was there.
    void Clear(Colour colour);
    // Clips to rect given in current world coordinates.
    void SetClip(const TGPRectF& rect);
    void ResetClip();

    void TranslateTransform(float dx, float dy);
    void ScaleTransform(float sx, float sy);
    // Degrees, clockwise on screen.
    void RotateTransform(float angleDeg);
    void RotateAt(float angleDeg, TGPPointF centre);
    void SetTransform(const QTransform& transform);
    QTransform GetTransform() const;
    void ResetTransform();

    // 2 (high quality) and 4 (anti-alias) smooth edges; other modes do not.
    void SetSmoothingMode(int mode);
    // 4 anti-aliases text; other hints do not.
    void SetTextRenderingHint(int hint);

    void FillPath(const TGPBrush& brush, const TGPPath& path);
    void DrawPath(const TGPPen& pen, const TGPPath& path);
    // At its pixel size in world units, top-left corner at the point.
    void DrawImage(const TGPImage& image, TGPPointF at);
    void DrawImage(const TGPImage& image, const TGPRectF& dest, const TGPRectF& source);

    QPainter& qt() { return painter_; }

private:
    QPainter painter_;
};
