#include "app/grid/GridWrite.h"

#include "platform/win/OleColor.h"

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

} // namespace gridkit
