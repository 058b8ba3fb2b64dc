// The print window's preview: the page at the panel's size with the fitted
// drawing and dashed lines along the margins.
#include "output/Form_Drukuj.h"

#include "output/KursorKlepsydry.h"
#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/Kodeki.h"

#include <QLabel>
#include <QPixmap>

// Draws the page at the panel's size into an image and shows it in the label; printing and export
// do not use this image.
void TForm_Drukuj::GenerujPodglad()
{
    TKursorKlepsydry klepsydra;
    TPageGeometry g;
    if (pdf_ || !GeometriaDrukarki(g))
        g = GeometriaPdf();
    // Width over the sum of both sides, e.g. a 595 by 842 point page gives about 0.414.
    const double ratio = double(g.PageWidth) / (g.PageWidth + g.PageHeight);
    const QRect miejsce = GeometriaStrony::DopasujDoProporcji(panelPodgladu_->size(), ratio, 16);
    podglad_->setGeometry(miejsce);

    TGPImage obraz(miejsce.width(), miejsce.height());
    obraz.qt().fill(Qt::white);
    {
        TGPGraphics surface(obraz);
        surface.SetSmoothingMode(SmoothingModeHighQuality);
        surface.SetTextRenderingHint(TextRenderingHintAntiAlias);
        // One factor from the summed sides maps page units to image pixels on both axes, since the
        // image keeps the page's proportions.
        const double f = double(miejsce.width() + miejsce.height()) / (g.PageWidth + g.PageHeight);
        const QRect r(int(g.Content.x() * f), int(g.Content.y() * f), int(g.Content.width() * f),
                      int(g.Content.height() * f));
        // The fit is computed in page units and then scaled by the same factor as the content
        // area.
        const double s = GeometriaStrony::SkalaDopasowania(g.Content.width(), g.Content.height(), bounds_) * f;
        // Margins that leave no room would turn the drawing inside out.
        if (GeometriaStrony::JestMiejsce(g)) {
            surface.SetTransform(GeometriaStrony::Wysrodkowanie(r, bounds_, s));
            TFunGDI::DrawBackgroundMap(surface, root_, bounds_, mapa_);
            TFunGDI::DrawTree(surface, root_);
            surface.ResetTransform();
        }

        TGPPen pen(TDMKodeki::MakeColor(80, 0, 0, 255), 1);
        pen.SetDashStyle(1);
        // On pixel centres, so each line is one crisp pixel wide.
        const double w = miejsce.width();
        const double h = miejsce.height();
        const double gora = r.y() + 0.5;
        const double dol = r.y() + r.height() - 0.5;
        const double lewa = r.x() + 0.5;
        const double prawa = r.x() + r.width() - 0.5;
        // Each line spans the whole image, so the four lines cross at the corners of the content
        // area.
        for (const QLineF& linia : { QLineF(0, gora, w, gora), QLineF(0, dol, w, dol), QLineF(lewa, 0, lewa, h),
                                     QLineF(prawa, 0, prawa, h) }) {
            TGPPath path;
            path.AddLine({ float(linia.x1()), float(linia.y1()) }, { float(linia.x2()), float(linia.y2()) });
            surface.DrawPath(pen, path);
        }
    }
    podglad_->setPixmap(QPixmap::fromImage(obraz.qt()));
}
