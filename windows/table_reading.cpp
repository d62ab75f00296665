#include "windows/table_reading.h"

#include "model/sector_count.h"
#include "windows/grid/string_grid.h"
#include "windows/qt_text.h"

#include <QStringList>

#include <utility>

namespace windows {

namespace {

constexpr char kTableName[] = "Таблица коэффициентов и валового продукта";
// The keys that go on from the table, which a reader has no tooltip for, said when the table
// takes the focus.
constexpr char kTableDescription[] = "F9 — «Расчет», F10 — меню.";
// A reader says the table again after every cell typed in and closed with Enter: then the text
// typed stands for the table's name, and the key that goes on is told, no more.
constexpr char kTypedCellDescription[] = "F9 — «Расчет».";
// A table cell's description: its row's sector, then its column's (a sector or the gross
// output), named as the table's rows and columns are.
constexpr char kCellRow[] = "строка: %1";
constexpr char kCellColumn[] = "столбец: %1";
constexpr char kCellsJoin[] = ", ";
constexpr char kGrossOutputColumn[] = "Валовый продукт";
constexpr char kUnnamedSector[] = "отрасль %1";

// A sector's name as its row heading shows it, or its number when it has none.
QString SectorName(const StringGrid &rowHeadings, int sector) {
    const QString heading = rowHeadings.cell(0, sector);
    return heading.isEmpty() ? ToQString(kUnnamedSector).arg(sector + 1) : heading;
}

} // namespace

QString TableRowName(const StringGrid &rowHeadings, int sectorCount, int row) {
    const model::TableShape table = model::ShapeFor(sectorCount);
    return row < table.rows ? SectorName(rowHeadings, row) : QString();
}

QString TableColumnName(const StringGrid &rowHeadings, int sectorCount, int column) {
    const model::TableShape table = model::ShapeFor(sectorCount);
    if (column < table.grossOutputColumn) {
        return SectorName(rowHeadings, column);
    }
    return column == table.grossOutputColumn ? ToQString(kGrossOutputColumn) : QString();
}

QString TableCellDescription(const StringGrid &rowHeadings, int sectorCount, int column, int row) {
    QStringList parts;
    if (const QString sector = TableRowName(rowHeadings, sectorCount, row); !sector.isEmpty()) {
        parts << ToQString(kCellRow).arg(sector);
    }
    if (const QString sector = TableColumnName(rowHeadings, sectorCount, column);
        !sector.isEmpty()) {
        parts << ToQString(kCellColumn).arg(sector);
    }
    QString description = parts.join(ToQString(kCellsJoin));
    if (!description.isEmpty()) {
        description[0] = description[0].toUpper();
    }
    return description;
}

void SetUpTableReading(StringGrid &table, const StringGrid &rowHeadings,
                       std::function<int()> sectorCount) {
    table.setAccessibleName(ToQString(kTableName));
    table.setAccessibleDescription(ToQString(kTableDescription));
    table.setTypedTextDescription(ToQString(kTypedCellDescription));
    table.setCellDescription([&rowHeadings, sectorCount](int column, int row) {
        return TableCellDescription(rowHeadings, sectorCount(), column, row);
    });
    table.setHeaderNames([&rowHeadings, sectorCount = std::move(sectorCount)](
                             Qt::Orientation orientation, int section) {
        return orientation == Qt::Horizontal ? TableColumnName(rowHeadings, sectorCount(), section)
                                             : TableRowName(rowHeadings, sectorCount(), section);
    });
}

} // namespace windows
