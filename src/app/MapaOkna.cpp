// The background map section of the main window.
#include "app/Form_1QX.h"

#include "app/PanelMapy.h"
#include "app/panel/PanelBoczny.h"
#include "app/panel/SekcjaPanelu.h"
#include "document/MapaTla.h"

#include <QFrame>
#include <QVBoxLayout>

// The panel works only through the callbacks given to Polacz. Each one captures this and reads
// dokument_ when it is called, so they act on whichever document NewDrawing or OpenDrawing put
// there last.
void TForm_1QX::UtworzPanelMapy()
{
    QFrame* host = panelPrawy_->SekcjaMapy()->Zawartosc();
    panelMapy_ = new TPanelMapy(host);
    // A layout is made only when the section's frame has none yet, and it has no margins.
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(panelMapy_);
    // The editor frame reloads its map picture after each change, once it
    // exists.
    panelMapy_->Polacz({
        .KorzenDokumentu = [this] { return KorzenDokumentu(); },
        .DodajMape = [this](const QString& file, QString* blad) { return MapaTla::DodajMape(dokument_, file, blad); },
        .UsunMape = [this] { MapaTla::UsunMape(dokument_); },
        .UstawMape = [this](bool visible, int opacity) { MapaTla::UstawMape(dokument_, visible, opacity); },
        .MarkModified = [this] { MarkModified(); },
    });
}

void TForm_1QX::SyncMapControls()
{
    // panelMapy_ exists only after UtworzPanelMapy has run, so that call must come first.
    panelMapy_->SyncMapControls();
}

void TForm_1QX::UpdateMapControls()
{
    panelMapy_->UpdateMapControls();
}
