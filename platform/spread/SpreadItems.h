#pragma once
// What the table view sees of the grid: an item model over the data cells
// (rows 1..MaxRows, columns 1..MaxCols; column 0 is the vertical header) and
// the delegate that draws and edits them.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace spread {

class Spread;
class SpreadPainter;

class SpreadItemModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SpreadItemModel(Spread &grid, QObject *parent);

    static int gridCol(const QModelIndex &index) { return index.column() + 1; }
    static int gridRow(const QModelIndex &index) { return index.row() + 1; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Takes the grid's present size; true when it changed (the view was reset).
    bool resync();
    void allCellsChanged();

private:
    Spread &m_grid;
    int m_rows = 0, m_cols = 0;
};

class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpreadDelegate(Spread &grid, SpreadPainter &painter, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

private:
    Spread &m_grid;
    SpreadPainter &m_painter;
};

} // namespace spread
