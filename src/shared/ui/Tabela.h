#pragma once
// Helpers for the table widgets whose last row is kept empty for new input
// (the layers panel's grid).

class QTableWidget;

class TDMTabela {
public:
    // Clears every cell and leaves one empty row, without emitting the
    // table's change signals meanwhile.
    static void ClearGrid(QTableWidget& grid);

    // Adds a row when the first cell of the last row is not empty (or there
    // is no row at all); returns the index of the last row.
    static int EnsureEmptyLastRow(QTableWidget& grid);
};
