// The layers frame in the side panel and the main window's layer lists:
// the toolbar's combo box and the two "Przenieś na warstwę" submenus (main
// menu and editor popup), one entry per layer, top layer first, as the
// frame reports them; and the "Warstwa" menu, which runs the frame's actions.
#include "app/Form_1QX.h"

#include "app/ikony/Ikony.h"
#include "app/panel/PanelBoczny.h"
#include "app/panel/SekcjaPanelu.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/FrmEdytor.h"
#include "layers/FrmWarstwy.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The layers frame must exist before PolaczAkcjeWarstw runs, because that method reads the frame's
// actions.
void TForm_1QX::UtworzPanelWarstw()
{
    QFrame* host = panelPrawy_->SekcjaWarstw()->Zawartosc();
    frmWarstwy_ = new TFrmWarstwy(host);
    // A layout is created only when the host has none, so an existing layout is reused rather than
    // replaced.
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(frmWarstwy_);
    // The frame calls back into the window to fill the lists, set the current layer, show item
    // states, mark changes, refresh, and send editor commands.
    frmWarstwy_->Polacz({
        .FillLayerLists = [this](const QStringList& names, const QDomElement& layer,
                                 int row) { FillLayerLists(names, layer, row); },
        .SetCurrentLayerId = [this](const QDomElement& layer, int row) { SetCurrentLayerId(layer, row); },
        .SetLayerItemStates = [this](const QList<int>& flags) { SetLayerItemStates(flags); },
        .MarkModified = [this] { MarkModified(); },
        .RefreshActions = [this](bool fromFocus) { RefreshActions(fromFocus); },
        .Polecenie = [this](const QString& command) { edytor_->Polecenie(command); },
    });
    PolaczAkcjeWarstw();
}

void TForm_1QX::PolaczAkcjeWarstw()
{
    // The four Warstwa menu actions copy their icons from the frame's actions and run those
    // actions when triggered.
    const std::pair<const char*, QAction*> layerActions[] = {
        { "aWarstwaDodaj", frmWarstwy_->aDodaj },
        { "aWarstwaUsun", frmWarstwy_->aUsun },
        { "aWarstwaWGore", frmWarstwy_->aWGore },
        { "aWarstwaWDol", frmWarstwy_->aWDol },
    };
    for (const auto& [name, action] : layerActions) {
        Akcja(QLatin1String(name))->setIcon(action->icon());
        // The frame's action runs first, then the window refreshes at once.
        connect(Akcja(QLatin1String(name)), &QAction::triggered, this, [this, action = action] {
            action->trigger();
            RefreshNow(true);
        });
    }
    // One layer up or down the list (up is towards the top layer).
    for (const auto& [name, step] : { std::pair { "aPrzeniesNWWyzej", -1 }, std::pair { "aPrzeniesNWNizej", 1 } })
        connect(Akcja(QLatin1String(name)), &QAction::triggered, this, [this, step = step] {
            // A target row outside the list falls back to the current row. For example, current
            // row 0 with step -1 gives -1, so the move goes to row 0.
            const int row = cbWarstwy_->currentIndex() + step;
            PrzeniesNaWarstwe(row >= 0 && row < cbWarstwy_->count() ? row : cbWarstwy_->currentIndex());
        });
}


void TForm_1QX::FillLayerLists(const QStringList& names, const QDomElement& currentLayer, int currentRow)
{
    {
        // The blocker lasts only for this inner scope, so clearing and refilling the combo box
        // emits no index signals.
        const QSignalBlocker block(cbWarstwy_);
        cbWarstwy_->clear();
        cbWarstwy_->addItems(names);
    }
    // The current layer is set before the submenus are rebuilt.
    SetCurrentLayerId(currentLayer, currentRow);
    // Both submenus are rebuilt from nothing; each item keeps its row both in its data and in its
    // lambda.
    for (QMenu* menu : { mnuPrzeniesNaWarstwe_, popPrzeniesNaWarstwe_ }) {
        menu->clear();
        for (int row = 0; row < names.size(); ++row) {
            QAction* item = menu->addAction(names[row]);
            item->setData(row);
            connect(item, &QAction::triggered, this, [this, row] { PrzeniesNaWarstwe(row); });
        }
    }
}

void TForm_1QX::SetCurrentLayerId(const QDomElement& layer, int row)
{
    // The root's current-layer attribute takes the layer's Id, or an empty string when the layer
    // has none.
    KorzenDokumentu().setAttribute(Schemat::ALayer, TFunXML::ReadText(layer, Schemat::Id, QString()));
    // Signals are blocked so that selecting the row in code does not come back as a user choice.
    const QSignalBlocker block(cbWarstwy_);
    cbWarstwy_->setCurrentIndex(row);
    cbWarstwy_->update();
    edytor_->UstawWarstwe(layer);
}

void TForm_1QX::SetLayerItemStates(const QList<int>& flags)
{
    // Flags match menu items by row; the loop stops at the shorter of the two lists.
    for (QMenu* menu : { mnuPrzeniesNaWarstwe_, popPrzeniesNaWarstwe_ }) {
        const QList<QAction*> items = menu->actions();
        for (int row = 0; row < items.size() && row < flags.size(); ++row) {
            const int flag = flags[row];
            // The hidden test comes first. Flags at or above the locked value get the locked icon,
            // and the rest get no icon. Only a flag of 0 leaves an item enabled.
            items[row]->setIcon(flag == TFrmWarstwy::flagaUkryta ? IkonaAkcji(QStringLiteral("WarstwaUkryta"))
                                    : flag >= TFrmWarstwy::flagaZablokowana ? IkonaAkcji(QStringLiteral("WarstwaZablokowana"))
                                                               : QIcon());
            items[row]->setEnabled(flag == 0);
        }
    }
}

void TForm_1QX::PrzeniesNaWarstwe(int row)
{
    // The frame's row is selected first so the editor moves objects to that layer; only a real
    // move marks the drawing modified, but the refresh runs either way.
    frmWarstwy_->WybierzWiersz(row);
    const bool moved = edytor_->PrzeniesNaWarstwe();
    PoAkcji();
    if (moved)
        MarkModified();
}
