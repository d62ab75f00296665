/*
 * Turns a paste failure into the Russian sentence shown to the user. The reader's fault selects
 * one fixed template, and the helpers format the byte sizes and cell or attribute limits that fill
 * its placeholders. Running out of memory has its own entry point because it is not one of the
 * reader's faults. Nothing is kept between calls.
 */
#include "windows/grid/unread_refusal.h"

#include "windows/qt_text.h"

namespace windows {

namespace {

// The refusals' words: %1, %2 are filled in below.
constexpr char kTooManyBytes[] =
    "Вставляемые данные занимают %1, а таблица программы принимает не больше %2.";
constexpr char kTooManyCells[] = "Вставляемая таблица больше %1\u00A0ячеек: столько не вмещает "
                                 "ни одна таблица программы.";
constexpr char kManyAttributes[] = "Вставляемая таблица не прочитана: у элемента её разметки "
                                   "больше %1\u00A0атрибутов, столько не пишет ни одна программа.";
constexpr char kDocumentType[] = "Вставляемая таблица Gnumeric не прочитана: в ней есть "
                                 "объявление типа документа, а Gnumeric его не пишет.";
constexpr char kCut[] = "Вставляемая таблица прочитана не до конца: её разметка вложена слишком "
                        "глубоко или оборвана. Неполная таблица не вставляется.";
constexpr char kUnreadable[] = "Вставляемая таблица не прочитана: её данные повреждены или "
                               "записаны не так, как их пишет электронная таблица.";
constexpr char kOutOfMemory[] = "Вставка отменена: для неё не хватило памяти.";
constexpr char kMegabytes[] = "%1\u00A0МБ";

// After "больше" a count takes the genitive: "ячеек", "атрибутов" for every count but those
// ending in 1 and not in 11.
constexpr bool TakesGenitivePlural(std::size_t count) {
    // 21 gives false and 111 gives true, since its last two digits are 11.
    return count % 10 != 1 || count % 100 == 11;
}

// The templates spell their nouns in the genitive plural only, so a limit changed to a number such
// as 1001 stops the build here instead of producing wrong grammar.
static_assert(TakesGenitivePlural(clipboard::kMostCells));
static_assert(TakesGenitivePlural(clipboard::kMostAttributes));

// A count with its thousands set apart by no-break spaces, as Russian writes it: "65 536".
QString GroupedDigits(std::size_t count) {
    QString digits = QString::number(count);
    // Working from the right keeps the positions still to come valid after each insertion. For
    // 65536 the only position is 2; three digits or fewer start at 0 or below and get no space.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QChar(0x00A0));
    }
    return digits;
}

// A size in megabytes, a tenth rounded up: "1 МБ", "3,5 МБ".
QString Megabytes(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    // Whole megabytes and the remainder are scaled separately, so multiplying by ten cannot
    // overflow for a large size. 3 MB plus one byte gives 30 + 1 = 31 tenths, shown as "3,1"; a
    // remainder just under a megabyte rounds to 10 tenths and carries into the next whole number.
    const std::size_t tenths =
        (bytes / kMegabyte) * 10 + ((bytes % kMegabyte) * 10 + kMegabyte - 1) / kMegabyte;
    QString size = QString::number(tenths / 10);
    if (tenths % 10 != 0) {
        size += QLatin1Char(',') + QString::number(tenths % 10);
    }
    return ToQString(kMegabytes).arg(size);
}

} // namespace

QString UnreadRefusal(clipboard::TableFault fault, std::size_t bytes) {
    using clipboard::TableFault;
    switch (fault) {
    case TableFault::TooManyBytes:
        // The size is used for this fault alone; the other messages ignore it.
        return ToQString(kTooManyBytes)
            .arg(Megabytes(bytes), Megabytes(clipboard::kMostFlavourBytes));
    case TableFault::TooManyCells:
        return ToQString(kTooManyCells).arg(GroupedDigits(clipboard::kMostCells));
    case TableFault::ManyAttributes:
        return ToQString(kManyAttributes).arg(GroupedDigits(clipboard::kMostAttributes));
    case TableFault::DocumentType:
        return ToQString(kDocumentType);
    case TableFault::Cut:
        return ToQString(kCut);
    // Both faults leave the switch for the general message, which also answers a value outside the
    // listed ones.
    case TableFault::NoTable:
    case TableFault::Unreadable:
        break;
    }
    return ToQString(kUnreadable);
}

QString OutOfMemoryRefusal() { return ToQString(kOutOfMemory); }

} // namespace windows
