// Column definitions of a sheet and how they reach its two grids.
#include "app/grid/SS_SHEET.h"

#include "app/grid/CellTypes.h"
#include "app/grid/ControlTag.h"
#include "app/grid/GridClear.h"
#include "app/grid/SheetDrawing.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetMath.h"
#include "platform/spread/SpreadUnits.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gridkit {

using spread::kHeader;
using spread::SpreadModel;

namespace {

void checkColumn(const SS_SHEET &sheet, int32_t col)
{
    if (col < 0 || size_t(col) >= sheet.width.size())
        vb::raise(vb::errSubscript);
}

// The cell type of a column; number columns get their separators and places,
// the data grid also the maximum and, for edit and static cells, the wrap flag.
void applyCellType(SpreadModel &grid, int32_t code, bool wrap, bool dataGrid)
{
    if (isNumberCellCode(code)) {
        grid.setCellType(spread::CellNumber);
        grid.setTypeNumberStyle(2);
        grid.setTypeNegRed(true);
        grid.setTypeNumberSeparator(QStringLiteral(","));
        grid.setTypeNumberShowSep(true);
        grid.setTypeNumberDecimal(QStringLiteral("."));
        if (dataGrid)
            grid.setTypeNumberMax(999999999999.0);
        grid.setTypeNumberDecPlaces(numberCellDecimals(code));
        return;
    }
    grid.setCellType(code);
    if (!dataGrid)
        return;
    if (code == spread::CellEdit)
        grid.setTypeEditMultiLine(wrap);
    else if (code == spread::CellStatic)
        grid.setTypeTextWordWrap(wrap);
}

void applyLooks(const SS_SHEET &sheet, SpreadModel &grid, int col)
{
    grid.setTypeHAlign(sheet.hAlign[size_t(col)]);
    grid.setTypeVAlign(sheet.vAlign[size_t(col)]);
    grid.setLock(sheet.locked[size_t(col)]);
    if (sheet.lockColour == -1)
        grid.setBackColor(sheet.locked[size_t(col)] ? kLockedBack : kUnlockedBack);
    grid.setColMerge(sheet.merge[size_t(col)]);
    grid.setCellBorder(col, -1, col, grid.maxRows(), spread::BorderLeft, 0,
                       sheet.border[size_t(col)] ? spread::BorderStyleSolid : spread::BorderStyleNone);
}

void setHeaderHeights(SS_SHEET &sheet)
{
    sheet.headerRowHeight = kRowUnit;
    if (sheet.headerRows < 2) {
        sheet.grid->setRowHeight(kHeader, double(kSingleHeaderHeight));
        return;
    }
    for (int k = 0; k < sheet.headerRows; ++k)
        sheet.grid->setRowHeight(kHeader + k, double(sheet.headerRowHeight));
}

// Mode 1. Shared out is the width the view keeps once the line boxes have
// taken their room for the rows now held, and each figure gets its widest
// text before the rest is shared: a figure widened after the fit pushes the
// last columns past the grid's edge.
void fitSheetWidth(SS_SHEET &sheet, int keepCol, int shown, float sum, const FigureNeeds &needs)
{
    spread::Spread &grid = *sheet.grid;
    keepGridsClearOfLineBoxes(sheet);
    const float available = availableWidth(grid.viewWidthTwips(), shown, grid.colWidth(0));
    std::vector<int> cols;
    std::vector<float> weights;
    for (int i = 1; i <= sheet.colCount; ++i) {
        if (sheet.hidden[size_t(i)])
            continue;
        cols.push_back(i);
        weights.push_back(sheet.width[size_t(i)]);
    }
    std::vector<float> widths = figuresFirstWidths(available, cols, weights, needs);
    const bool room = !widths.empty();
    // Too narrow for every figure: the plain shares, the figures widened
    // after, and the grid scrolls.
    for (size_t k = 0; !room && k < cols.size(); ++k)
        widths.push_back(available * weights[k] / sum);
    float given = 0;
    float keepShare = available;
    for (size_t k = 0; k < cols.size(); ++k) {
        if (cols[k] == keepCol) {
            keepShare = widths[k];
            continue;
        }
        grid.setColWidth(cols[k], double(widths[k]));
        given += float(spread::drawnColWidth(grid.colWidth(cols[k])));
    }
    // The keep column takes what the others leave, in whole pixels, so that
    // their roundings together never carry it past the edge.
    const double unit = double(spread::kWidthUnitsPerPixel);
    const double left = std::max(0.0, std::floor(double(available - given) / unit + 1e-3) * unit);
    grid.setColWidth(keepCol, room ? left : double(keepShare));
}

} // namespace

int arrangeMode(const SS_SHEET &sheet)
{
    const QString tag = tagOf(sheet.refButton).trimmed();
    return tag.isEmpty() ? 1 : tag.toInt();
}

void sbSS_COL_SET(SS_SHEET &sheet, int32_t col, const QString &text, float width, int32_t cellType,
                  int32_t hAlign, int32_t vAlign, int32_t merge, bool hidden, bool locked, bool border,
                  bool wrap)
{
    checkColumn(sheet, col);
    const QStringList parts = text.split(u'|');
    const bool split = text.contains(u'|') && sheet.headerRows > 1;
    for (int k = 0; k < sheet.headerRows; ++k)
        // Fewer parts than header rows: the rows below repeat the last part, so
        // the span step joins them rather than leaving them blank.
        sheet.headerText[size_t(k)][size_t(col)] = split ? parts.value(k, parts.last()) : text;
    const auto c = size_t(col);
    sheet.width[c] = width;
    sheet.cellType[c] = cellType;
    sheet.hAlign[c] = hAlign;
    sheet.vAlign[c] = vAlign;
    sheet.merge[c] = merge;
    sheet.hidden[c] = hidden;
    sheet.locked[c] = locked;
    sheet.border[c] = border;
    sheet.wrap[c] = wrap;
}

void sbSS_COL_APPLY(SS_SHEET &sheet)
{
    SpreadModel &grid = *sheet.grid;
    SpreadModel *total = sheet.hasTotal == -1 ? sheet.totalGrid.data() : nullptr;
    DrawingHeld held(sheet);
    grid.setRow(-1);
    if (total)
        total->setRow(-1);
    for (int i = 1; i <= sheet.colCount; ++i) {
        const auto c = size_t(i);
        grid.setCol(i);
        grid.setColHidden(sheet.hidden[c]);
        applyCellType(grid, sheet.cellType[c], sheet.wrap[c], true);
        applyLooks(sheet, grid, i);
        grid.setTypeEditMultiLine(true);
        if (!total)
            continue;
        total->setCol(i);
        total->setColHidden(sheet.hidden[c]);
        if (sheet.hidden[c])
            continue;
        applyCellType(*total, sheet.cellType[c], false, false);
        applyLooks(sheet, *total, i);
    }
}

void sbSS_HEAD_SET(SS_SHEET &sheet)
{
    SpreadModel &grid = *sheet.grid;
    DrawingHeld held(sheet);
    for (int c = 0; c <= sheet.colCount; ++c)
        for (int k = 0; k < sheet.headerRows; ++k)
            grid.setText(c, kHeader + k, sheet.headerText[size_t(k)][size_t(c)]);
    setHeaderHeights(sheet);
    if (sheet.headerRows < 2)
        return;
    for (const HeaderSpan &span : headerSpans(sheet.headerText))
        grid.addCellSpan(span.col, kHeader + span.headerRow, span.cols, span.rows);
}

void sbSS_COL_ARRANGE(SS_SHEET &sheet, int16_t keepCol)
{
    spread::Spread &grid = *sheet.grid;
    spread::Spread *total = sheet.hasTotal == -1 ? sheet.totalGrid.data() : nullptr;
    DrawingHeld held(sheet);
    grid.setColWidth(0, std::max(double(sheet.width[0]), rowNumbersWidth(grid)));
    int shown = 0;
    float sum = 0;
    for (int i = 1; i <= sheet.colCount; ++i)
        if (!sheet.hidden[size_t(i)]) {
            ++shown;
            sum += sheet.width[size_t(i)];
        }
    // Whatever the mode gives, a figure shows whole, sign included: a balance
    // cut at the column's edge reads as another (a positive) one.
    std::vector<int> figures;
    for (int i = 1; i <= sheet.colCount; ++i)
        if (!sheet.hidden[size_t(i)] && isNumberCellCode(sheet.cellType[size_t(i)]))
            figures.push_back(i);
    const FigureNeeds needs(grid, figures, total);
    switch (arrangeMode(sheet)) {
    case 1:
        fitSheetWidth(sheet, keepCol, shown, sum, needs);
        break;
    case 2:
        for (int i = 1; i <= sheet.colCount; ++i) {
            grid.setCol(i);
            if (grid.colHidden())
                continue;
            double w = grid.maxTextColWidth(i);
            if (total)
                w = std::max(w, total->maxTextColWidth(i));
            grid.setColWidth(i, w + 0.5);
        }
        break;
    case 3:
        for (int i = 1; i <= sheet.colCount; ++i) {
            grid.setCol(i);
            if (!grid.colHidden())
                grid.setColWidth(i, double(sheet.width[size_t(i)]));
        }
        break;
    default:
        break;
    }
    needs.widen(grid);
    if (total)
        for (int i = 0; i <= sheet.colCount; ++i)
            if (!sheet.hidden[size_t(i)])
                total->setColWidth(i, grid.colWidth(i));
    setHeaderHeights(sheet);
    if (sheet.rowHeightMode == 2) {
        for (int r = 1; r <= grid.maxRows(); ++r)
            grid.setRowHeight(r, grid.maxTextRowHeight(r));
    } else if (sheet.rowHeightMode == 1 && grid.maxRows() > 0) {
        grid.setRowHeight(-1, double(sheet.headerRowHeight));
    }
    grid.setLeftCol(1);
    if (total)
        total->setLeftCol(1);
}

int32_t fnSS_FitHeight(const spread::Spread &grid, int32_t containerHeight, int32_t belowHeight)
{
    return fitHeightTwips(containerHeight, belowHeight, grid.topTwips());
}

int16_t fnSS_ViewRows(const spread::Spread &grid, int16_t headerRows)
{
    return int16_t(viewRows(grid.heightTwips(), headerRows));
}

} // namespace gridkit
