/*
 * Tests two QTableWidget helpers. ClearGrid cuts a table down to one empty row, keeps its columns
 * and emits no cell signals. EnsureEmptyLastRow makes sure the table ends with an empty row and
 * returns that row's index, appending a row when needed.
 */
#include "shared/ui/TDMUI.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableWidget>

TEST(Tabela, ClearGridZostawiaJedenPustyWierszBezSygnalow)
{
    QTableWidget grid(4, 3);
    grid.setItem(2, 1, new QTableWidgetItem("Warstwa 1"));
    // Both signals a cell change or a current-cell change would emit are spied on during the
    // clear.
    QSignalSpy changed(&grid, &QTableWidget::itemChanged);
    QSignalSpy cell(&grid, &QTableWidget::currentCellChanged);
    TDMUI::ClearGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.item(0, 1), nullptr);
    EXPECT_EQ(changed.count() + cell.count(), 0);
    EXPECT_FALSE(grid.signalsBlocked()) << "the signals are back afterwards";
}

TEST(Tabela, EnsureEmptyLastRow)
{
    // In these cases the last row's first cell decides: no item or empty text counts as empty, and
    // any text makes the helper append a row. With no rows at all, a row is added and index 0 is
    // returned.
    const struct {
        int Wiersze;
        const char* TekstOstatniego; // null: no item in the cell
        int Wynik;
    } cases[] = {
        { 0, nullptr, 0 },
        { 2, nullptr, 1 },
        { 2, "", 1 },
        { 2, "Tabelka", 2 },
    };
    for (const auto& c : cases) {
        QTableWidget grid(c.Wiersze, 2);
        if (c.TekstOstatniego)
            grid.setItem(c.Wiersze - 1, 0, new QTableWidgetItem(c.TekstOstatniego));
        EXPECT_EQ(TDMUI::EnsureEmptyLastRow(grid), c.Wynik) << c.Wiersze << " " << (c.TekstOstatniego ? c.TekstOstatniego : "null");
        EXPECT_EQ(grid.rowCount(), c.Wynik + 1);
    }
}
