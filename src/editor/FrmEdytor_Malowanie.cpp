// Painting of the editor frame, bottom to top: the map, the cached "N"
// raster, the live "A" band (or a tool's preview), the cached "W" raster and
// the editing marks.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "render/FunGDI.h"
#include "shared/TDM.h"

#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace {

// Long enough for a guide through any of them to cross the whole canvas.
float PolowaDlugosciProwadnic(const QDomNode& prowadnice, const TWidok& widok)
{
    const QSize r = widok.Rozmiar();
    float najwiecej = float(r.width() + r.height());
    for (QDomElement e = prowadnice.firstChildElement("Guide"); !e.isNull(); e = e.nextSiblingElement("Guide")) {
        const QPoint s = widok.RysunekNaEkran(TFunXML::ReadPoint(e, "Pos"));
        for (const QPoint rog : { QPoint(0, 0), QPoint(r.width(), 0), QPoint(0, r.height()), QPoint(r.width(), r.height()) })
            najwiecej = std::max(najwiecej, float(std::hypot(double(rog.x() - s.x()), double(rog.y() - s.y()))));
    }
    return najwiecej;
}

} // namespace

void TFrmEdytor::ZbudujNakladke()
{
    nakladka_.Ustaw(TWarstwaNakladki::Siatka, [this](TGPGraphics& g) {
        const TDM* dm = DM();
        if (!opcje_.SnapDoSiatki || !dm)
            return;
        TFunGDI::DrawGrid(g, float(dm->GridStepX), float(dm->GridStepY), dm->GridMajorEvery, dm->GridMinorColour,
                          dm->GridMajorColour, widok_.Skala(), widok_.Przesuniecie().x(), widok_.Przesuniecie().y(),
                          width(), height());
    });
    nakladka_.Ustaw(TWarstwaNakladki::Prowadnice, [this](TGPGraphics& g) {
        if (!opcje_.SnapDoLPomoc || wezelProwadnic_.isNull())
            return;
        const QDomNode wyrozniona = aktualnyElement_.nodeName() == "Guide" ? aktualnyElement_ : QDomNode();
        TFunGDI::DrawGuides(g, wezelProwadnic_, wyrozniona, widok_.Skala(), widok_.Przesuniecie().x(),
                            widok_.Przesuniecie().y(), PolowaDlugosciProwadnic(wezelProwadnic_, widok_));
    });
    nakladka_.Ustaw(TWarstwaNakladki::Uchwyty, [this](TGPGraphics& g) {
        TFunGDI::DrawSelection(g, ramkiZaznaczenia_, uchwyty_);
    });
}

void TFrmEdytor::paintEvent(QPaintEvent*)
{
    TGPGraphics g(this);
    g.Clear(0xFFFFFFFF);
    if (!dokument_)
        return;
    QPainter& painter = g.qt();
    if (!obrazMapy_.isNull())
        painter.drawImage(0, 0, obrazMapy_);
    pasma_.Przygotuj(korzen_, widok_, !grupa_.isNull());
    painter.drawImage(0, 0, pasma_.BitmapaN());
    RysujPasmoAktywne(g);
    painter.drawImage(0, 0, pasma_.BitmapaW());
    g.ResetClip();
    g.SetSmoothingMode(0);
    nakladka_.Rysuj(g);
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
    g.SetTransform(widok_.Transformacja());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    if (!stan_->RysujPasmoAktywne(g, *this))
        liczbaWszystkich_ = pasma_.RysujAktywne(g, korzen_) + pasma_.LiczbaNarysowanych();
    g.ResetTransform();
}
