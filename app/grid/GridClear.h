#pragma once
// Emptying a result grid and fitting its columns to its width.
#include <span>
#include <utility>
#include <vector>

namespace spread {
class SpreadModel;
class Spread;
}

namespace gridkit {

// Rows 1..lastRow (−1: every row) from firstCol to the last column: no text,
// white, unlocked; then Tab moves between cells. The row count stays.
void sbScreenClear(spread::SpreadModel &grid, int firstCol, int lastRow);
// Empties column 0 (the row status marks) in every row.
void sbSSStatusClear(spread::SpreadModel &grid);

// Scales the shown columns 1..last in proportion so that together with the
// row-header column and the grid lines they fill widthTwips. A zero sum of
// shown widths raises "Division by zero" to the caller. A grid with no room
// left for its columns keeps their widths and scrolls.
void fitColumnWidths(spread::SpreadModel &grid, int widthTwips);
// The width each figure column needs for every text it holds to show whole,
// header and totals included: a figure cut at an edge reads as another
// figure. With alsoFrom, the texts of the same columns there (a total grid
// that follows grid's widths) count as well. Measured once, as measuring
// reads every cell of the column and is the whole of a fit's cost on a long
// list: a fit gives the figures this room first and, where it could not,
// widens them to it after without measuring again.
class FigureNeeds {
public:
    FigureNeeds(const spread::SpreadModel &grid, std::span<const int> figures,
                const spread::SpreadModel *alsoFrom = nullptr);
    // 0 for a column that is no figure.
    double of(int col) const;
    // Each figure as wide as it needs; widths only grow, and the grid
    // scrolls where they no longer fit its width.
    void widen(spread::SpreadModel &grid) const;

private:
    std::vector<std::pair<int, double>> m_needs;
};
// The figures-first share: available shared out among cols in proportion to
// weights, each figure first given what it needs and the others sharing what
// is left. Empty where the figures leave the others no room.
std::vector<float> figuresFirstWidths(float available, std::span<const int> cols, const std::vector<float> &weights,
                                      const FigureNeeds &needs);
// The same share of widthTwips. False, the widths untouched, where there is
// no width to share or no room for every figure.
bool fitColumnWidthsAroundTexts(spread::SpreadModel &grid, int widthTwips, const FigureNeeds &needs);
// The widths of columns 1..last, and their return. A fit scales what it
// finds, so a screen that fits again and again fits from its layout's widths:
// fits in a narrow window on the way would otherwise distort them for good.
std::vector<double> columnWidths(const spread::SpreadModel &grid);
void restoreColumnWidths(spread::SpreadModel &grid, const std::vector<double> &widths);
// The same for a grid on screen, by its own width.
void sbSSColWidthFit(spread::Spread &grid);
// A grid on screen fitted to its width from the widths its layout gave its
// columns (columnWidths taken then), room made first for its row numbers and
// then for its figures' texts: a screen that fits after its fills and on
// every resize. An empty layout fits the widths as they stand.
void fitFromLayout(spread::Spread &grid, const std::vector<double> &layout, std::span<const int> figures);

// The width col needs for every text it holds to show whole, header and
// totals included; with alsoFrom, for the texts of the same column there too.
double textsWidth(const spread::SpreadModel &grid, int col, const spread::SpreadModel *alsoFrom = nullptr);
// The width the row-header column needs for the widest row number it shows
// (0 when it shows none): a number cut at its edge reads as another row's.
double rowNumbersWidth(const spread::SpreadModel &grid);
// The row-header column as wide as the widest row number it shows, no
// wider: a narrow grid keeps its room for its columns.
void fitRowHeader(spread::SpreadModel &grid);
// The row-header column widened where its widest row number needs it.
void widenRowHeader(spread::SpreadModel &grid);

} // namespace gridkit
