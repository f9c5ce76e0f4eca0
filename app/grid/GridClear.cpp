#include "app/grid/GridClear.h"

#include "platform/spread/SpreadModel.h"
#include "platform/vb/Error.h"

namespace gridkit {

void sbScreenClear(spread::SpreadModel &grid, int firstCol, int lastRow)
{
    grid.setBlockMode(true);
    grid.setCol(firstCol);
    grid.setCol2(grid.maxCols());
    grid.setRow(1);
    grid.setRow2(lastRow);
    grid.setText(QString());
    grid.setBackColor(0xFFFFFF);
    grid.setLock(false);
    grid.setBlockMode(false);
    grid.setProcessTab(true);
}

void sbSSStatusClear(spread::SpreadModel &grid)
{
    grid.setRow(1);
    grid.setRow2(-1);
    grid.setCol(0);
    grid.setCol2(0);
    grid.setBlockMode(true);
    grid.setText(QString());
    grid.setBlockMode(false);
}

void fitColumnWidths(spread::SpreadModel &grid, int widthTwips)
{
    // Single precision throughout, as the widths were always computed.
    float sum = 0;
    int shown = 0;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        grid.setCol(c);
        if (!grid.colHidden()) {
            sum += float(grid.colWidth(c));
            ++shown;
        }
    }
    const float target = (float(widthTwips) - float(shown * 15 + 45)) / 15.0f * 0.124999f
                         - float(grid.colWidth(0)) - 2.0f;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        grid.setCol(c);
        if (grid.colHidden())
            continue;
        if (sum == 0)
            vb::raise(vb::errDivisionByZero);
        grid.setColWidth(c, float(grid.colWidth(c)) / sum * target);
    }
}

} // namespace gridkit
