// What a screen reader hears of the main window's table.
//
// The table is named "Таблица коэффициентов и валового продукта", and its description tells the
// keys that go on from it, F9 and F10, which a reader has no tooltip for. After every cell typed
// in and closed with Enter the reader hears the text typed in place of the table's name, and F9
// alone (StringGrid::setTypedTextDescription).
//
// The table's rows and columns are named by the sectors the row headings show (the last column
// by the gross output), and a cell tells which sectors its row and column stand for ("Строка:
// Сталь, столбец: Валовый продукт"). The headings and the sector count are read each time a
// reader asks, so the names and the descriptions follow the sector names and the layout; a
// sector with no name is called by its number.
#pragma once

#include <QString>

#include <functional>

namespace windows {

class StringGrid;

// What a reader calls the table's row: its sector; empty beyond the sectors' rows.
QString TableRowName(const StringGrid &rowHeadings, int sectorCount, int row);

// What a reader calls the table's column: its sector, or the gross output after the coefficient
// columns; empty beyond them.
QString TableColumnName(const StringGrid &rowHeadings, int sectorCount, int column);

// What a reader hears of the table's cell (column, row) besides its text: its row's and column's
// sector, as the headings show them for the count of sectors; empty where neither has one.
QString TableCellDescription(const StringGrid &rowHeadings, int sectorCount, int column, int row);

// Gives the table its name and descriptions and the names of its rows and columns, as above,
// reading the headings and asking for the count of sectors each time.
void SetUpTableReading(StringGrid &table, const StringGrid &rowHeadings,
                       std::function<int()> sectorCount);

} // namespace windows
