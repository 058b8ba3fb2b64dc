// The grid of the layers panel: a click on a picture toggles visibility
// or lock, a double click on a name edits it, a row change makes that
// layer current, and each change is written back into its element.
#include "layers/FrmWarstwy.h"

#include "document/Schemat.h"
#include "layers/DelegatWarstw.h"

#include <QMouseEvent>
#include <QTableWidget>

bool TFrmWarstwy::eventFilter(QObject* watched, QEvent* event)
{
    // The delegate's background depends on focus, so the rows are repainted when the grid gains or
    // loses it.
    if (watched == SG1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        SG1->viewport()->update();
    if (watched != SG1->viewport()
        || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = SG1->indexAt(mouse->position().toPoint());
    // Only a left click inside a picture column is handled here; everything else reaches the view
    // unchanged.
    if (mouse->button() != Qt::LeftButton || !index.isValid()
        || (index.column() != kolWidoczna && index.column() != kolZablokowana))
        return QWidget::eventFilter(watched, event);
    // The picture toggles at once; the current row and cell stay.
    SG1->setFocus(Qt::MouseFocusReason);
    SG1_OnCanClickCell(index.row(), index.column());
    // Returning true stops the view from handling the event, so the current cell and the editing
    // state do not change.
    return true;
}

void TFrmWarstwy::SG1_OnCanClickCell(int row, int column)
{
    QTableWidgetItem* cell = SG1->item(row, column);
    // Skipped when the cell has no item or the row has no Layer element behind it.
    if (!cell || WarstwaWiersza(row).isNull())
        return;
    Polecenie(QStringLiteral("WyjscieZGrupy"));
    // Any text other than "1", including empty, becomes "1".
    cell->setText(cell->text() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    ZapiszWiersz(row, true);
    if (polaczenia_.SetLayerItemStates)
        polaczenia_.SetLayerItemStates(Flagi());
    Zmieniono();
}

void TFrmWarstwy::SG1_OnDblClickCell(int row, int column)
{
    if (column == kolNazwa)
        EdytujNazwe(row);
}

void TFrmWarstwy::EdytujNazwe(int row)
{
    QTableWidgetItem* name = SG1->item(row, kolNazwa);
    if (!name)
        return;
    // Set before the editor opens; SG1_OnEditCellDone clears it when the delegate closes the
    // editor, whether it was committed or dropped.
    edycja_ = true;
    // The host's single-letter shortcuts go off while a name is typed.
    if (polaczenia_.RefreshActions)
        polaczenia_.RefreshActions(false);
    SG1->setFocus();
    // The edited row becomes current first, so the host is told about that layer before typing
    // starts.
    SG1->setCurrentCell(row, kolNazwa);
    SG1->editItem(name);
}

void TFrmWarstwy::SG1_OnEditCellDone()
{
    edycja_ = false;
    if (polaczenia_.RefreshActions)
        polaczenia_.RefreshActions(true);
}

void TFrmWarstwy::ZakonczEdycje()
{
    delegat_->Zakoncz(true);
}

void TFrmWarstwy::SG1_OnRowChanging(int row, int column, int previousRow, int)
{
    if (row != previousRow) {
        SG1->viewport()->update();
        const QDomElement layer = WarstwaWiersza(row);
        if (!layer.isNull() && polaczenia_.SetCurrentLayerId)
            polaczenia_.SetCurrentLayerId(layer, row);
    }
    // A current cell outside the name column is moved onto it. That move fires this handler again
    // with the same row, and the nested call runs AktualizujAkcje. With row -1 nothing is moved.
    if (row >= 0 && column != kolNazwa) {
        SG1->setCurrentCell(row, kolNazwa);
        return;
    }
    AktualizujAkcje();
}

void TFrmWarstwy::SG1_OnCellsChanged(QTableWidgetItem* item)
{
    // Ignores cells set while the grid is rebuilt and any change outside the name column.
    if (wczytywanie_ || item->column() != kolNazwa)
        return;
    // No image reload for a name change; only the name lists are reported again.
    ZapiszWiersz(item->row(), false);
    ZglosListy();
    Zmieniono();
}

void TFrmWarstwy::ZapiszWiersz(int row, bool przeladuj)
{
    QDomElement layer = WarstwaWiersza(row);
    if (layer.isNull())
        return;
    // All three attributes are written from the cells at once, so a toggle and a rename store the
    // same way.
    layer.setAttribute(Schemat::Name, SG1->item(row, kolNazwa)->text());
    layer.setAttribute(Schemat::Visible, SG1->item(row, kolWidoczna)->text());
    layer.setAttribute(Schemat::Blocked, SG1->item(row, kolZablokowana)->text());
    if (przeladuj)
        Polecenie(QStringLiteral("PrzeladujObraz"));
}
