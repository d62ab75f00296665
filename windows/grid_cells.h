// The cell store behind a StringGrid: texts kept by (column, row) whatever the column and row
// counts, shown to the grid's view as a table of the cells inside the counts.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace windows {

// What assistive technology reads of a cell besides its text, asked for each time it is read.
using CellDescriber = std::function<QString(int column, int row)>;

class GridCells : public QAbstractTableModel {
    Q_OBJECT

  public:
    // 5 columns and 5 rows, not editable.
    explicit GridCells(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Any cell, inside the counts or not; one never set is empty.
    QString text(int column, int row) const;

    void setText(int column, int row, const QString &text);

    // Cells that fall outside keep their texts.
    void setColumns(int count);

    void setRows(int count);

    bool editable() const { return editable_; }

    void setEditable(bool editable) { editable_ = editable; }

    // The cells' accessible description; none by default.
    void setDescriber(CellDescriber describer) { describer_ = std::move(describer); }

  private:
    std::map<std::pair<int, int>, QString> texts_;
    int columns_ = 5;
    int rows_ = 5;
    bool editable_ = false;
    CellDescriber describer_;
};

} // namespace windows
