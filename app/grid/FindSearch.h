#pragma once
// The find window's search over a grid, without the window: the rest of the
// active row, then the rows below, then from the top, each pass taking the
// columns from left to right and skipping hidden columns and rows.
#include <QString>
#include <optional>

namespace spread {
class SpreadModel;
}

namespace gridkit {

struct FindOptions {
    bool wholeText = true;      // the cell's whole text equals the search text
    bool currentColumn = true;  // only the active cell's column
};

struct FoundCell {
    int col = 0;
    int row = 0;
    bool operator==(const FoundCell &) const = default;
};

// The next match after the grid's active cell, or nothing.
std::optional<FoundCell> findNext(spread::SpreadModel &grid, const QString &text, const FindOptions &options);

// col when it shows, else the nearest shown column to its right, else to its
// left; col itself when no column shows.
int shownColumnNear(spread::SpreadModel &grid, int col);

} // namespace gridkit
