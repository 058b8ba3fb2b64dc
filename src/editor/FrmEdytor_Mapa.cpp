// The background map of the editor frame: the drawing's "Map" element is
// changed through the document's own map operations, then the frame reloads
// its picture and draws it through the renderer's map code.
#include "editor/FrmEdytor.h"

#include "document/MapaTla.h"
#include "shared/GPGraphics.h"

bool TFrmEdytor::DodajMape(const QString& plik, QString* blad)
{
    if (!sesja_.Podlaczona() || !MapaTla::DodajMape(*sesja_.Dokument, plik, blad))
        return false;
    PrzeladujMape();
    return true;
}

void TFrmEdytor::UsunMape()
{
    if (!sesja_.Podlaczona())
        return;
    MapaTla::UsunMape(*sesja_.Dokument);
    PrzeladujMape();
}

void TFrmEdytor::UstawMape(bool widoczna, int krycie)
{
    if (!sesja_.Podlaczona())
        return;
    MapaTla::UstawMape(*sesja_.Dokument, widoczna, krycie);
    // The picture stays decoded; only the veil and visibility change.
    if (!sesja_.WezelMapy.isNull())
        mapa_.Ustaw(widoczna, krycie);
    RysujMape();
    update();
}

void TFrmEdytor::PrzeladujMape()
{
    sesja_.WezelMapy = MapaTla::Mapa(*sesja_.Dokument);
    mapa_.Wczytaj(sesja_.WezelMapy);
    RysujMape();
    update();
}

void TFrmEdytor::RysujMape()
{
    obrazMapy_ = QImage();
    if (!mapa_.Rysowana())
        return;
    obrazMapy_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    obrazMapy_.fill(Qt::transparent);
    TGPGraphics g(&obrazMapy_);
    mapa_.Rysuj(g, sesja_.Widok);
}
