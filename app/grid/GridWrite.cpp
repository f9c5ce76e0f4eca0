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

void RowHeights::fit(int row)
{
    const int cols = m_grid.maxCols();
    if (m_wrapping.size() < size_t(cols) + 1) {
        m_wrapping.resize(size_t(cols) + 1, -1);
        m_heights.resize(size_t(cols) + 1);
    }
    double tallest = 0;
    for (int col = 0; col <= cols; ++col) {
        signed char &wraps = m_wrapping[size_t(col)];
        if (wraps < 0)
            wraps = m_grid.wrapsText(col, row) && !m_grid.store().column(col).hidden ? 1 : 0;
        tallest = std::max(tallest, wraps ? wrappedHeight(col, row) : plainHeight(col, row));
    }
    const double height = tallest > 0 ? tallest : spread::kDefaultRowHeight;
    m_grid.setRowHeight(row, std::min(height, spread::kMaxRowHeight));
}

// A text that does not wrap needs a line per line break, whatever it says:
// one line, by far the most common, is measured once per column and font.
double RowHeights::plainHeight(int col, int row)
{
    const spread::CellText *stored = m_grid.store().cellText(col, row);
    if (!stored || stored->isEmpty() || m_grid.store().column(col).hidden)
        return 0;
    if (stored->read([](auto text) { return text.contains(QChar(u'\n')); }))
        return m_grid.cellTextHeight(col, row);
    ColumnHeights &column = m_heights[size_t(col)];
    const int font = m_grid.store().style(col, row).font;
    if (font != column.font || column.oneLine <= 0) {
        column.font = font;
        column.oneLine = m_grid.cellTextHeight(col, row);
    }
    return column.oneLine;
}

double RowHeights::wrappedHeight(int col, int row)
{
    const spread::CellText *stored = m_grid.store().cellText(col, row);
    if (!stored || stored->isEmpty())
        return 0;
    ColumnHeights &column = m_heights[size_t(col)];
    const int font = m_grid.store().style(col, row).font;
    if (font != column.font) {
        column.font = font;
        column.heights.clear();
        column.lastHeight = 0;
        // Lot, order and style numbers differ in their digits only; where
        // every digit is as wide as the others (and a digit always breaks
        // alike), such texts wrap alike and are broken once for all.
        const double zero = m_grid.textWidth(QStringLiteral("0"), col, row);
        column.digitsAlike = true;
        for (char16_t d = u'1'; d <= u'9' && column.digitsAlike; ++d)
            column.digitsAlike = m_grid.textWidth(QString(QChar(d)), col, row) == zero;
    }
    // Merged columns repeat their text down a group: the row above's answer holds.
    if (column.lastHeight > 0 && stored->equals(column.last))
        return column.lastHeight;
    column.last = stored->toString();
    QString text = column.last;
    if (column.digitsAlike)
        for (QChar &c : text)
            if (c >= u'1' && c <= u'9')
                c = u'0';
    auto known = column.heights.constFind(text);
    if (known == column.heights.cend())
        known = column.heights.insert(text, m_grid.cellTextHeight(col, row));
    column.lastHeight = *known;
    return *known;
}

} // namespace gridkit
