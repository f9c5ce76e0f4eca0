#include "app/grid/GridWrite.h"

#include "platform/spread/SpreadUnits.h"
#include "platform/win/OleColor.h"

#include <algorithm>

namespace gridkit {

RedrawOff::RedrawOff(spread::SpreadModel &grid) : m_grid(grid) { m_grid.setReDraw(false); }

RedrawOff::~RedrawOff()
{
    // Runs while a failed fill unwinds too; a view that cannot repaint then
    // must not end the program.
    try {
        m_grid.setReDraw(true);
    } catch (...) {
    }
}

void emptyGrid(spread::SpreadModel &grid, int rows)
{
    grid.setMaxRows(0);
    if (rows > 0)
        grid.setMaxRows(rows);
}

void shadeRowSpan(spread::SpreadModel &grid, int row, int firstCol, int lastCol, const QColor &back,
                  const std::optional<QColor> &fore)
{
    grid.setBlockMode(true);
    grid.setCol(firstCol);
    grid.setCol2(lastCol);
    grid.setRow(row);
    grid.setRow2(row);
    grid.setBackColor(win::toOleColor(back));
    if (fore)
        grid.setForeColor(win::toOleColor(*fore));
    grid.setBlockMode(false);
}

void centreRowSpan(spread::SpreadModel &grid, int row, int firstCol, int lastCol)
{
    grid.setBlockMode(true);
    grid.setCol(firstCol);
    grid.setCol2(lastCol);
    grid.setRow(row);
    grid.setRow2(row);
    grid.setTypeHAlign(spread::HAlignCenter);
    grid.setBlockMode(false);
}

QString columnHeading(const spread::SpreadModel &grid, int col)
{
    for (int h = grid.colHeaderRows() - 1; h >= 0; --h) {
        const QString text = grid.cellText(col, spread::kHeader + h).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString::number(col);
}

RowHeights::RowHeights(spread::SpreadModel &grid) : m_grid(grid) {}

bool RowHeights::oneLine(int row, const std::vector<QString> &cells)
{
    if (m_wraps.size() < cells.size()) {
        m_wraps.resize(cells.size(), -1);
        m_fitsOneLine.resize(cells.size());
    }
    for (size_t c = 0; c < cells.size(); ++c) {
        const QString &text = cells[c];
        if (text.isEmpty())
            continue;
        if (text.contains(u'\n'))
            return false;
        const int col = int(c) + 1;
        if (m_wraps[c] < 0)
            m_wraps[c] = m_grid.wrapsText(col, row) ? 1 : 0;
        if (m_wraps[c] == 0)
            continue;
        auto known = m_fitsOneLine[c].constFind(text);
        if (known == m_fitsOneLine[c].cend())
            known = m_fitsOneLine[c].insert(text, m_grid.textWidth(text, col, row) <= m_grid.colWidth(col));
        if (!*known)
            return false;
    }
    return true;
}

void RowHeights::fit(int row, const std::vector<QString> &cells)
{
    double height = 0;
    if (oneLine(row, cells)) {
        if (m_oneLine <= 0)
            m_oneLine = m_grid.maxTextRowHeight(row);
        height = m_oneLine;
    } else {
        height = m_grid.maxTextRowHeight(row);
    }
    m_grid.setRowHeight(row, std::min(height, spread::kMaxRowHeight));
}

} // namespace gridkit
