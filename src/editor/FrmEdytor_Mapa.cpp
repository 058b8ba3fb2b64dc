// The background map of the editor frame: the drawing's "Map" element is
// changed through the document's own map operations, then the frame reloads
// its picture.
#include "editor/FrmEdytor.h"

#include "document/MapaTla.h"

bool TFrmEdytor::DodajMape(const QString& plik, QString* blad)
{
    if (!dokument_ || !MapaTla::DodajMape(*dokument_, plik, blad))
        return false;
    PrzeladujMape();
    return true;
}

void TFrmEdytor::UsunMape()
{
    if (!dokument_)
        return;
    MapaTla::UsunMape(*dokument_);
    PrzeladujMape();
}

void TFrmEdytor::UstawMape(bool widoczna, int krycie)
{
    if (!dokument_)
        return;
    MapaTla::UstawMape(*dokument_, widoczna, krycie);
    // The picture stays decoded; only the veil and visibility change.
    mapa_.Ustaw(widoczna, krycie);
    RysujMape();
    update();
}

void TFrmEdytor::PrzeladujMape()
{
    wezelMapy_ = MapaTla::Mapa(*dokument_);
    mapa_.Wczytaj(wezelMapy_);
    RysujMape();
    update();
}
