/*
 * Maps drawing units to canvas pixels through a zoom skala_ and a pan przesuniecie_, which is the
 * screen position of the drawing origin. A screen point equals the drawing point times skala_ plus
 * the pan, and the reverse divides. Ustaw and Powieksz keep the zoom within
 * SkalaMinimalna..SkalaMaksymalna. Dopasuj needs the canvas size from UstawRozmiar, and it resets
 * the view when that size is empty.
 */
#include "editor/Widok.h"

#include <algorithm>
#include <cmath>

namespace {

int Zaokraglij(double v) { return int(std::lround(v)); }

} // namespace

void TWidok::Ustaw(float skala, QPoint przesuniecie)
{
    skala_ = std::clamp(skala, SkalaMinimalna, SkalaMaksymalna);
    przesuniecie_ = przesuniecie;
}

void TWidok::ZresetujWidok()
{
    skala_ = SkalaPoczatkowa;
    przesuniecie_ = QPoint(0, 0);
}

TGPPointF TWidok::EkranNaRysunek(QPoint p) const
{
    // This is the exact inverse of RysunekNaEkran without its rounding.
    return { float(p.x() - przesuniecie_.x()) / skala_, float(p.y() - przesuniecie_.y()) / skala_ };
}

QPoint TWidok::RysunekNaEkran(TGPPointF p) const
{
    // The arithmetic runs in double and is rounded to the nearest pixel.
    return { Zaokraglij(double(p.X) * skala_ + przesuniecie_.x()), Zaokraglij(double(p.Y) * skala_ + przesuniecie_.y()) };
}

QRect TWidok::RysunekNaEkran(const TGPRectF& r) const
{
    const QPoint a = RysunekNaEkran(TGPPointF { r.X, r.Y });
    const QPoint b = RysunekNaEkran(TGPPointF { r.X + r.Width, r.Y + r.Height });
    // The size comes from the two rounded corners, so abutting rectangles share edges. Negative
    // sizes pass through unchanged.
    return QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
}

TGPRectF TWidok::EkranNaRysunek(const QRect& r) const
{
    const TGPPointF a = EkranNaRysunek(r.topLeft());
    return { a.X, a.Y, float(r.width()) / skala_, float(r.height()) / skala_ };
}

QTransform TWidok::Transformacja() const
{
    return QTransform(skala_, 0, 0, skala_, przesuniecie_.x(), przesuniecie_.y());
}

void TWidok::Powieksz(QPoint kotwica, int kierunek, bool szybko)
{
    // 1.25 and 0.8 are inverses, so zooming in and then out returns to the same scale unless a
    // limit clamped it.
    const float wspolczynnik = szybko ? (kierunek > 0 ? 2.0f : 0.5f) : (kierunek > 0 ? 1.25f : 0.8f);
    const float stara = skala_;
    skala_ = std::clamp(stara * wspolczynnik, SkalaMinimalna, SkalaMaksymalna);
    // The ratio after clamping is used, so the pan does not move once a limit is reached. For
    // example, with anchor x = 100, pan 0 and scale 1 becoming 1.25, the pan becomes -25, and (100
    // + 25) / 1.25 still maps to drawing point 100.
    const double r = double(skala_) / stara;
    przesuniecie_ = QPoint(Zaokraglij(kotwica.x() - (kotwica.x() - przesuniecie_.x()) * r),
                           Zaokraglij(kotwica.y() - (kotwica.y() - przesuniecie_.y()) * r));
}

bool TWidok::Puste(const TGranice& granice) { return !granice || granice->Width < 0 || granice->Height < 0; }

TWidok::TGranice TWidok::Suma(const TGranice& a, const TGranice& b)
{
    if (Puste(a))
        return Puste(b) ? std::nullopt : b;
    if (Puste(b))
        return a;
    const float lewa = std::min(a->X, b->X);
    const float gora = std::min(a->Y, b->Y);
    const float prawa = std::max(a->X + a->Width, b->X + b->Width);
    const float dol = std::max(a->Y + a->Height, b->Y + b->Height);
    return TGPRectF { lewa, gora, prawa - lewa, dol - gora };
}

void TWidok::Dopasuj(const TGranice& granice, float margines)
{
    if (Puste(granice) || margines <= 0 || rozmiar_.isEmpty()) {
        ZresetujWidok();
        return;
    }
    const double w = rozmiar_.width();
    const double h = rozmiar_.height();
    // A side of 0 leaves the other side (or the cap) to decide.
    double skala = SkalaDopasowaniaMaksymalna;
    if (granice->Width > 0)
        skala = std::min(skala, w / (double(granice->Width) * margines));
    if (granice->Height > 0)
        skala = std::min(skala, h / (double(granice->Height) * margines));
    skala = std::max(skala, double(SkalaMinimalna));
    skala_ = float(skala);
    // Scaled bounds are centred. For example, an 800x600 canvas, bounds (0, 0, 400, 100) and
    // margin 1.25 give min(1.6, 4.8, 2) = 1.6. The pan is then x = (800 - 640) / 2 = 80 and y =
    // (600 - 160) / 2 = 220.
    przesuniecie_ = QPoint(Zaokraglij((w - granice->Width * skala) / 2 - skala * granice->X),
                           Zaokraglij((h - granice->Height * skala) / 2 - skala * granice->Y));
}
