/*
 * Adds one column to a grid and records its field in the screen's column list. Each part runs as
 * its own step, so a failing part is reported and the next still runs: the list entry at index
 * count, the count increment, widening the grid to the new column number, the trimmed header in
 * row 0, the shown width, the cell kind chosen by kindLetter, and the edit length checked on row
 * 1. The sSpread overload runs all of that on the control's grid, then stores flags for the new
 * column's zero-based index.
 */
#include "app/services/ColumnAdd.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/CellTypes.h"
#include "controls/grid/sSpread.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace services {

using frame::step;

void sbSSColAdd(std::vector<SS_FIELD> &list, spread::SpreadModel &grid, const QString &field,
                const QString &header, const QString &kindLetter, const QString &kindText, int16_t width,
                int16_t length, int16_t decimals, int16_t flags, int16_t &count, int32_t extra)
{
    step([&] {
        // The element index is count before the increment; for example, count 2 writes list[2] and
        // the column becomes 3.
        list.resize(size_t(count) + 1);
        list[size_t(count)] = SS_FIELD{field, flags, extra};
    });
    step([&] {
        if (count == INT16_MAX)
            vb::raise(vb::errOverflow);
        ++count;
    });
    // The new column number is the incremented count.
    const int col = count;
    step([&] {
        if (grid.maxCols() < col)
            grid.setMaxCols(col);
    });
    step([&] {
        grid.setCol(col);
        // Row 0 is the header row.
        grid.setRow(0);
        grid.setText(vb::Trim(header));
    });
    step([&] {
        int shownWidth = width;
        gridkit::sbSSCellHiddenWidthSave(grid, col, 0, shownWidth);
    });
    step([&] {
        if (kindLetter == u"F")
            gridkit::sbSSCellFloat(grid, col, kindText, length, decimals);
        else if (kindLetter == u"D")
            gridkit::sbSSCellDate(grid, col);
        else if (kindLetter == u"M")
            gridkit::sbSSCellCombo(grid, col);
        else if (kindLetter == u"H")
            gridkit::sbSSCellCheck(grid, col);
        else if (kindLetter == u"S")
            gridkit::sbSSCellMask(grid, col, kindText);
        else if (kindLetter == u"B")
            gridkit::sbSSCellButton(grid, col, kindText);
    });
    // The cell type and current column checked next are read with row 1 current.
    step([&] { grid.setRow(1); });
    step([&] {
        if (length != 0 && grid.cellType() == gridkit::ctEdit && flags != 4)
            gridkit::sbSSCellLength(grid, grid.col(), length);
    });
}

void sbSSColAdd(std::vector<SS_FIELD> &list, QMOcx::sSpread &grid, const QString &field, const QString &header,
                const QString &kindLetter, const QString &kindText, int16_t width, int16_t length, int16_t decimals,
                int16_t flags, int16_t &count, int32_t extra)
{
    sbSSColAdd(list, grid.grid(), field, header, kindLetter, kindText, width, length, decimals, flags, count, extra);
    // count - 1 is the zero-based index of the column just added.
    step([&] { grid.core().flags().set(count - 1, flags); });
}

} // namespace services
