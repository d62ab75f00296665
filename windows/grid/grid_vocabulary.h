// The words the grid and its neighbours speak in: a block of cell texts, where a block came
// from, the block a paste takes, where the grid asks for the number format a paste writes in,
// and the guard a step of the grid runs through. The grid (string_grid.h), the text format
// (clipboard_text.h), the refusals (paste_refusal.h) and the clipboard's block
// (clipboard_block.h) all take them from here, so a user of the grid sees none of the
// clipboard's readers.
#pragma once

#include "model/number_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace windows {

// A block of cell texts, row by row.
using CellTexts = QList<QStringList>;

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

// The block a paste writes, and why there is none when nothing could be read.
struct PasteBlock {
    CellTexts cells;
    BlockOrigin origin;
    // Why nothing on the clipboard could be read, when nothing could.
    std::optional<QString> refusal;
};

// The number format of the user's regional settings as it stands now.
using NumberFormatSource = std::function<model::NumberFormat()>;

// Runs a step of the program, ending any failure inside it; true when the step ran to its end.
using StepGuard = std::function<bool(const std::function<void()> &step)>;

} // namespace windows
