#pragma once
// The list engine's rows written into a grid, from row 1 on: texts, shades
// and spans, each row appended as it comes.
#include "app/grid/ListEngine.h"

namespace spread {
class SpreadModel;
}

namespace gridkit {

class ListFill {
public:
    // The grid is emptied; rows follow its first row onwards.
    ListFill(spread::SpreadModel &grid, const ListRules &rules);

    void row(const ListRow &row);
    void span(const CellSpan &span);

    // Sinks for a ListEngine writing into this fill.
    ListEngine::RowSink rowSink();
    ListEngine::SpanSink spanSink();

private:
    spread::SpreadModel &m_grid;
    std::vector<bool> m_summedColumn; // by column − 1
};

// Writes one list row into grid row `at`, which must be fresh (nothing to clear).
// A figure goes into a number cell as its number, into any other cell as its text.
// A number cell refuses a summed text that is no number; that text was
// reported once for the whole query, so the cell stays empty.
void writeListRow(spread::SpreadModel &grid, int at, const ListRow &row, const std::vector<bool> &summedColumn);

} // namespace gridkit
