/*
 * Builds the column layouts of the order grid and the four detail grids from fixed column tables,
 * and answers which columns hold figures and how tall a fabric row must be. Each table entry gives
 * one column its header captions, width, cell kind, visibility and merge rule, and layColumns
 * applies them column by column, each setting in its own step so that one failure does not stop
 * the rest. The order grid gets two header rows whose repeated captions are joined by spans; the
 * detail grids get one header row and fixed row heights. The layout functions, figureColumns and
 * fitFabricRowHeight all read the same tables, so moving a table entry shifts all their 1-based
 * column numbers together.
 */
#include "app/screens/fkvq0118/GridLayout.h"

#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/SheetMath.h"
#include "app/grid/TextLines.h"
#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/spread/SpreadUnits.h"

#include <algorithm>
#include <vector>

namespace fkvq0118 {

using frame::step;

namespace {

// Figure: a number the fill writes already in its form, as text to the
// right; the order grid's quantities are such, so that a large fill does not
// have the grid read back every figure it was handed.
enum class Cell { Text, Figure, Wrap, Quantity };

struct Column {
    const char16_t *upper; // the upper header row of the order grid; the header elsewhere
    const char16_t *lower; // nullptr: the same as upper
    double width;          // grid character units; 0: the grid's default
    bool shown;
    Cell cell;
    // Only the order table's key and name columns set a merge rule; every other column keeps
    // MergeNone.
    int merge = spread::MergeNone;
};

constexpr double kDetailHeaderHeight = 22.4; // grid row units
constexpr double kDetailRowHeight = 10.5;
// The grid column of 원단명, the fifth entry of the fabric table and its only Wrap cell; if that
// entry moves, this number must move with it.
constexpr int kFabricNameCol = 5;

using spread::MergeAlways;
using spread::MergeRestricted;

// Keys and names merge down their groups; the quantities never do.
const std::vector<Column> kOrderColumns = {
    {u"COM_CODE", nullptr, 10.5, false, Cell::Text, MergeRestricted},
    {u"PO_NO", nullptr, 0, false, Cell::Text, MergeRestricted},
    {u"WS_SERL", nullptr, 0, false, Cell::Text, MergeRestricted},
    {u"WS_PART", nullptr, 0, false, Cell::Text, MergeRestricted},
    {u"거래처", nullptr, 0, true, Cell::Text, MergeAlways},
    {u"담당자", nullptr, 0, true, Cell::Text, MergeRestricted},
    {u"바이어", nullptr, 0, true, Cell::Text, MergeRestricted},
    {u"STYLE NO", nullptr, 9.08, true, Cell::Text, MergeRestricted},
    {u"구분", nullptr, 0, true, Cell::Text, MergeRestricted},
    {u"품목", nullptr, 0, true, Cell::Text, MergeRestricted},
    {u"원단명", nullptr, 16.25, true, Cell::Text, MergeRestricted},
    {u"침수", nullptr, 4.75, true, Cell::Text, MergeRestricted},
    {u"WIDTH", nullptr, 0, false, Cell::Text, MergeRestricted},
    {u"WEIGHT", nullptr, 0, false, Cell::Text, MergeRestricted},
    {u"원사", u"필요량", 9.25, true, Cell::Figure},
    {u"원사", u"입고량", 9.5, true, Cell::Figure},
    {u"원사", u"입고잔량", 9.5, true, Cell::Figure},
    {u"편직", u"오더량", 11.33, true, Cell::Figure},
    {u"편직", u"절수", 5.0, true, Cell::Figure},
    {u"편직", u"출고량", 9.33, true, Cell::Figure},
    {u"편직", u"출고잔량", 8.5, true, Cell::Figure},
    {u"", u"BUY_CODE", 0, false, Cell::Text},
};

// Returns one of four function-local static tables, built once on the first call; an enum value
// outside the four cases falls back to the yarn table.
const std::vector<Column> &detailColumns(DetailGrid kind)
{
    static const std::vector<Column> yarn = {
        {u"COM_CODE", nullptr, 10.58, false, Cell::Text}, {u"PO_NO", nullptr, 0, false, Cell::Text},
        {u"YARN_CODE", nullptr, 10.25, false, Cell::Text}, {u"구분", nullptr, 0, false, Cell::Text},
        {u"원사명", nullptr, 14.08, true, Cell::Text},     {u"오더량", nullptr, 0, true, Cell::Quantity},
        {u"LOSS 율", nullptr, 6.75, true, Cell::Quantity}, {u"필요량", nullptr, 0, true, Cell::Quantity},
        {u"입고량", nullptr, 0, true, Cell::Quantity},     {u"입고잔량", nullptr, 0, true, Cell::Quantity},
    };
    static const std::vector<Column> receipt = {
        {u"원사명", nullptr, 12.58, false, Cell::Text}, {u"입고일자", nullptr, 11.58, true, Cell::Text},
        {u"LOT NO", nullptr, 10.83, true, Cell::Text},  {u"브랜드", nullptr, 15.83, true, Cell::Text},
        {u"입고중량", nullptr, 14.83, true, Cell::Quantity},
    };
    static const std::vector<Column> fabric = {
        {u"COM_CODE", nullptr, 9.5, false, Cell::Text}, {u"PO_NO", nullptr, 0, false, Cell::Text},
        {u"WS_SERL", nullptr, 0, false, Cell::Text},    {u"NAME_NO", nullptr, 0, false, Cell::Text},
        {u"원단명", nullptr, 18.25, true, Cell::Wrap},  {u"콤보명", nullptr, 8.58, true, Cell::Text},
        {u"오더량", nullptr, 8.83, true, Cell::Quantity}, {u"절수", nullptr, 5.0, true, Cell::Figure},
        {u"출고량", nullptr, 0, true, Cell::Quantity},  {u"잔량", nullptr, 8.83, true, Cell::Quantity},
    };
    static const std::vector<Column> shipment = {
        {u"GUBUN_NAME", nullptr, 12.58, false, Cell::Text}, {u"출고일자", nullptr, 10.83, true, Cell::Text},
        {u"LOT NO", nullptr, 0, true, Cell::Text},          {u"송장번호", nullptr, 7.25, true, Cell::Text},
        {u"절수", nullptr, 6.87, true, Cell::Figure},         {u"출고량", nullptr, 9.25, true, Cell::Quantity},
        {u"출고처", nullptr, 11.08, true, Cell::Text},
    };
    switch (kind) {
    case DetailGrid::Yarn: return yarn;
    case DetailGrid::Receipt: return receipt;
    case DetailGrid::Fabric: return fabric;
    case DetailGrid::Shipment: return shipment;
    }
    return yarn;
}

// Formats every row of one column in block mode. Text and Figure become edit cells aligned left or
// right. Wrap becomes static word-wrapped text. Quantity becomes a number cell with two decimals,
// comma thousands and a ceiling of 99999999.99. Block mode is switched off before returning,
// because paintTotalRow later sets alignment through setCol and setRow alone.
void applyCell(spread::SpreadModel &grid, int col, const Column &c)
{
    grid.setBlockMode(true);
    grid.setCol(col);
    grid.setCol2(col);
    grid.setRow(-1); // rows the fill adds later as well
    grid.setRow2(-1);
    switch (c.cell) {
    case Cell::Text:
    case Cell::Figure:
        grid.setCellType(spread::CellEdit);
        grid.setTypeHAlign(c.cell == Cell::Figure ? spread::HAlignRight : spread::HAlignLeft);
        break;
    case Cell::Wrap:
        grid.setCellType(spread::CellStatic);
        grid.setTypeTextWordWrap(true);
        break;
    case Cell::Quantity:
        grid.setCellType(spread::CellNumber);
        grid.setTypeNumberDecimal(QStringLiteral("."));
        grid.setTypeNumberSeparator(QStringLiteral(","));
        grid.setTypeNumberShowSep(true);
        grid.setTypeNumberDecPlaces(2);
        grid.setTypeNumberMax(99999999.99);
        grid.setTypeHAlign(spread::HAlignRight);
        break;
    }
    grid.setBlockMode(false);
}

// Columns in order: header, width, cell, hidden, merge.
void layColumns(spread::SpreadModel &grid, const std::vector<Column> &columns, int headerRows)
{
    step([&] {
        // The column count and header rows are set before any per-column step addresses columns 1
        // to n; emptyGrid with 1 leaves one blank row.
        grid.setMaxCols(int(columns.size()));
        grid.setColHeaderRows(headerRows);
        gridkit::emptyGrid(grid, 1);
    });
    // col is 1-based to match the grid, so the table entry is col - 1.
    for (int col = 1; col <= int(columns.size()); ++col) {
        const Column &c = columns[size_t(col - 1)];
        step([&] {
            const QString upper = QString::fromUtf16(c.upper);
            // With two header rows, a column without a lower caption repeats its upper one, which
            // gives layoutOrderGrid equal captions to span.
            grid.setText(col, spread::kHeader, upper);
            if (headerRows > 1)
                grid.setText(col, spread::kHeader + 1, c.lower ? QString::fromUtf16(c.lower) : upper);
        });
        step([&] { grid.setColWidth(col, c.width > 0 ? c.width : spread::kDefaultColWidth); });
        step([&] { applyCell(grid, col, c); });
        // setColHidden and setColMerge act on the column that setCol has just selected, so these
        // calls must stay together and in this order.
        step([&] {
            grid.setCol(col);
            grid.setColHidden(!c.shown);
            grid.setColMerge(c.merge);
        });
    }
}

// Collects the 1-based numbers of the shown Figure and Quantity columns, skipping hidden ones: 15
// to 21 for the order table, 6 to 10 for yarn, and 7, 8, 9, 10 for fabric.
std::vector<int> figureColumns(const std::vector<Column> &columns)
{
    std::vector<int> cols;
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].shown && (columns[c].cell == Cell::Figure || columns[c].cell == Cell::Quantity))
            cols.push_back(int(c) + 1);
    return cols;
}

} // namespace

std::vector<int> orderFigureColumns()
{
    return figureColumns(kOrderColumns);
}

std::vector<int> detailFigureColumns(DetailGrid kind)
{
    return figureColumns(detailColumns(kind));
}

void layoutOrderGrid(spread::SpreadModel &grid)
{
    layColumns(grid, kOrderColumns, 2);
    // "원사" and "편직" over their quantities; the other captions fill both rows.
    step([&] {
        // Holds the two header rows. Index 0 of each row stays empty, so index c + 1 is grid
        // column c + 1 and a span's col can go straight to addCellSpan.
        std::vector<std::vector<QString>> texts(2, std::vector<QString>(kOrderColumns.size() + 1));
        for (size_t c = 0; c < kOrderColumns.size(); ++c) {
            texts[0][c + 1] = QString::fromUtf16(kOrderColumns[c].upper);
            texts[1][c + 1] = kOrderColumns[c].lower ? QString::fromUtf16(kOrderColumns[c].lower) : texts[0][c + 1];
        }
        for (const gridkit::HeaderSpan &span : gridkit::headerSpans(texts))
            grid.addCellSpan(span.col, spread::kHeader + span.headerRow, span.cols, span.rows);
    });
}

void layoutDetailGrid(spread::SpreadModel &grid, DetailGrid kind)
{
    layColumns(grid, detailColumns(kind), 1);
    // The header row is 22.4 grid row units high; the next step sets the data rows, through row -1
    // as in applyCell, to 10.5, the unit that fitFabricRowHeight multiplies.
    step([&] { grid.setRowHeight(0, kDetailHeaderHeight); });
    step([&] { grid.setRowHeight(-1, kDetailRowHeight); });
}

void fitFabricRowHeight(spread::SpreadModel &grid, int row)
{
    // Starts at one line, so a row whose cells are all empty keeps kDetailRowHeight.
    int lines = 1;
    const std::vector<Column> &columns = detailColumns(DetailGrid::Fabric);
    for (int col = 1; col <= int(columns.size()); ++col) {
        const QString text = grid.cellText(col, row);
        if (!text.isEmpty())
            lines = std::max(lines, gridkit::linesNeeded(text, grid.colWidth(col), col == kFabricNameCol));
    }
    // The height is the largest line count times 10.5; for example, a name needing three lines
    // gives 31.5.
    grid.setRowHeight(row, kDetailRowHeight * lines);
}

} // namespace fkvq0118
