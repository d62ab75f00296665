/*
 * Keeps the grid's texts in a sparse map and serves them to the view as a table model. Typed, set,
 * pasted and taken back texts are all written through store(), which updates the map and notifies
 * the view; the callers differ in what they do with the undo list. A block write fills that list,
 * and taking the block back empties it before the old texts are written.
 */
#include "windows/grid/grid_cells.h"

namespace windows {

GridCells::GridCells(QObject *parent) : QAbstractTableModel(parent) {}

// A valid parent is a cell, and cells have no children, so a table model must answer 0 for it.
int GridCells::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }

int GridCells::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridCells::data(const QModelIndex &index, int role) const {
    if (role == Qt::AccessibleDescriptionRole) {
        return describer_ ? describer_(index.column(), index.row()) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    return text(index.column(), index.row());
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && headerNamer_) {
        if (QString name = headerNamer_(orientation, section); !name.isEmpty()) {
            return name;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool GridCells::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole) {
        return false;
    }
    setText(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags GridCells::flags(const QModelIndex & /*index*/) const {
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return editable_ ? flags | Qt::ItemIsEditable : flags;
}

QString GridCells::text(int column, int row) const {
    // A lookup with find() adds no entry for a cell that was never set.
    const auto found = texts_.find({column, row});
    return found == texts_.end() ? QString() : found->second;
}

void GridCells::setText(int column, int row, const QString &text) {
    // Writing the text a cell already has is no change, so the last block can still be taken back
    // after it.
    if (text != this->text(column, row)) {
        blockUndo_.clear();
    }
    store(column, row, text);
}

void GridCells::setBlock(const std::vector<PlacedText> &texts) {
    blockUndo_.clear();
    for (const PlacedText &cell : texts) {
        // The old text has to be read before store() overwrites it.
        blockUndo_.push_back({cell.column, cell.row, text(cell.column, cell.row)});
        store(cell.column, cell.row, cell.text);
    }
}

void GridCells::takeBackBlock() {
    const std::vector<PlacedText> undo = std::move(blockUndo_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    blockUndo_.clear();
    for (const PlacedText &cell : undo) {
        store(cell.column, cell.row, cell.text);
    }
}

void GridCells::store(int column, int row, const QString &text) {
    if (text.isEmpty()) {
        // The map holds no empty texts; a missing entry already reads as empty.
        texts_.erase({column, row});
    } else {
        texts_[{column, row}] = text;
    }
    // Outside the counts index() is invalid: the text is kept, but there is no shown cell to
    // report.
    const QModelIndex shown = index(row, column);
    if (shown.isValid()) {
        emit dataChanged(shown, shown);
    }
}

void GridCells::setColumns(int count) {
    if (count != columns_) {
        blockUndo_.clear();
    }
    // Qt needs the begin call before the count changes and the end call after it. Growing from 5
    // to 8 announces columns 5 to 7, and shrinking back removes the same ones. The map is left
    // alone, so texts in removed columns show again when the count grows.
    if (count > columns_) {
        beginInsertColumns({}, columns_, count - 1);
        columns_ = count;
        endInsertColumns();
    } else if (count < columns_) {
        beginRemoveColumns({}, count, columns_ - 1);
        columns_ = count;
        endRemoveColumns();
    }
}

void GridCells::setRows(int count) {
    if (count != rows_) {
        blockUndo_.clear();
    }
    if (count > rows_) {
        beginInsertRows({}, rows_, count - 1);
        rows_ = count;
        endInsertRows();
    } else if (count < rows_) {
        beginRemoveRows({}, count, rows_ - 1);
        rows_ = count;
        endRemoveRows();
    }
}

} // namespace windows
