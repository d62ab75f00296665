/*
 * Tests a block's shape first and its size second, and returns the message for the first test that
 * fails. The first row's width is the measure for both: once the rows are known to be equal, it
 * stands for the whole block. The origin only chooses the words and the hint, never whether the
 * block is refused.
 */
#include "windows/paste_refusal.h"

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
    const qsizetype last = count % 10;
    const qsizetype lastTwo = count % 100;
    // 112 ends in 2, but its last two digits, 12, make it a teen, so it takes the third form; 22
    // takes the second.
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const char16_t *form = last == 1 && !teen                ? word.one
                           : last >= 2 && last <= 4 && !teen ? word.few
                                                             : word.many;
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf16(form);
}

// The first words of a ragged block's refusal, and its likely cause.
QString RaggedCause(BlockOrigin origin) {
    // Plain text is settled first, so mergedCells has no say for it.
    if (origin.source == BlockSource::Text) {
        return QStringLiteral("Так бывает, когда в ячейке электронной таблицы есть перенос "
                              "строки: он делит её строку на две.");
    }
    if (origin.mergedCells) {
        return QStringLiteral("В ней есть объединённые ячейки: разъедините их перед "
                              "копированием.");
    }
    return QStringLiteral("Так бывает, когда выделение на веб-странице или в документе "
                          "начинается или кончается посреди строки таблицы.");
}

} // namespace

std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows,
                                    BlockOrigin origin) {
    if (block.isEmpty()) {
        return std::nullopt;
    }
    // front() needs a row, which the empty check above guarantees.
    const qsizetype width = block.front().size();
    // Stops at the first row that differs: with rows of 3, 3 and 2 cells it is i = 2, reported as
    // row 3 with 2 cells against 3 in row 1.
    for (qsizetype i = 1; i < block.size(); ++i) {
        if (block[i].size() != width) {
            const QString what = origin.source == BlockSource::Text
                                     ? QStringLiteral("Вставляемый текст")
                                     : QStringLiteral("Вставляемая таблица");
            return QStringLiteral("%1 — не прямоугольный блок: в строке %2 — %3, в строке 1 — "
                                  "%4. %5")
                .arg(what, QString::number(i + 1), Counted(block[i].size(), kCells),
                     Counted(width, kCells), RaggedCause(origin));
        }
    }
    // Both limits include the current cell, so a block exactly as large as the space left fits.
    if (block.size() > rows || width > columns) {
        QString refusal = QStringLiteral("Блок (%1, %2) не помещается: от текущей ячейки до края "
                                         "таблицы %3 и %4.")
                              .arg(Counted(block.size(), kRows), Counted(width, kColumns),
                                   Counted(rows, kRows), Counted(columns, kColumns));
        // At most one hint is added, merged cells coming first. With 10 rows left, a spreadsheet's
        // block of 11 rows that fits across gets the hidden-row hint; one of 12 rows gets none.
        if (origin.mergedCells) {
            refusal += QStringLiteral(" В нём есть объединённые ячейки: каждая занимает здесь "
                                      "столько клеток, сколько объединяет.");
        } else if (origin.source != BlockSource::Document && block.size() == rows + 1 &&
                   width <= columns) {
            refusal += QStringLiteral(" Так бывает, когда электронная таблица копирует и "
                                      "скрытую строку.");
        }
        return refusal;
    }
    return std::nullopt;
}

} // namespace windows
