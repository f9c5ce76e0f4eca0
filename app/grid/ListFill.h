#pragma once
// The list engine's rows written into a grid, from row 1 on: texts, shades
// and spans, each row appended as it comes; and the run every list fill makes
// from an open result to its grid.
#include "app/grid/ListEngine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace spread {
class SpreadModel;
}

namespace gridkit {

class RowHeights;

struct ListFillOptions {
    // The total row's sums go into the last row of this grid (its one row)
    // instead of after the list; nothing else of that row is written there.
    spread::SpreadModel *totalGrid = nullptr;
    // Data rows get the height their texts need.
    bool fitRowHeights = false;
};

class ListFill {
public:
    // The grid is emptied; rows follow its first row onwards.
    ListFill(spread::SpreadModel &grid, const ListRules &rules, ListFillOptions options = {});
    ~ListFill();
    ListFill(const ListFill &) = delete;
    ListFill &operator=(const ListFill &) = delete;

    void row(const ListRow &row);
    void span(const CellSpan &span);

    // Sinks for a ListEngine writing into this fill.
    ListEngine::RowSink rowSink();
    ListEngine::SpanSink spanSink();

    // What the data rows' number cells met (see writeListRow).
    const CellFaults &faults() const { return m_faults; }

private:
    spread::SpreadModel &m_grid;
    std::vector<bool> m_summedColumn; // by column − 1
    ListFillOptions m_options;
    std::unique_ptr<RowHeights> m_heights;
    CellFaults m_faults;
};

// Writes one list row into grid row `at`, which must be fresh (nothing to clear).
// Every cell of a number column, summed or not, holds a figure: the row's
// own, or the one the lists' figure reader (vb::figureValue) finds in its
// text. A text that reader refuses shows as it is stored, in a text cell in
// the column's place, carrying no figure as the sums add none for it. A
// figure beyond the largest double leaves its cell empty, merging as the
// figure would. The first of each of a data row's is noted in `faults` where
// none is yet, for the query's one message. Any other cell holds its text.
void writeListRow(spread::SpreadModel &grid, int at, const ListRow &row, CellFaults &faults);
// The same without the row's shade and centring.
void writeListCells(spread::SpreadModel &grid, int at, const ListRow &row, CellFaults &faults);

// How a fill meets an error on its way; every error is shown either way.
enum class FillErrors {
    GoOn, // each step trapped on its own: a row that cannot be written leaves the rest of the list to come
    Stop, // the first error ends the fill: the rows written so far stay, without the rows that would close them
};

struct FillRun {
    bool completed = false; // every record read and every closing row written
    int64_t records = 0;
    int64_t lines = 0;      // rows of the grid afterwards
    std::optional<BadNumber> firstBadNumber;
    std::optional<BadNumber> firstUnshowable;
};

// A query's faulty figures, each kind in its one message naming the column
// by its heading and the grid row: the first text that was no number, the
// first figure beyond the largest double.
void reportFigureFaults(const spread::SpreadModel &grid, const std::optional<BadNumber> &notANumber,
                        const std::optional<BadNumber> &unshowable);

// Hands each record of an open result to add, in order; a field marked in
// numbers (numberOnlyFields) may come as its number without its text.
using RecordSink = std::function<void(ListRecord &&record)>;
using RecordWalk = std::function<void(const RecordSink &add, const std::vector<bool> &numbers)>;

// The run from an open result to its grid, with the grid's redraw off: the
// grid emptied, each record the walk hands over through the list rules, each
// row appended as it comes, the spans made as groups close. The first text
// that was no number, summed or in a number cell, is reported once, after the run.
FillRun fillList(spread::SpreadModel &grid, const ListRules &rules, const RecordWalk &walk, FillErrors errors,
                 const ListFillOptions &options = {});

} // namespace gridkit
