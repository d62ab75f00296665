/*
 * Decides whether a block can be written from the current cell and, if not, composes the message
 * out of constant sentences. PasteRefusal checks that the rows agree in length before it compares
 * sizes, so TooLarge and TooLargeCauses can work with one width for the whole block. A message
 * starts from a template filled with the sizes and grows by appending sentences that bring their
 * own leading space. Nothing is kept between calls.
 */
#include "windows/grid/paste_refusal.h"

#include "windows/qt_text.h"

#include <QStringList>

namespace windows {

namespace {

// A counted word's three forms: for 1, 21, 101 …; for 2–4, 22–24 …; for 0, 5–20, 25–30 ….
struct WordForms {
    const char16_t *one;
    const char16_t *few;
    const char16_t *many;
};

constexpr WordForms kCells{u"ячейка", u"ячейки", u"ячеек"};
constexpr WordForms kRows{u"строка", u"строки", u"строк"};
constexpr WordForms kColumns{u"столбец", u"столбца", u"столбцов"};

// What stands between a number and its word, so that a line never breaks between them.
constexpr QChar kNoBreakSpace{0x00A0};

// The count and the word in the form it takes after it.
QString Counted(qsizetype count, const WordForms &word) {
    // The last digit picks the form unless the last two make 11 to 14, which take the third: 21
    // gives ячейка, 22 gives ячейки, 12 and 111 give ячеек.
    const qsizetype last = count % 10;
    const qsizetype lastTwo = count % 100;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const char16_t *form = last == 1 && !teen                ? word.one
                           : last >= 2 && last <= 4 && !teen ? word.few
                                                             : word.many;
    return QString::number(count) + kNoBreakSpace + QString::fromUtf16(form);
}

// The refusals' words: %1, %2 … are filled in below. A row's number follows its word after a
// no-break space, and a dash its word before it, so no line begins with the dash.
constexpr char kRagged[] =
    "%1\u00A0— не прямоугольный блок: строка\u00A0%2 %3 первой (в ней %4, а в "
    "первой %5).";
constexpr char kRaggedText[] = "Вставляемый текст";
constexpr char kRaggedTable[] = "Вставляемая таблица";
constexpr char kShorter[] = "короче";
constexpr char kLonger[] = "длиннее";
constexpr char kTabOrLineBreak[] = " Возможно, в одной из этих строк пропущен или лишний знак "
                                   "табуляции либо значение разорвано переносом строки.";
constexpr char kRaggedMerged[] = " В ней есть объединённые ячейки: разъедините их перед "
                                 "копированием.";
constexpr char kCutSelection[] = " Так бывает, когда выделение на веб-странице или в документе "
                                 "начинается или кончается посреди строки таблицы.";

// This template and the next take the same four places in the same order, the block's rows and
// columns, then those left, as TooLarge fills whichever it picks with one call.
constexpr char kTooLargeFromFirstCell[] =
    "Блок не помещается в таблицу: в нём %1 и %2, а в таблице\u00A0— %3 и %4.";
constexpr char kTooLarge[] = "Блок не помещается в таблицу: в нём %1 и %2, а от текущей ячейки "
                             "до края таблицы\u00A0— %3 и %4.";
constexpr char kTooLargeMerged[] = " В нём есть объединённые ячейки: каждая занимает здесь "
                                   "столько ячеек, сколько объединяет.";
constexpr char kFitsFrom[] = " Он поместится, если начать вставку с ячейки %1.";
constexpr char kHigher[] = "выше";
constexpr char kFurtherLeft[] = "левее";
constexpr char kHigherAndFurtherLeft[] = "выше и левее";
constexpr char kWholeTable[] = " Блок больше всей таблицы: в ней %1 и %2.";
constexpr char kCopiedWith[] = " Возможно, он скопирован %1.";
constexpr char kWithHeadings[] = "вместе с заголовками";
constexpr char kWithHiddenRow[] = "со скрытой строкой электронной таблицы";
constexpr char kFromLargerTable[] = "из таблицы с большим числом отраслей";
constexpr char kCausesJoin[] = ", ";
constexpr char kLastCauseJoin[] = " или ";
constexpr char kSectorCountCommand[] = " Число отраслей задаёт команда «Файл → Новая таблица».";

// The likely cause of a ragged block.
QString RaggedCause(BlockOrigin origin) {
    // Tested first, so merged cells are named whatever the source; a spreadsheet's block without
    // them gets no cause, and the message ends with the sizes.
    if (origin.mergedCells) {
        return ToQString(kRaggedMerged);
    }
    switch (origin.source) {
    case BlockSource::Text:
        return ToQString(kTabOrLineBreak);
    case BlockSource::Document:
        return ToQString(kCutSelection);
    case BlockSource::Spreadsheet:
        break;
    }
    return {};
}

// "a", "a или b", "a, b или c".
QString Alternatives(const QStringList &items) {
    if (items.size() < 2) {
        return items.join(QString());
    }
    return items.first(items.size() - 1).join(ToQString(kCausesJoin)) + ToQString(kLastCauseJoin) +
           items.last();
}

// What may have made a block too large for the table of `tableColumns` and `tableRows`.
QString TooLargeCauses(qsizetype height, qsizetype width, int tableColumns, int tableRows,
                       BlockOrigin origin) {
    QStringList causes;
    // The block is already known to exceed the table, so passing both tests means one row too
    // many, one column too many or both: 5 rows by 6 columns against a table of 4 rows and 6
    // columns.
    if (height <= tableRows + 1 && width <= tableColumns + 1) {
        causes << ToQString(kWithHeadings);
    }
    if (origin.source != BlockSource::Document && height == tableRows + 1) {
        causes << ToQString(kWithHiddenRow);
    }
    // Added without a condition, so Alternatives has at least one item to put into the sentence.
    causes << ToQString(kFromLargerTable);
    return ToQString(kCopiedWith).arg(Alternatives(causes)) + ToQString(kSectorCountCommand);
}

QString TooLarge(qsizetype height, qsizetype width, int columns, int rows, BlockOrigin origin,
                 QPoint cell) {
    const bool fromFirstCell = cell == QPoint(0, 0);
    QString refusal = ToQString(fromFirstCell ? kTooLargeFromFirstCell : kTooLarge)
                          .arg(Counted(height, kRows), Counted(width, kColumns),
                               Counted(rows, kRows), Counted(columns, kColumns));
    if (origin.mergedCells) {
        refusal += ToQString(kTooLargeMerged);
    }
    // The counts passed in start at the current cell, so what lies before it is added: at cell (2,
    // 3) with 4 columns and 2 rows left, the table has 6 columns and 5 rows.
    const int tableColumns = cell.x() + columns;
    const int tableRows = cell.y() + rows;
    // Cannot hold from the first cell, where the whole table is what is left and the block has
    // already failed to fit it.
    if (height <= tableRows && width <= tableColumns) {
        // At least one size is over what is left, so a height that fits means the width does not.
        // In the table above, 3 rows by 3 columns overflow only the 2 rows left, which gives
        // «выше».
        const char *where = height <= rows     ? kFurtherLeft
                            : width <= columns ? kHigher
                                               : kHigherAndFurtherLeft;
        return refusal + ToQString(kFitsFrom).arg(ToQString(where));
    }
    if (!fromFirstCell) {
        refusal +=
            ToQString(kWholeTable).arg(Counted(tableRows, kRows), Counted(tableColumns, kColumns));
    }
    return refusal + TooLargeCauses(height, width, tableColumns, tableRows, origin);
}

} // namespace

std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows,
                                    BlockOrigin origin, QPoint cell) {
    if (block.isEmpty()) {
        return std::nullopt;
    }
    // The first row sets the width, and the first row that differs is named, counted from 1: rows
    // of 3, 3 and 2 cells name row 3 as shorter, with 2 cells against 3.
    const qsizetype width = block.front().size();
    for (qsizetype i = 1; i < block.size(); ++i) {
        if (block[i].size() != width) {
            const char *what = origin.source == BlockSource::Text ? kRaggedText : kRaggedTable;
            const char *length = block[i].size() < width ? kShorter : kLonger;
            return ToQString(kRagged).arg(ToQString(what), QString::number(i + 1),
                                          ToQString(length), Counted(block[i].size(), kCells),
                                          Counted(width, kCells)) +
                   RaggedCause(origin);
        }
    }
    // Every row has this width by now; a block that exactly fills what is left is accepted.
    if (block.size() > rows || width > columns) {
        return TooLarge(block.size(), width, columns, rows, origin, cell);
    }
    return std::nullopt;
}

} // namespace windows
