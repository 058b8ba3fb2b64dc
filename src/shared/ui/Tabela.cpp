/*
 * Keeps table widgets with a trailing blank input row. ClearGrid resets the table to one empty
 * row, and EnsureEmptyLastRow appends a row once the last one is filled.
 */
#include "shared/ui/Tabela.h"

#include <QSignalBlocker>
#include <QTableWidget>

void TDMTabela::ClearGrid(QTableWidget& grid)
{
    // The blocker unblocks the signals when it goes out of scope, after the row count is set.
    const QSignalBlocker quiet(grid);
    grid.clearContents();
    grid.setRowCount(1);
}

int TDMTabela::EnsureEmptyLastRow(QTableWidget& grid)
{
    const int last = grid.rowCount() - 1;
    const QTableWidgetItem* first = last >= 0 ? grid.item(last, 0) : nullptr;
    // A last row whose first cell has no item at all counts as empty. Example: 3 rows with text in
    // row 2, column 0, insert row 3 and return 3.
    if (last < 0 || (first && !first->text().isEmpty()))
        grid.insertRow(last + 1);
    return grid.rowCount() - 1;
}
