#pragma once
// Writing into a grid the way every screen's fill does: with redraw off for
// the whole fill, and a row's run of cells shaded as one block.
#include "platform/spread/SpreadModel.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace gridkit {

// Redraw off for the lifetime of the guard, back on when it ends however the
// fill ended.
class RedrawOff {
public:
    explicit RedrawOff(spread::SpreadModel &grid);
    ~RedrawOff();
    RedrawOff(const RedrawOff &) = delete;
    RedrawOff &operator=(const RedrawOff &) = delete;

private:
    spread::SpreadModel &m_grid;
};

// The grid cut to no rows, then given rows blank ones (none when rows is 0 or
// less): nothing of an earlier, longer fill stays behind, texts, colours and
// spans alike. The columns and their types stay.
void emptyGrid(spread::SpreadModel &grid, int rows);

// Columns firstCol..lastCol of row (grid numbering) get back as background
// and, when given, fore as text colour.
void shadeRowSpan(spread::SpreadModel &grid, int row, int firstCol, int lastCol, const QColor &back,
                  const std::optional<QColor> &fore = std::nullopt);
// The heading the customer reads over a column: its lowest header row's text
// that is set (a spanned band above names the group, not the column); the
// column's number when no header row names it.
QString columnHeading(const spread::SpreadModel &grid, int col);

// Columns firstCol..lastCol of row centred.
void centreRowSpan(spread::SpreadModel &grid, int row, int firstCol, int lastCol);

// Gives the data rows of a fill the height their texts need, a wrapping
// column's text broken at the column's width, and never more than the grid
// allows: a row taller than that shows its first lines rather than failing
// the fill. Breaking text is the dearest step of a fill and long lists repeat
// a few long names on most of their rows, so each column breaks a text once;
// the columns' widths are taken as they stand.
class RowHeights {
public:
    explicit RowHeights(spread::SpreadModel &grid);
    void fit(int row);

private:
    double plainHeight(int col, int row);
    double wrappedHeight(int col, int row);

    spread::SpreadModel &m_grid;
    std::vector<signed char> m_wrapping; // by column, row header first: -1 not yet known
    struct ColumnHeights {
        int font = -1;
        double oneLine = 0;             // a text without line breaks, where the column does not wrap
        bool digitsAlike = false;       // every digit as wide as "0": a wrapping text is kept with its digits as 0
        QHash<QString, double> heights; // a wrapping text's
        QString last;                   // the wrapping text of the row before, and its height
        double lastHeight = 0;
    };
    std::vector<ColumnHeights> m_heights; // by column, in the column's font
};

} // namespace gridkit
