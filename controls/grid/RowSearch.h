#pragma once
// Searching one grid column row by row and replacing a text in it: what the
// row search window does, without the window. Matching is an exact,
// case-sensitive substring test. An empty search text finds nothing and
// replaces nothing (it would match everywhere and never end).
#include <QString>

namespace spread {
class SpreadModel;
}

namespace QMOcx {

// full with every srch replaced by repl, left to right, the inserted text not
// searched again; count grows by the replacements made.
QString fnReplace_str(const QString &full, const QString &srch, const QString &repl, int *count = nullptr);

class RowSearch {
public:
    explicit RowSearch(spread::SpreadModel &grid) : m_grid(grid) {}

    // In the grid's current column from the find row on, downward or upward;
    // the found row becomes the active cell. False when no row matches.
    bool findDown(const QString &text);
    bool findUp(const QString &text);
    // The first row of the active column that contains text, made active; 0 when none.
    int findFirst(const QString &text);
    // Every occurrence in the active column; only the cells that change are
    // written. Gives the number of replacements.
    int replaceAll(const QString &text, const QString &replacement);
    // The next row from the replace row on that contains text: replaced and
    // made active; past the grid's last row it starts again at row 1.
    bool replaceNext(const QString &text, const QString &replacement);

    int findRow() const { return m_findRow; }
    int replaceRow() const { return m_replaceRow; }

private:
    bool contains(int row, const QString &text);
    void activate(int row);

    spread::SpreadModel &m_grid;
    int m_findRow = 0;
    int m_replaceRow = 0;
};

} // namespace QMOcx
