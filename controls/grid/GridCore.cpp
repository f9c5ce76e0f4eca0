// The relays' extra steps and the row operations of the grid control.
#include "controls/grid/GridCore.h"

#include "platform/spread/SpreadTypes.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace QMOcx {

using namespace spread;

namespace {
// Windows virtual-key codes: F9 opens the dictionary, and Insert inserts a row.
constexpr int16_t keyF9 = 120;
constexpr int16_t keyInsert = 45;
// Codes 33 to 40 are Page Up, Page Down, End, Home and the four arrows, which stay usable while
// IsNoChange blocks edits.
bool isNavigationKey(int16_t code) { return code >= 33 && code <= 40; }
} // namespace

QString GridCore::colDefault(int index) const
{
    // A negative index raises error 9, and an index past the list reads as empty, which
    // sbInsertDefaultString skips.
    if (index < 0)
        vb::raise(9);
    return index < int(m_colDefaults.size()) ? m_colDefaults[size_t(index)] : QString();
}

void GridCore::setColDefault(int index, const QString &text)
{
    if (index < 0)
        vb::raise(9);
    // The list grows to hold the index but, unlike FieldFlags::set, keeps any later entries.
    if (index >= int(m_colDefaults.size()))
        m_colDefaults.resize(size_t(index) + 1);
    m_colDefaults[size_t(index)] = text;
    m_colDefaultsReady = true;
}

QString GridCore::status(int row) const
{
    // Leaves the grid's current cell at column 0 of row, which markChange relies on when it writes
    // the mark.
    m_grid.setCol(0);
    m_grid.setRow(row);
    return m_grid.text();
}

void GridCore::setStatus(int row, const QString &text)
{
    m_grid.setCol(0);
    m_grid.setRow(row);
    m_grid.setText(text);
}

// ---- relays ------------------------------------------------------------------

bool GridCore::markChange(int col, int row)
{
    // With IsNoChange on, the row is not marked and the Change event is not raised.
    if (IsNoChange)
        return false;
    if (col > 0 && row > 0) {
        // The current cell is now the status cell. An unmarked or unknown mark becomes "I" past
        // the loaded rows and "U" within them: with gRowCount 5, row 7 becomes "I" and row 3
        // becomes "U". Existing "I" and "D" marks stay.
        const QString mark = status(row);
        // The edited row decides, not the active one: an edit reported for
        // another row (a paste, a host's write) marks the row it changed.
        if (mark != RowStatus::Inserted && mark != RowStatus::Deleted)
            m_grid.setText(row > gRowCount ? RowStatus::Inserted : RowStatus::Updated);
    }
    // Puts the current cell back on the edited cell after the status write.
    m_grid.setCol(col);
    m_grid.setRow(row);
    return true;
}

int GridCore::serialFill(int col, int row)
{
    // Only the serial column is filled; any other column passes the row through unchanged.
    if (gSerlNoCol <= 0 || col != gSerlNoCol)
        return row;
    m_grid.setCol(col);
    m_grid.setRow(row);
    // A row past the last one reports the row before it: with maxRows 10, row 11 gives 10.
    const int shown = row > m_grid.maxRows() ? row - 1 : row;
    // Only an empty cell inside the grid is filled, so a serial number already there is never
    // overwritten.
    if (row <= m_grid.maxRows() && m_grid.text().isEmpty()) {
        const int length = m_grid.typeEditLen();
        QString digits = QString::number(shown);
        // Fitted to the column's edit length: with length 4, row 7 becomes "0007"; with length 2,
        // row 123 becomes "23".
        digits = digits.size() >= length ? digits.right(length) : digits.rightJustified(length, u'0');
        m_grid.setText(digits);
    }
    return shown;
}

KeyRoute GridCore::keyDown(int16_t &keyCode, int16_t &shift)
{
    // The key and shift are cleared through the references, so the inner grid does not act on them
    // either.
    if (IsNoChange && !isNavigationKey(keyCode)) {
        keyCode = 0;
        shift = 0;
        return KeyRoute::Swallow;
    }
    if (keyCode == keyF9)
        return KeyRoute::DicShow;
    // Without InsertRowsAdd, the Insert key is raised like any other key.
    if (keyCode == keyInsert && InsertRowsAdd) {
        insertCountedRow();
        return KeyRoute::RowInserted;
    }
    return KeyRoute::Raise;
}

KeyRoute GridCore::keyPress(int16_t &keyAscii)
{
    // Unlike keyDown and keyUp, keyPress swallows every character while IsNoChange is on, with no
    // navigation exception.
    if (IsNoChange) {
        keyAscii = 0;
        return KeyRoute::Swallow;
    }
    return KeyRoute::Raise;
}

KeyRoute GridCore::keyUp(int16_t &keyCode, int16_t &shift)
{
    if (IsNoChange && !isNavigationKey(keyCode)) {
        keyCode = 0;
        shift = 0;
        return KeyRoute::Swallow;
    }
    return KeyRoute::Raise;
}

bool GridCore::advance(bool advanceNext)
{
    // A row is appended only when Enter advances from the last column with EnterMaxRowsAdd on.
    if (!advanceNext || !EnterMaxRowsAdd || m_grid.activeCol() != m_grid.maxCols())
        return false;
    Maxrow_Insert();
    return true;
}

// ---- row editing ---------------------------------------------------------------

void GridCore::Sheet_Insertrow()
{
    // With no active row, the new row goes in at row 1.
    const int at = std::max(1, m_grid.activeRow());
    m_grid.setRow(at);
    m_grid.setMaxRows(m_grid.maxRows() + 1);
    m_grid.setAction(ActionInsertRow);
    newRowSteps(at);
}

void GridCore::Maxrow_Insert()
{
    m_grid.setMaxRows(m_grid.maxRows() + 1);
    m_grid.setRow(m_grid.maxRows());
    m_grid.setAction(ActionInsertRow);
    newRowSteps(m_grid.maxRows());
}

void GridCore::newRowSteps(int row)
{
    setStatus(row, RowStatus::Inserted);
    const int cols = m_grid.maxCols();
    for (int c = 1; c <= cols; ++c) {
        m_grid.setCol(c);
        // The word must equal flagLocked exactly: a word of 5 (flagLocked | flagKey) does not lock
        // here, and combo cells never lock.
        if (m_grid.cellType() != CellCombo && m_flags.ofColumn(c) == flagLocked)
            m_grid.setLock(true);
    }
    for (int c = 1; c <= cols; ++c) {
        m_grid.setCol(c);
        // The cursor moves to the first unlocked column; when every column is locked, the current
        // cell stays where it is.
        if (!m_grid.lock()) {
            m_grid.setAction(ActionActiveCell);
            break;
        }
    }
}

void GridCore::insertCountedRow()
{
    Sheet_Insertrow();
    // After a load, the inserted row moves the loaded rows down one, so gRowCount grows with it.
    if (DataLoaded)
        ++gRowCount;
}

// The mark a "D" replaced is kept as the status cell's formula, which travels
// with the row when rows are inserted or deleted above it.
namespace {
void markDeleted(SpreadModel &grid, const QString &earlier)
{
    grid.setFormula(earlier);
    grid.setText(RowStatus::Deleted);
}
void takeBackDelete(SpreadModel &grid)
{
    // Restores the mark saved in the formula ("" or "U") and clears the formula for the next
    // delete.
    grid.setText(grid.formula());
    grid.setFormula(QString());
}
} // namespace

void GridCore::sbModeDelete()
{
    m_grid.setCol(0);
    const int active = m_grid.activeRow();
    // Without an active row, nothing changes.
    if (active <= 0)
        return;
    m_grid.setRow(active);
    const QString mark = m_grid.text();
    // An "I" row is removed outright. If it was row 1, maxRows is not reduced; otherwise, with
    // maxRows 5 and active row 3, row 3 becomes active and maxRows becomes 4.
    if (mark == RowStatus::Inserted) {
        m_grid.setText(QString());
        m_grid.setCol(1);
        m_grid.setAction(ActionDeleteRow);
        if (active == 1)
            return;
        m_grid.setRow(active);
        m_grid.setCol(1);
        m_grid.setAction(ActionActiveCell);
        m_grid.setMaxRows(m_grid.maxRows() - 1);
    } else if (mark.isEmpty() && active > gRowCount) {
        m_grid.setRow(active);
        m_grid.setAction(ActionDeleteRow);
        if (m_grid.maxRows() == 1)
            return;
        m_grid.setRow(active - 1);
        m_grid.setCol(1);
        m_grid.setMaxRows(m_grid.maxRows() - 1);
        m_grid.setAction(ActionActiveCell);
    } else if (mark.isEmpty() || mark == RowStatus::Updated) {
        markDeleted(m_grid, mark);
    } else if (mark == RowStatus::Deleted) {
        takeBackDelete(m_grid);
    } else {
        // Any other status text is cleared.
        m_grid.setText(QString());
    }
}

void GridCore::toggleDeleteMark()
{
    std::vector<int> rows;
    const int mode = m_grid.operationMode();
    // Walks the selection chain from 0. The count cap makes the walk end even if the chain
    // repeats.
    if (mode == OperationMulti || mode == OperationExtended) {
        // Bounded by the grid: a row is asked for at most once.
        for (int r = m_grid.getMultiSelItem(0); r > 0 && int(rows.size()) < m_grid.maxRows();
             r = m_grid.getMultiSelItem(r))
            rows.push_back(r);
    } else if (m_grid.activeRow() > 0) {
        rows.push_back(m_grid.activeRow());
    }
    for (int r : rows) {
        m_grid.setCol(0);
        m_grid.setRow(r);
        const QString mark = m_grid.text();
        // Unlike sbModeDelete, an "I" row is marked "D" instead of removed, and any other text is
        // left alone.
        if (mark.isEmpty() || mark == RowStatus::Updated || mark == RowStatus::Inserted)
            markDeleted(m_grid, mark);
        else if (mark == RowStatus::Deleted)
            takeBackDelete(m_grid);
    }
}

void GridCore::addRows(int count)
{
    const int rows = m_grid.maxRows() + count;
    // count may be negative: with maxRows 3 and count -5 the total is -2, and nothing happens.
    if (rows <= 0)
        return;
    m_grid.setMaxRows(rows);
    // Moves to the first row after the data, capped at the new row count: with dataRowCnt 8 and 5
    // rows, row 5.
    m_grid.setRow(std::min(m_grid.dataRowCnt() + 1, rows));
    m_grid.setCol(1);
    if (m_grid.maxCols() >= 1)
        m_grid.setAction(ActionActiveCell);
}

bool GridCore::toggleSelectionMode()
{
    if (m_grid.operationMode() == OperationExtended) {
        m_grid.setOperationMode(m_savedOperationMode);
        return false;
    }
    // The previous mode is saved, so the next toggle returns to it.
    m_savedOperationMode = m_grid.operationMode();
    m_grid.setOperationMode(OperationExtended);
    return true;
}

void GridCore::leaveSelectionMode()
{
    m_grid.setAction(ActionDeselectBlock);
}

void GridCore::sbInsertDefaultString()
{
    // Nothing happens until a default has been set.
    if (!m_colDefaultsReady)
        return;
    const int cols = m_grid.maxCols();
    for (int c = 1; c <= cols; ++c) {
        m_grid.setCol(c);
        // The column number is the index, so default 0 is never read here.
        const QString text = colDefault(c);
        if (text.isEmpty())
            continue;
        // Check-box cells take the default as their value rather than as text.
        if (m_grid.cellType() == CellCheck)
            m_grid.setValue(text);
        else
            m_grid.setText(text);
    }
}

void GridCore::ActiveCell(int col, int row)
{
    m_grid.setRow(row);
    m_grid.setCol(col);
    m_grid.setAction(ActionActiveCell);
}

void GridCore::sbSetEditMode(int col, int row)
{
    // Only the corner cell (0, 0) toggles the permanent edit mode.
    if (col == 0 && row == 0)
        m_grid.setEditModePermanent(!m_grid.editModePermanent());
}

void GridCore::Sort(int sortBy, int sortKeyOrder, int sortKey)
{
    // One sort key on the whole grid, columns 1 to maxCols and rows 1 to maxRows.
    m_grid.setSortBy(sortBy);
    m_grid.setSortKey(1, sortKey);
    m_grid.setSortKeyOrder(1, sortKeyOrder);
    m_grid.setCol(1);
    m_grid.setCol2(m_grid.maxCols());
    m_grid.setRow(1);
    m_grid.setRow2(m_grid.maxRows());
    m_grid.setAction(ActionSort);
}

void GridCore::Swap_Col(int sCol, int dCol, bool sortFlag, int sortSeq)
{
    m_grid.setRow(-1);
    m_grid.setRow2(1);
    m_grid.setCol(sCol);
    m_grid.setCol2(sCol);
    m_grid.setDestCol(dCol);
    m_grid.setAction(ActionSwapRange);
    // After the swap, the rows are sorted on column 1 in the sortSeq order.
    if (sortFlag)
        Sort(SortByRow, sortSeq, 1);
}

} // namespace QMOcx
