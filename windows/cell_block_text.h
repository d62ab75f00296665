// Blocks of cell texts as spreadsheets put them on the clipboard: rows of cells, the cells of a
// row separated by tabs. Texts are taken and given as they are, no trimming, nothing converted;
// only a cell that would not read back as one cell is quoted.
//
// Reading a block follows what the desktop's spreadsheets write, so that pasting one changes
// only the cells it really holds:
// - A row ends with CR LF, LF or a lone CR; all three may come mixed in one text, and LF CR is
//   two row ends. One row end at the very end of the text adds no row; the last row may also
//   have none.
// - Rows before the first one with any character in it are skipped, so a text that starts with
//   row ends does not shift the block down. An empty text is no row at all.
// - Every tab separates two cells, so a row ending in a tab ends with an empty cell: that is how
//   spreadsheets write a row whose last cell is empty, and the paste empties that cell. An
//   empty row after the first is one empty cell.
// - A cell that begins with a quote is a quoted cell, as spreadsheets write a cell that holds a
//   tab, a line break or a leading quote: read on from the opening quote, "" stands for one
//   quote, tabs and row ends belong to the cell, and the first other quote that is followed by
//   a tab, a row end or the end of the text closes it. When no quote closes it, the cell is
//   read as any other, its opening quote a character of its text (a name typed with its
//   quotes, "Заря" и Ко, stays as it is). A quote anywhere else is an ordinary character.
//
// Pasting a block into a grid at its current cell writes it rightwards and downwards, each text
// as it is (an empty one empties its cell), and changes no other cell; the cells written become
// the selection, the current cell staying where it was. Ctrl+Z then puts back every cell the
// paste wrote, as it was. There is one level only: a change of any cell's text (typed or set),
// a new paste or a change of the counts forgets it, so a second Ctrl+Z does nothing.
//
// A paste changes nothing, and leaves what Ctrl+Z would take back as it was, when its text has
// no row, and when it is refused; the grid then announces a message for the program's error
// message box. It is refused when
// - its rows do not all have the same number of cells, a spreadsheet's block being always a
//   rectangle: "Вставляемый текст — не прямоугольный блок: в строке K — m ячеек, в строке 1 —
//   c ячеек. Так бывает, когда в ячейке электронной таблицы есть перенос строки: он делит её
//   строку на две.", K being the first row whose number of cells m differs from the first
//   row's c;
// - it does not fit between the current cell and the grid's last column and row (in the main
//   table n + 1 columns and n rows): "Блок (R строк, C столбцов) не помещается: от текущей
//   ячейки до края таблицы r строк и c столбцов.", R and C being the block's rows and columns,
//   r and c the rows and columns from the current cell to the last ones, both counted. A block
//   that is one row too tall and fits across is most often a spreadsheet's block with a hidden
//   row in it, which spreadsheets copy too; its message goes on: " Так бывает, когда
//   электронная таблица копирует и скрытую строку."
// A count before a word gives it its Russian form: 1, 21, 101 ячейка, строка, столбец; 2–4,
// 22–24 ячейки, строки, столбца; 5–20, 25–30, 111 ячеек, строк, столбцов. A ragged block is
// told as ragged even when it is also too large.
//
// Writing a block puts each row on a line of its own ended by LF, its cells separated by tabs.
// A cell that holds a tab, a CR or an LF, or begins with a quote, is written quoted, its quotes
// doubled, so that spreadsheets and a paste read it back as one cell; every other cell is
// written as it is.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace windows {

// A block of cell texts, row by row.
using CellTexts = QList<QStringList>;

// Reads a clipboard text by the rules above.
CellTexts SplitCellBlock(const QString &text);

// Writes the rows by the rules above.
QString JoinCellBlock(const CellTexts &rows);

// Why the block is refused where `columns` columns and `rows` rows are left from the current
// cell to the grid's edges, its last column and row counted; nothing when it can be pasted.
std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows);

} // namespace windows
