#include "app/grid/ListFill.h"

#include "app/grid/GridWrite.h"
#include "platform/spread/SpreadModel.h"
#include "platform/vb/Error.h"

namespace gridkit {

void writeListRow(spread::SpreadModel &grid, int at, const ListRow &row, const std::vector<bool> &summedColumn)
{
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const QString &text = row.cells[c];
        if (text.isEmpty())
            continue;
        if (const ListFigure *figure = row.figures.empty() ? nullptr : row.figure(int(c) + 1))
            if (grid.setNumber(int(c) + 1, at, figure->value))
                continue;
        try {
            grid.setText(int(c) + 1, at, text);
        } catch (const vb::Error &e) {
            if (c >= summedColumn.size() || !summedColumn[c] || e.number() != vb::errTypeMismatch)
                throw;
        }
    }
    if (row.shade)
        shadeRowSpan(grid, at, row.shade->firstCol, row.shade->lastCol, row.shade->back, row.shade->fore);
    if (row.centredThrough > 0)
        centreRowSpan(grid, at, 1, row.centredThrough);
}

ListFill::ListFill(spread::SpreadModel &grid, const ListRules &rules) : m_grid(grid)
{
    const int columns = rules.columnCount > 0 ? rules.columnCount : rules.fieldCount;
    m_summedColumn.assign(size_t(columns), false);
    for (const SummedField &s : rules.sums) {
        m_summedColumn[size_t(s.field)] = true;
        if (s.column > 0)
            m_summedColumn[size_t(s.column - 1)] = true;
    }
    m_grid.setMaxRows(0);
}

void ListFill::row(const ListRow &row)
{
    const int at = m_grid.maxRows() + 1;
    m_grid.setMaxRows(at);
    writeListRow(m_grid, at, row, m_summedColumn);
}

void ListFill::span(const CellSpan &span)
{
    m_grid.addCellSpan(span.col, int(span.firstRow) + 1, 1, int(span.rowCount));
}

ListEngine::RowSink ListFill::rowSink()
{
    return [this](ListRow &&r) { row(r); };
}

ListEngine::SpanSink ListFill::spanSink()
{
    return [this](const CellSpan &s) { span(s); };
}

} // namespace gridkit
