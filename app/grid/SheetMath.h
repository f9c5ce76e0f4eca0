#pragma once
// The arithmetic of a sheet, apart from any grid or window: header spans, the
// heights that show whole rows, the rows one view holds, the widths that fill
// the sheet, and the mapping between the move bar's value and the top row.
// Single-precision constants stay single, widened where the formulas mix them
// with doubles, and "nearest" sends a half to the even neighbour, so the
// numbers come out as they always did.
#include <QString>
#include <vector>

namespace gridkit {

// The grid's row-height unit of one standard row.
inline constexpr float kRowUnit = 10.22f;
// Height of a single header row, and of the total grid's rows (one row, several rows).
inline constexpr float kSingleHeaderHeight = 21.077f;
inline constexpr float kOneTotalRowHeight = 13.63f;
inline constexpr float kTotalRowHeight = 11.59f;
// The move bar's value range.
inline constexpr int kBarMax = 10000;

// ---- header spans ---------------------------------------------------------

// One joined block of header cells: header row (0-based) and column of its
// top-left cell, and its size.
struct HeaderSpan {
    int col = 0;
    int headerRow = 0;
    int cols = 1;
    int rows = 1;
    bool operator==(const HeaderSpan &) const = default;
};

// texts[k][c]: header row k, column c = 0..colCount. Equal neighbours in a row
// (all rows but the last, columns 1..colCount) join sideways; equal cells down a
// column join when neither neighbouring column holds that text in any header
// row (a missing neighbour counts as the empty text). Nothing with one row.
std::vector<HeaderSpan> headerSpans(const std::vector<std::vector<QString>> &texts);

// ---- heights -------------------------------------------------------------

// Height in twips that shows whole rows in a container of containerHeight, of
// which belowHeight is taken under the grid, for a grid whose top is gridTop.
int fitHeightTwips(int containerHeight, int belowHeight, int gridTop);
// Data rows a grid of heightTwips shows under its header rows (a single header
// row is as high as two).
int viewRows(int heightTwips, int headerRows);

// ---- widths --------------------------------------------------------------

// Width units left for the data columns of a grid widthTwips wide with shown
// data columns and a row-header column col0Width wide.
float availableWidth(int widthTwips, int shownColumns, double col0Width);
// Shares available out in proportion to weights, no width below its floor:
// a column whose share falls short of its floor takes the floor and the
// others share what is left. Empty when the floors leave the others no room.
std::vector<float> proportionalWidths(float available, const std::vector<float> &weights,
                                      const std::vector<float> &floors);

// ---- the move bar ----------------------------------------------------------

// R rows, V of them in one view. The last top row L = R − V + 1, never below 1.
int lastTopRow(int rows, int visible);
// t limited to 1..L.
int clampTopRow(int topRow, int rows, int visible);
// The bar value (1..10000) of a top row, and the top row of a bar value.
int barValueOf(int topRow, int rows, int visible);
int topRowOfBar(int barValue, int rows, int visible);
// The bar's page size; 10000 when the rows beyond one view are at most one view.
int barPageSize(int rows, int visible);
// Target top row of a move tag (blanks around it ignored; unknown tags give 0),
// before it is limited to 1..L.
int moveTarget(const QString &tag, int topRow, int rows, int visible);
// Whether a held button of this tag keeps moving.
bool isRepeatTag(const QString &tag);
// A value typed into the go-to box, kept within 1..L.
int clampGoTo(double value, int rows, int visible);

} // namespace gridkit
