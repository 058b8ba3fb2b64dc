// Painting of the editor frame, bottom to top: the map, the cached "N"
// raster, the live "A" band (or a tool's preview), the cached "W" raster and
// the editing marks.
#include "editor/FrmEdytor.h"

#include "editor/Nakladka.h"
#include "render/FunGDI.h"

#include <QPaintEvent>

void TFrmEdytor::paintEvent(QPaintEvent*)
{
    TGPGraphics g(this);
    g.Clear(0xFFFFFFFF);
    if (!sesja_.Podlaczona())
        return;
    QPainter& painter = g.qt();
    if (!obrazMapy_.isNull())
        painter.drawImage(0, 0, obrazMapy_);
    pasma_.Przygotuj(sesja_.Korzen, sesja_.Widok, !sesja_.Grupa.isNull());
    painter.drawImage(0, 0, pasma_.BitmapaN());
    RysujPasmoAktywne(g);
    painter.drawImage(0, 0, pasma_.BitmapaW());
    g.ResetClip();
    g.SetSmoothingMode(0);
    maszyna_.Obsluz([&](TStanNarzedzia& stan) { Nakladka::Rysuj(g, stan, *this, size()); });
}

int TFrmEdytor::RysujPasmo(TGPGraphics& g, const QDomNode& korzen, int od, int do_, const QString& pasmo)
{
    TFunGDI::DrawnCount = 0;
    if (pasmo != QLatin1String("A")) {
        TFunGDI::DrawBand(g, korzen, od, do_, pasmo);
        return TFunGDI::DrawnCount;
    }
    // Whatever changes which objects belong to the band also rebuilds the
    // rasters, so the list lives exactly as long as they do.
    TObiektyPasmaA& a = obiektyPasmaA_;
    if (a.Korzen != korzen || a.Przebudowa != pasma_.LiczbaPrzebudowan() || a.Od != od || a.Do != do_) {
        a = { korzen, pasma_.LiczbaPrzebudowan(), od, do_, {} };
        TFunGDI::CollectBand(korzen, od, do_, pasmo, a.Wezly);
    }
    for (const QDomNode& wezel : a.Wezly)
        if (!wezel.parentNode().isNull())
            TFunGDI::DrawObject(g, wezel);
    return TFunGDI::DrawnCount;
}

void TFrmEdytor::RysujPasmoAktywne(TGPGraphics& g)
{
    g.ResetTransform();
    g.SetClip(TGPRectF { 0, 0, float(width()), float(height()) });
    g.SetTransform(sesja_.Widok.Transformacja());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    const bool przezStan = maszyna_.Obsluz([&](TStanNarzedzia& stan) { return stan.RysujPasmoAktywne(g, *this); });
    if (!przezStan)
        liczbaWszystkich_ = pasma_.RysujAktywne(g, sesja_.Korzen) + pasma_.LiczbaNarysowanych();
    g.ResetTransform();
}
