#pragma once
// The grid a lookup dialog places, as the dialogs use it: column set-up, the
// empty row, the block clear, cells by (col, row), the active row, and the
// late-bound object the query object fills through. The dialogs know only this
// face, so the grid behind it changes in makeDicGrid alone.
#include "platform/com/Dispatch.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace data::lookup {

class DicGrid {
public:
    virtual ~DicGrid() = default;

    virtual QWidget *widget() = 0;
    // Members by name: Col, Row, Text, Value, CellType.
    virtual com::ObjectRef object() = 0;

    virtual int maxCols() const = 0;
    virtual void setMaxCols(int cols) = 0;
    virtual void setMaxRows(int rows) = 0;
    virtual int maxRows() const = 0;
    virtual void setColsFrozen(int cols) = 0;
    virtual void setHeader(int col, const QString &title) = 0;
    virtual QString header(int col) const = 0;
    // Shows the column with the width (0: no visible width).
    virtual void showColumn(int col, int width) = 0;
    virtual int columnWidth(int col) const = 0;
    // Number cells with digits integer places and decimals places.
    virtual void floatColumn(int col, int digits, int decimals) = 0;
    // Edit cells of at most length characters.
    virtual void lengthColumn(int col, int length) = 0;
    // Empties row 1, the one row left after a search without results.
    virtual void clearFirstRow() = 0;
    // Empties every cell of the rows that hold text.
    virtual void clearData() = 0;
    // Off: the view waits until it is turned on again.
    virtual void setReDraw(bool on) = 0;

    virtual int activeRow() const = 0;
    virtual void activateCell(int col, int row) = 0;
    // The focus goes to the cells themselves, where Enter picks and the
    // arrow keys move the active row.
    virtual void focusCells() = 0;
    virtual int cellType(int col, int row) const = 0;
    virtual QString cellText(int col, int row) const = 0;
    // A number cell's value, a text cell's text.
    virtual com::Variant cellValue(int col, int row) const = 0;

    // Events the dialogs handle.
    std::function<void(int col, int row)> onDblClick;
    std::function<void()> onEnter;
};

// The dialogs' grid set as the lookups want it: single-row selection in light
// yellow, no row adding or deleting.
std::unique_ptr<DicGrid> makeDicGrid(QWidget *parent);

} // namespace data::lookup
