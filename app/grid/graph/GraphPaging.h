#pragma once
// The graph window's arithmetic, without a window: page sizes, the paging
// scroll bar's range and moves, the paging labels, the cross-hair's texts and
// list scrolling, and the tables of the options bar.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace gridkit {

// Series kinds as the chart takes them.
inline constexpr int kKindLine = 0;
inline constexpr int kKindBar = 1;
inline constexpr int kKindPie = 5;

inline constexpr int kDefaultPerPage = 15;
inline constexpr int kMostPerPage = 1000;
inline constexpr int kPieTurnStep = 45;
inline constexpr int kPieTurnMaximum = 359;

// n points a page, kept between 1 and the points (1,000 at most); 0 without points.
int pageSizeFor(int n, int points);

struct ScrollRange {
    int maximum = 0;
    std::optional<int> largeChange; // unchanged when empty
    bool sizeButtons = true;        // fewer, more, show all
};
ScrollRange scrollRangeFor(int kind, int points, int perPage);

struct PagingState {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int perPage = 0;
    int points = 0;
    bool pie = false;
};

struct PagingMove {
    int value = 0;
    int perPage = 0;
    bool acted = false;   // the move was not refused
    bool repeats = false; // a held button goes on
    bool rebuild = false; // the page size changed
};
// One move of the paging buttons 0 to 7: first, page left, one left, one
// right, page right, last, one fewer a page, one more a page.
PagingMove pagingMove(int index, const PagingState &state);

// The paging labels: position, last position, points a page (empty for a pie).
QStringList pageLabels(int value, int maximum, int perPage, bool pie);

// ---- the cross-hair -------------------------------------------------------------

// The X text (point number) and Y text of a chart position.
QString crossXText(double xValue);
QString crossYText(double yValue);

struct CrossLabels {
    int point = 0; // 1-based
    QString xLine;
    QString yLine;
};
// How wide the value box draws a text, in pixels, and the most a line may take.
struct CrossRoom {
    std::function<double(const QString &)> width; // none: every line as wide as it comes
    double most = 0;
};
// The two lines of the value box for the point the X text names (clamped to
// the points); nothing without points. Where the Y line's figures are too wide
// for the room, the narrower stays whole in half of it and the other figure
// has what is left, each one whole or filled with "#" as a grid's cell.
std::optional<CrossLabels> crossLabels(const QString &xText, const QString &yText, const std::vector<QString> &labels,
                                       const std::vector<double> &values, const CrossRoom &room = {});
// The number in a text such as "1,234" (0 when there is none).
int crossNumber(const QString &text);

// The list's top row that brings row into view (unchanged when it shows).
int topRowShowing(int row, int topRow, int visibleRows);
// The list's top row after a click on the chart at point number: that row on
// top, or the last full page.
int topRowForClick(int number, int rowCount, int visibleRows);

// ---- the options bar --------------------------------------------------------------

struct MarkTextEntry {
    const char *entry;
    int style;
};
inline constexpr MarkTextEntry kMarkTexts[] = {
    {"Y값", 0}, {"Y비율", 1}, {"Y비율 Y합계", 6}, {"X값", 2}, {"X값 Y값", 4}, {"X값 Y비율", 3}, {"X값 Y비율 Y합계", 7},
};

struct DecimalsEntry {
    const char *entry;
    const char *valueFormat;
    const char *percentFormat;
};
inline constexpr DecimalsEntry kDecimals[] = {
    {"0", "###,###,###,##0", "0%"},
    {"0.0", "###,###,###,##0.0", "0.0%"},
    {"0.00", "###,###,###,##0.00", "0.00%"},
    {"0.000", "###,###,###,##0.000", "0.000%"},
    {"0.0000", "###,###,###,##0.0000", "0.0000%"},
};

// What the presets set for a chart kind; no mark text for the line (unchanged).
struct GraphPreset {
    bool view3D;
    bool marks;
    std::optional<int> markText;
    bool cross;
};
GraphPreset presetFor(int kind);

} // namespace gridkit
