// Which blocks of cell texts a grid refuses to paste, and the message that says why, for the
// program's error message box. A paste is refused when
// - its rows do not all have the same number of cells: "Вставляемый текст — не прямоугольный
//   блок: в строке K — m ячеек, в строке 1 — c ячеек.", K being the first row whose number of
//   cells m differs from the first row's c, and for a table ("Вставляемая таблица — …") read from
//   the clipboard's HTML; then the likely cause:
//   - plain text: " Так бывает, когда в ячейке электронной таблицы есть перенос строки: он делит
//     её строку на две.";
//   - a table with merged cells: " В ней есть объединённые ячейки: разъедините их перед
//     копированием.";
//   - any other table, which comes from a page or a document, as a spreadsheet's is always a
//     rectangle: " Так бывает, когда выделение на веб-странице или в документе начинается или
//     кончается посреди строки таблицы.";
// - it does not fit between the current cell and the grid's last column and row (in the main
//   table n + 1 columns and n rows): "Блок (R строк, C столбцов) не помещается: от текущей
//   ячейки до края таблицы r строк и c столбцов.", R and C being the block's rows and columns,
//   r and c the rows and columns from the current cell to the last ones, both counted. Then:
//   - a block with merged cells: " В нём есть объединённые ячейки: каждая занимает здесь
//     столько клеток, сколько объединяет.";
//   - a block one row too tall that fits across, of plain text or a spreadsheet's, is most often
//     a spreadsheet's block with a hidden row in it, which spreadsheets copy too: " Так бывает,
//     когда электронная таблица копирует и скрытую строку." A page's or a document's block has
//     no hidden row, and no such words.
// A count before a word gives it its Russian form: 1, 21, 101 ячейка, строка, столбец; 2–4,
// 22–24 ячейки, строки, столбца; 5–20, 25–30, 111 ячеек, строк, столбцов. A ragged block is
// told as ragged even when it is also too large. A block with no row is never refused: it
// pastes nothing.
#pragma once

#include "windows/clipboard_text.h"

#include <QString>

#include <optional>

namespace windows {

// Where a block came from, as far as the clipboard tells.
enum class BlockSource {
    Text,        // the plain text, whoever wrote it
    Spreadsheet, // a spreadsheet's table: its cells carried their values
    Document,    // another table: a page's, a document's
};

struct BlockOrigin {
    BlockSource source = BlockSource::Text;
    bool mergedCells = false; // merged cells were spread over the cells they cover
};

// Why the block is refused where `columns` columns and `rows` rows are left from the current
// cell to the grid's edges, its last column and row counted; nothing when it can be pasted.
std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows,
                                    BlockOrigin origin = {});

} // namespace windows
