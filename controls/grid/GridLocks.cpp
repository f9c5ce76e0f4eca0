// Column locks and colours driven by the flag words or by explicit arguments.
// Every call treats every flagged column: a column described after an earlier
// call, or a grid whose rows were refilled, gets its locks and colours again.
#include "controls/grid/GridCore.h"

#include "platform/spread/SpreadTypes.h"

namespace QMOcx {

using namespace spread;

// The current cell is set to the top-left data cell and made the active cell.
void GridCore::sbSSGoFirst()
{
    m_grid.setCol(1);
    m_grid.setRow(1);
    m_grid.setAction(ActionActiveCell);
}

void GridCore::sbSSHeadClear()
{
    // Row 0 is the header row, so this blanks the column titles only.
    block(1, m_grid.maxCols(), 0, 0, [&] { m_grid.setText(QString()); });
}

void GridCore::sbSSKeyCol(int col)
{
    // The key colour covers the whole column, and then each row is locked or unlocked one by one.
    block(col, col, 1, -1, [&] { m_grid.setBackColor(GridColour::Key); });
    m_grid.setCol(col);
    const int rows = m_grid.maxRows();
    for (int r = 1; r <= rows; ++r) {
        m_grid.setRow(r);
        // Loaded rows are locked and rows past gRowCount stay editable: with gRowCount 3 and 5
        // rows, rows 4 and 5 are unlocked.
        m_grid.setLock(r <= gRowCount);
    }
}

void GridCore::sbSSDatCol(int col, int row)
{
    block(col, col, 1, row, [&] {
        m_grid.setLock(false);
        m_grid.setBackColor(GridColour::White);
    });
}

// An empty unlock argument locks the column in the lock colour; any text unlocks it and turns it
// white.
void GridCore::sbSSlockCol(int col, const QString &unlock)
{
    block(col, col, 1, -1, [&] {
        m_grid.setLock(unlock.isEmpty());
        m_grid.setBackColor(unlock.isEmpty() ? GridColour::Locked : GridColour::White);
    });
}

void GridCore::sbSSlockCol2(int col, const QString &unlock)
{
    // Only the colour changes here; lock state is left as it was.
    block(col, col, 1, -1, [&] { m_grid.setBackColor(unlock.isEmpty() ? GridColour::Locked : GridColour::White); });
}

void GridCore::sbSSlockCell(int col, int row, const QString &unlock)
{
    block(col, col, row, row, [&] {
        m_grid.setLock(unlock.isEmpty());
        m_grid.setBackColor(unlock.isEmpty() ? GridColour::LockedCell : GridColour::White);
    });
}

void GridCore::sbSSLock(int row)
{
    block(0, -1, 1, row > 0 ? row : -1, [&] { m_grid.setLock(true); });
}

void GridCore::sbSSRowSelect(int row)
{
    block(1, m_grid.maxCols(), row, row, [&] { m_grid.setBackColor(GridColour::SelectedRow); });
}

void GridCore::sbSSUnlockCol(int col)
{
    block(col, col, 1, m_grid.maxRows(), [&] {
        m_grid.setLock(false);
        m_grid.setBackColor(GridColour::White);
    });
}

void GridCore::sbSSUnLockRow(int row)
{
    // Passing -1 unlocks all rows, starting at the header row.
    const int first = row == -1 ? 0 : row;
    const int last = row == -1 ? -1 : row;
    block(1, m_grid.maxCols(), first, last, [&] { m_grid.setLock(false); });
}

void GridCore::sbSSUnLock(bool colorOnly)
{
    // The flag words are prepared first so columns described since the last call are included.
    prepareFlags();
    const int cols = m_grid.maxCols();
    for (int c = 1; c <= cols; ++c) {
        const int16_t word = m_flags.ofColumn(c);
        if (fnIsPart(word, flagLocked) || fnIsPart(word, flagLockedAlways))
            sbSSlockCol(c, colorOnly ? QStringLiteral("UnLock") : QString());
    }
    // Key columns are handled after the lock pass, so their colour and per-row locks replace a
    // lock colour on the same column.
    for (int c = 1; c <= cols; ++c)
        if (fnIsPart(m_flags.ofColumn(c), flagKey))
            sbSSKeyCol(c);
}

void GridCore::sbSSUnLock2(const QString &colorOnly)
{
    prepareFlags();
    const int row = m_grid.row();
    const int cols = m_grid.maxCols();
    for (int c = 1; c <= cols; ++c) {
        const int16_t word = m_flags.ofColumn(c);
        // A Locked column carrying flagNoLockColour keeps its colour; a LockedAlways column is
        // always coloured.
        if (fnIsPart(word, flagLockedAlways) || (fnIsPart(word, flagLocked) && !fnIsPart(word, flagNoLockColour)))
            sbSSlockCol2(c, colorOnly);
    }
    for (int c = 1; c <= cols; ++c)
        if (fnIsPart(m_flags.ofColumn(c), flagKey))
            sbSSKeyCol(c);
    // sbSSKeyCol moves the current row, so the row held at entry is put back.
    m_grid.setRow(row);
}

} // namespace QMOcx
