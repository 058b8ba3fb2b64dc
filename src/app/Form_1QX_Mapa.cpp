// The background map section of the main window.
#include "app/Form_1QX.h"

#include "app/PanelMapy.h"
#include "app/panel/PanelBoczny.h"
#include "app/panel/SekcjaPanelu.h"
#include "editor/FrmEdytor.h"
#include "render/FunGDI.h"

#include <QFrame>
#include <QVBoxLayout>

void TForm_1QX::UtworzPanelMapy()
{
    QFrame* host = panelPrawy_->SekcjaMapy()->Zawartosc();
    panelMapy_ = new TPanelMapy(host);
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(panelMapy_);
    panelMapy_->Polacz({
        .KorzenDokumentu = [this] { return KorzenDokumentu(); },
        .DodajMape = [this](const QString& file, QString* blad) { return DodajMapeIDopasuj(file, blad); },
        .UsunMape = [this] { edytor_->UsunMape(); },
        .UstawMape = [this](bool visible, int opacity) { edytor_->UstawMape(visible, opacity); },
        .MarkModified = [this] { MarkModified(); },
    });
}

bool TForm_1QX::DodajMapeIDopasuj(const QString& file, QString* blad)
{
    // A map put under a drawing with nothing on it is the whole picture:
    // show all of it rather than its top-left corner.
    const TGPRect objects = TFunGDI::NodeBounds(KorzenDokumentu());
    const bool empty = objects.Width <= 0 || objects.Height <= 0;
    if (!edytor_->DodajMape(file, blad))
        return false;
    if (empty)
        edytor_->Dopasuj(false, TFrmEdytor::MarginesDopasowania);
    return true;
}

void TForm_1QX::SyncMapControls()
{
    panelMapy_->SyncMapControls();
}

void TForm_1QX::UpdateMapControls()
{
    panelMapy_->UpdateMapControls();
}
