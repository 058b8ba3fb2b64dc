#pragma once
// The editor's view: how drawing units map onto the canvas's pixels. Pure
// arithmetic, so zoom, pan and fit can be checked without any widget.

#include "shared/Typy.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <optional>

class TWidok {
public:
    static constexpr float SkalaPoczatkowa = 0.2f;
    static constexpr float SkalaMinimalna = 0.01f;
    static constexpr float SkalaMaksymalna = 50.0f;
    // Fitting never zooms in beyond this.
    static constexpr float SkalaDopasowaniaMaksymalna = 2.0f;

    // Screen pixels per drawing unit.
    float Skala() const { return skala_; }
    // Screen position of the drawing origin.
    QPoint Przesuniecie() const { return przesuniecie_; }
    QSize Rozmiar() const { return rozmiar_; }

    void UstawRozmiar(QSize rozmiar) { rozmiar_ = rozmiar; }
    void Ustaw(float skala, QPoint przesuniecie);
    void ZresetujWidok();

    TGPPointF EkranNaRysunek(QPoint p) const;
    QPoint RysunekNaEkran(TGPPointF p) const;
    // Corner-wise, as the points.
    QRect RysunekNaEkran(const TGPRectF& r) const;
    TGPRectF EkranNaRysunek(const QRect& r) const;
    // Translate by the pan, then scale by the zoom.
    QTransform Transformacja() const;

    // Zooms about the screen point kotwica, which keeps the drawing point
    // under it. kierunek > 0 zooms in; szybko doubles or halves.
    void Powieksz(QPoint kotwica, int kierunek, bool szybko);
    // Bounds of what is shown, in drawing units. The one rule for them:
    // none, or a negative side, is nothing; a side of 0 is a flat drawing
    // (a horizontal or vertical line, a lone point), shown like any other.
    using TGranice = std::optional<TGPRectF>;
    static bool Puste(const TGranice& granice);
    // The smallest rectangle holding both; nothing adds nothing.
    static TGranice Suma(const TGranice& a, const TGranice& b);

    // Centres granice in the canvas with the margin factor, zooming in no
    // further than SkalaDopasowaniaMaksymalna (all a lone point gets);
    // empty bounds reset the view instead.
    void Dopasuj(const TGranice& granice, float margines);
    // Moves the drawing with the mouse by delta pixels.
    void Przesun(QPoint delta) { przesuniecie_ += delta; }

private:
    float skala_ = SkalaPoczatkowa;
    QPoint przesuniecie_;
    QSize rozmiar_;
};
