/*
 * Checks a block against the room left in the grid and composes the message when it cannot be
 * pasted. Shape is tested before size, because the first row's width stands for the whole block
 * only once every other row is known to match it. The messages are templates filled with counts
 * already joined to their nouns, and the block's origin selects the wording and the likely cause.
 */
#include "windows/grid/paste_refusal.h"

#include "windows/qt_text.h"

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

// The count and the word in the form it takes after it.
QString Counted(qsizetype count, const WordForms &word) {
    // The last digit chooses the form unless the last two are 11 to 14, which take the third form:
    // 22 gives "22 строки", but 112 ends in 12 and gives "112 строк".
    const qsizetype last = count % 10;
    const qsizetype lastTwo = count % 100;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const char16_t *form = last == 1 && !teen                ? word.one
                           : last >= 2 && last <= 4 && !teen ? word.few
                                                             : word.many;
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf16(form);
}

// The refusals' words: %1, %2 … are filled in below.
constexpr char kRagged[] = "%1 — не прямоугольный блок: в строке %2 — %3, в строке 1 — %4. %5";
constexpr char kRaggedText[] = "Вставляемый текст";
constexpr char kRaggedTable[] = "Вставляемая таблица";
constexpr char kLineBreakInCell[] =
    "Так бывает, когда в ячейке электронной таблицы есть перенос строки: он делит её строку на "
    "две.";
constexpr char kRaggedMerged[] = "В ней есть объединённые ячейки: разъедините их перед "
                                 "копированием.";
constexpr char kCutSelection[] = "Так бывает, когда выделение на веб-странице или в документе "
                                 "начинается или кончается посреди строки таблицы.";
constexpr char kTooLarge[] =
    "Блок (%1, %2) не помещается: от текущей ячейки до края таблицы %3 и %4.";
constexpr char kTooLargeMerged[] = " В нём есть объединённые ячейки: каждая занимает здесь "
                                   "столько клеток, сколько объединяет.";
constexpr char kHiddenRow[] = " Так бывает, когда электронная таблица копирует и скрытую строку.";

// The likely cause of a ragged block.
QString RaggedCause(BlockOrigin origin) {
    if (origin.source == BlockSource::Text) {
        return ToQString(kLineBreakInCell);
    }
    return ToQString(origin.mergedCells ? kRaggedMerged : kCutSelection);
}

} // namespace

std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows,
                                    BlockOrigin origin) {
    // Must come before front(), which needs at least one row.
    if (block.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype width = block.front().size();
    for (qsizetype i = 1; i < block.size(); ++i) {
        if (block[i].size() != width) {
            const char *what = origin.source == BlockSource::Text ? kRaggedText : kRaggedTable;
            // Rows are numbered from 1 in the message: rows of 3, 3 and 2 cells stop at i = 2 and
            // name row 3, with 2 cells against 3. The single arg() call fills the places in one
            // pass, so inserted text is not searched for places again.
            return ToQString(kRagged).arg(ToQString(what), QString::number(i + 1),
                                          Counted(block[i].size(), kCells), Counted(width, kCells),
                                          RaggedCause(origin));
        }
    }
    // An exact fit passes: with 3 rows and 4 columns left, a block of 3 by 4 is pasted.
    if (block.size() > rows || width > columns) {
        QString refusal =
            ToQString(kTooLarge).arg(Counted(block.size(), kRows), Counted(width, kColumns),
                                     Counted(rows, kRows), Counted(columns, kColumns));
        // At most one hint is added, and merged cells come first. The hidden row is suggested only
        // where leaving out one row would make the block fit: 4 rows with 3 left, and no wider
        // than the room. With 5 rows, or too many columns, it would not explain the refusal.
        if (origin.mergedCells) {
            refusal += ToQString(kTooLargeMerged);
        } else if (origin.source != BlockSource::Document && block.size() == rows + 1 &&
                   width <= columns) {
            refusal += ToQString(kHiddenRow);
        }
        return refusal;
    }
    return std::nullopt;
}

} // namespace windows
