// The layer lists of the main window: the toolbar's combo box and the two
// "Przenieś na warstwę" submenus (main menu and editor popup), one entry per
// layer, top layer first.
#include "app/Form_1QX.h"

#include "app/ikony/Ikony.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "document/Warstwy.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>

namespace {

enum : int { flagaUkryta = 1, flagaZablokowana = 2 };

// The Layer children of root, top layer (the last child) first.
QList<QDomElement> WarstwyOdGory(const QDomElement& root)
{
    QList<QDomElement> layers;
    for (QDomElement layer = root.lastChildElement(Schemat::Layer); !layer.isNull();
         layer = layer.previousSiblingElement(Schemat::Layer))
        layers.append(layer);
    return layers;
}

int FlagaWarstwy(const QDomElement& layer)
{
    int flag = 0;
    if (!TFunXML::ReadBool(layer, Schemat::Visible, Schemat::Domyslne::Visible))
        flag += flagaUkryta;
    if (TFunXML::ReadBool(layer, Schemat::Blocked, Schemat::Domyslne::Blocked))
        flag += flagaZablokowana;
    return flag;
}

} // namespace

void TForm_1QX::FillLayerLists(const QStringList& names, const QDomElement& currentLayer, int currentRow)
{
    {
        const QSignalBlocker block(cbWarstwy_);
        cbWarstwy_->clear();
        cbWarstwy_->addItems(names);
    }
    SetCurrentLayerId(currentLayer, currentRow);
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
    KorzenDokumentu().setAttribute(Schemat::ALayer, TFunXML::ReadText(layer, Schemat::Id, QString()));
    const QSignalBlocker block(cbWarstwy_);
    cbWarstwy_->setCurrentIndex(row);
    cbWarstwy_->update();
    // The editor frame's UstawWarstwe(layer) once it exists.
}

void TForm_1QX::SetLayerItemStates(const QList<int>& flags)
{
    for (QMenu* menu : { mnuPrzeniesNaWarstwe_, popPrzeniesNaWarstwe_ }) {
        const QList<QAction*> items = menu->actions();
        for (int row = 0; row < items.size() && row < flags.size(); ++row) {
            const int flag = flags[row];
            items[row]->setIcon(flag == flagaUkryta ? IkonaAkcji(QStringLiteral("WarstwaUkryta"))
                                    : flag >= flagaZablokowana ? IkonaAkcji(QStringLiteral("WarstwaZablokowana"))
                                                               : QIcon());
            items[row]->setEnabled(flag == 0);
        }
    }
}

void TForm_1QX::PokazWarstwyDokumentu()
{
    // What the layers frame's UstawDokument does, until it exists: the
    // standard layers of a drawing without any, then the lists.
    const QDomElement root = KorzenDokumentu();
    Warstwy::DodajStandardoweWarstwy(root);
    const QList<QDomElement> layers = WarstwyOdGory(root);
    const QString current = root.attribute(Schemat::ALayer);
    QStringList names;
    QList<int> flags;
    int currentRow = -1;
    for (const QDomElement& layer : layers) {
        if (layer.attribute(Schemat::Id) == current && currentRow < 0)
            currentRow = int(names.size());
        names.append(layer.attribute(Schemat::Name));
        flags.append(FlagaWarstwy(layer));
    }
    FillLayerLists(names, currentRow < 0 ? QDomElement() : layers[currentRow], currentRow);
    SetLayerItemStates(flags);
}

void TForm_1QX::WybierzWarstwe(int row)
{
    // The layers frame's WybierzWiersz(row), until it exists.
    const QList<QDomElement> layers = WarstwyOdGory(KorzenDokumentu());
    if (row >= 0 && row < layers.size())
        SetCurrentLayerId(layers[row], row);
}

void TForm_1QX::PrzeniesNaWarstwe(int row)
{
    WybierzWarstwe(row);
    // The editor frame's PrzeniesNaWarstwe once it exists.
    PoAkcji();
    MarkModified();
}
