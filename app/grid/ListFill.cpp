/*
 * Writes the list engine's rows into a spread grid and runs a whole list fill. ListFill receives
 * rows and spans through the sinks it hands a ListEngine. Each row is appended after the grid's
 * last row, with writeCell deciding per column between a number, a text or an empty cell. The
 * total row can be diverted into a separate grid. fillList creates the fill and the engine inside
 * step calls with redraw off, lets the walk feed records, and finishes. It then merges the
 * engine's faults with those the cells met and reports them once.
 */
#include "app/grid/ListFill.h"

#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/vb/FigureValue.h"

#include <cmath>
#include <memory>

namespace gridkit {

using frame::step;

namespace {

// AsItIs: written or skipped normally; Refused: a number cell's text the figure reader rejected,
// kept as static text; Beyond: a non-finite figure left empty.
enum class Written { AsItIs, Refused, Beyond };

// A number cell holds a figure: the row's own, or the one the figure reader
// finds in its text. A text that reader refuses stays as it is stored, in a
// text cell in the column's place: it shows no figure, as the sums add none
// for it. A figure no digits show leaves the cell empty, as the sums' cells.
Written writeCell(spread::SpreadModel &grid, int col, int at, const ListRow &row)
{
    const QString &text = row.cells[size_t(col - 1)];
    // An empty text writes nothing but a beyond figure, if the row has one for this column; the
    // row is fresh, so nothing needs clearing.
    if (text.isEmpty()) {
        if (const ListFigure *beyond = row.beyond.empty() ? nullptr : row.beyondFigure(col))
            grid.setBeyondFigure(col, at, beyond->value);
        return Written::AsItIs;
    }
    const ListFigure *figure = row.figures.empty() ? nullptr : row.figure(col);
    // The row's own figure wins over reading the text; if setNumber refuses it, control falls
    // through to the plain text write at the end.
    if (figure) {
        if (grid.setNumber(col, at, figure->value))
            return Written::AsItIs;
    } else if (spread::isNumberCell(grid.cellStyle(col, at))) {
        // An empty quantity counts as 0 and shows empty.
        if (isBlankNumber(text))
            return Written::AsItIs;
        if (const std::optional<double> value = vb::figureValue(text)) {
            // An infinite value is still placed as a beyond figure (the cell shows empty), but is
            // returned as Beyond so a data row reports it.
            if (!std::isfinite(*value)) {
                grid.setBeyondFigure(col, at, *value);
                return Written::Beyond;
            }
            grid.setNumber(col, at, *value);
            return Written::AsItIs;
        }
        // Block mode is turned off and the current column and row are set so the static cell type
        // changes only this one cell.
        grid.setBlockMode(false);
        grid.setCol(col);
        grid.setRow(at);
        grid.setCellType(spread::CellStatic);
        grid.setText(col, at, text);
        return Written::Refused;
    }
    grid.setText(col, at, text);
    return Written::AsItIs;
}

// By column − 1: the columns the rules' sums stand in.
std::vector<bool> summedColumns(const ListRules &rules)
{
    // columnCount 0 means one column per field. For example, a sum of field 2 with column 0 stands
    // in column 3 and marks summed[2].
    const int columns = rules.columnCount > 0 ? rules.columnCount : rules.fieldCount;
    std::vector<bool> summed(size_t(columns), false);
    // The column a sum stands in, which is the field's own unless it is moved.
    for (const SummedField &s : rules.sums)
        summed[size_t((s.column > 0 ? s.column : s.field + 1) - 1)] = true;
    return summed;
}

void writeTotal(spread::SpreadModel &total, const ListRow &row, const std::vector<bool> &summedColumn)
{
    // A total grid with no rows gets one, so the sums always land in a row that exists.
    if (total.maxRows() < 1)
        total.setMaxRows(1);
    const int last = total.maxRows();
    // Only summed columns are written, bounded by both the flag vector and the row's cells; labels
    // and other cells are never copied.
    for (size_t c = 0; c < summedColumn.size() && c < row.cells.size(); ++c)
        if (summedColumn[c])
            writeCell(total, int(c) + 1, last, row);
}

} // namespace

void writeListCells(spread::SpreadModel &grid, int at, const ListRow &row, CellFaults &faults)
{
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const int col = int(c) + 1;
        const Written written = writeCell(grid, col, at, row);
        // A group row's label, or a text it repeats from the row above, is
        // not the database's figure: only a data row's text is reported.
        if (written == Written::AsItIs || row.kind != RowKind::Data)
            continue;
        std::optional<BadNumber> &first = written == Written::Refused ? faults.refused : faults.unshowable;
        if (!first)
            first = BadNumber{row.cells[c], col, at - 1};
    }
}

void writeListRow(spread::SpreadModel &grid, int at, const ListRow &row, CellFaults &faults)
{
    writeListCells(grid, at, row, faults);
    if (row.shade)
        shadeRowSpan(grid, at, row.shade->firstCol, row.shade->lastCol, row.shade->back, row.shade->fore);
    if (row.centredThrough > 0)
        centreRowSpan(grid, at, 1, row.centredThrough);
}

ListFill::ListFill(spread::SpreadModel &grid, const ListRules &rules, ListFillOptions options)
    : m_grid(grid)
    , m_summedColumn(summedColumns(rules))
    , m_options(options)
{
    // Row heights are fitted only when asked for. emptyGrid runs last so the first appended row is
    // grid row 1.
    if (m_options.fitRowHeights)
        m_heights = std::make_unique<RowHeights>(m_grid);
    emptyGrid(m_grid, 0);
}

ListFill::~ListFill() = default;

void ListFill::row(const ListRow &row)
{
    // A diverted total is not appended, so the main grid gets no total row at all.
    if (row.kind == RowKind::Total && m_options.totalGrid) {
        writeTotal(*m_options.totalGrid, row, m_summedColumn);
        return;
    }
    const int at = m_grid.maxRows() + 1;
    m_grid.setMaxRows(at);
    writeListRow(m_grid, at, row, m_faults);
    // Only data rows are fitted; subtotal, total and closing rows keep their height.
    if (m_heights && row.kind == RowKind::Data)
        m_heights->fit(at);
}

void ListFill::span(const CellSpan &span)
{
    // List row indexes are 0-based and the list begins at grid row 1, so firstRow 0 spans from
    // grid row 1.
    m_grid.addCellSpan(span.col, int(span.firstRow) + 1, 1, int(span.rowCount));
}

ListEngine::RowSink ListFill::rowSink()
{
    // Both sinks capture this, so the fill must outlive every call the engine makes through them.
    return [this](ListRow &&r) { row(r); };
}

ListEngine::SpanSink ListFill::spanSink()
{
    return [this](const CellSpan &s) { span(s); };
}

FillRun fillList(spread::SpreadModel &grid, const ListRules &rules, const RecordWalk &walk, FillErrors errors,
                 const ListFillOptions &options)
{
    FillRun run;
    std::optional<ListEngine> engine;
    CellFaults faults;
    {
        const RedrawOff quiet(grid);
        std::optional<ListFill> fill;
        // add dereferences engine, which both branches emplace before the walk starts.
        const RecordSink add = [&](ListRecord &&record) { engine->add(std::move(record)); };
        const std::vector<bool> numbers = numberOnlyFields(rules);
        // Stop: one step covers everything, so the first exception ends the fill and leaves
        // completed false.
        if (errors == FillErrors::Stop) {
            run.completed = step([&] {
                fill.emplace(grid, rules, options);
                engine.emplace(rules, fill->rowSink(), fill->spanSink());
                walk(add, numbers);
                engine->finish();
            });
        } else {
            // GoOn: if the fill cannot be built, fill stays empty; trapped then skips every write
            // while the engine still reads and counts the records.
            step([&] { fill.emplace(grid, rules, options); });
            const auto trapped = [&](const std::function<void()> &write) {
                step([&] {
                    if (fill)
                        write();
                });
            };
            // Each row and each span write is trapped on its own, so one failing row does not stop
            // the engine or the rows after it.
            engine.emplace(
                rules, [&](ListRow &&row) { trapped([&] { fill->row(row); }); },
                [&](const CellSpan &span) { trapped([&] { fill->span(span); }); });
            const bool walked = step([&] { walk(add, numbers); });
            // finish runs even after a failed walk, closing the groups of the records read;
            // completed needs both steps to succeed.
            run.completed = step([&] { engine->finish(); }) && walked;
        }
        // The row count is read while redraw is still off, before the fill is destroyed.
        run.lines = grid.maxRows();
        if (fill)
            faults = fill->faults();
    }
    // In Stop mode, engine stays empty if the fill failed before it was emplaced; record count and
    // faults then keep their defaults.
    if (engine) {
        run.records = engine->recordCount();
        run.firstBadNumber = firstOf(engine->firstBadNumber(), faults.refused);
        run.firstUnshowable = firstOf(engine->firstUnshowable(), faults.unshowable);
    }
    // The faults are reported after the RedrawOff scope has ended, with each kind combined from
    // the engine and the cells through firstOf.
    reportFigureFaults(grid, run.firstBadNumber, run.firstUnshowable);
    return run;
}

void reportFigureFaults(const spread::SpreadModel &grid, const std::optional<BadNumber> &notANumber,
                        const std::optional<BadNumber> &unshowable)
{
    // The stored row is 0-based; the message names the grid row.
    if (notANumber)
        frame::reportBadNumber(columnHeading(grid, notANumber->column), int(notANumber->row) + 1);
    if (unshowable)
        frame::reportUnshowableFigure(columnHeading(grid, unshowable->column), int(unshowable->row) + 1);
}

} // namespace gridkit
