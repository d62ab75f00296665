// The cell store behind a StringGrid: texts kept by (column, row) whatever the column and row
// counts, shown to the grid's view as a table of the cells inside the counts.
//
// It takes back the last block of texts written as one step (a paste, Ctrl+Z): every cell the
// block wrote gets back the text it had. There is one level only: a change of any cell's text
// (typed or set), a new block or a change of the counts forgets the block, so a second take
// back does nothing.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace windows {

// A text for the cell at (column, row).
struct PlacedText {
    int column;
    int row;
    QString text;
};

// What assistive technology reads of a cell besides its text, asked for each time it is read.
using CellDescriber = std::function<QString(int column, int row)>;

// What assistive technology calls a column (Qt::Horizontal) or a row (Qt::Vertical) of the
// cells, asked for each time it is read; an empty name leaves the number the view would show.
using HeaderNamer = std::function<QString(Qt::Orientation orientation, int section)>;

class GridCells : public QAbstractTableModel {
    Q_OBJECT

  public:
    // 5 columns and 5 rows, not editable.
    explicit GridCells(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Any cell, inside the counts or not; one never set is empty.
    QString text(int column, int row) const;

    void setText(int column, int row, const QString &text);

    // Writes the texts as one step, the block that takeBackBlock() takes back.
    void setBlock(const std::vector<PlacedText> &texts);

    void takeBackBlock();

    // Cells that fall outside keep their texts.
    void setColumns(int count);

    void setRows(int count);

    bool editable() const { return editable_; }

    void setEditable(bool editable) { editable_ = editable; }

    // The cells' accessible description; none by default.
    void setDescriber(CellDescriber describer) { describer_ = std::move(describer); }

    // The names of the columns and rows; their numbers by default.
    void setHeaderNamer(HeaderNamer namer) { headerNamer_ = std::move(namer); }

  private:
    void store(int column, int row, const QString &text);

    std::map<std::pair<int, int>, QString> texts_;
    std::vector<PlacedText> blockUndo_; // the texts the last block replaced
    int columns_ = 5;
    int rows_ = 5;
    bool editable_ = false;
    CellDescriber describer_;
    HeaderNamer headerNamer_;
};

} // namespace windows
