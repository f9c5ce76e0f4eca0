#pragma once
// The lists' control-break engine: result records in, grid rows out. A list
// declares its rules (group keys outermost first, the fields it sums, where
// each level's label and key cells go, its shades and spans, its number
// masks) and the engine streams the rows, each subtotal as soon as the next
// record shows that its run has ended. Nothing here touches a widget; the
// grid fill (ListFill.h), tests and benchmarks read the same rows.
//
// Columns are grid columns (1-based): field k of a record goes to column
// k + 1 unless the rules say otherwise.
#include "app/grid/BadNumber.h"
#include "app/grid/ListRecord.h"
#include "app/grid/NumberText.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace gridkit {

enum class RowKind {
    Data,
    Subtotal,
    Total,
    Closing, // a row after the total (ListRules::closing)
    Blank,   // the one row of an empty list that keeps its closing rows
};

// A band of a row in colour: columns first..last.
struct RowShade {
    int firstCol = 0;
    int lastCol = 0;
    QColor back;
    std::optional<QColor> fore;

    friend bool operator==(const RowShade &, const RowShade &) = default;
};

// Cells of one column made one over rows first..first + count − 1 (list row
// indexes, 0-based, in the order the rows came out).
struct CellSpan {
    int col = 0;
    int64_t firstRow = 0;
    int32_t rowCount = 0;
};

// A summed figure of a row as the number it is, beside its text: a number
// cell takes it as it stands, without reading the text back.
struct ListFigure {
    int col = 0;
    double value = 0;
};

struct ListRow {
    RowKind kind = RowKind::Data;
    int level = -1;             // the closing level of a subtotal row, outermost 0
    std::vector<QString> cells; // cells[c − 1] is column c
    // The summed and closing cells that show a figure, and a group row's
    // cells that repeat one of its last line.
    std::vector<ListFigure> figures;
    // The cells left empty for a figure beyond the largest double: a grid
    // merges each with the same figure beside it as two equal figures.
    std::vector<ListFigure> beyond;
    std::optional<RowShade> shade;
    int centredThrough = 0;     // columns 1..n centred; 0: the columns' own alignment
    // The row's values of the rules' rowKeys, in their order (what a click on
    // the row goes on with); empty where the row carries none.
    std::vector<QString> keys;

    const QString &text(int col) const { return cells[size_t(col - 1)]; }
    const ListFigure *figure(int col) const { return find(figures, col); }
    const ListFigure *beyondFigure(int col) const { return find(beyond, col); }

private:
    static const ListFigure *find(const std::vector<ListFigure> &in, int col)
    {
        for (const ListFigure &f : in)
            if (f.col == col)
                return &f;
        return nullptr;
    }
};

// A field the list sums.
struct SummedField {
    SummedField(int summed, NumberMask display, std::vector<int> runKeys = {})
        : field(summed), mask(std::move(display)), oncePerKey(std::move(runKeys))
    {
    }

    int field = 0;
    NumberMask mask;               // the data cell's and the sums' display form
    int column = 0;                // where its sums stand; 0: the field's own column
    // Added only on the first record of each run of equal values of these
    // fields (an order quantity repeated on every line of its style, summed
    // once per style: list the style and every outer key); empty: on every record.
    std::vector<int> oncePerKey;
    // The data rows show the field as it came, reformatted in the mask; false
    // leaves the cell out of the data rows (a field used only in the sums).
    bool shownInData = true;
    // The data rows show the field's text untouched, not in the mask.
    bool dataAsItCame = false;
};

// A cell of a subtotal row: a field of the group's last record, or a fixed text.
struct KeyCell {
    int column = 0;
    int field = -1;      // −1: text alone
    QString text;        // appended to the field's value
};

struct Level {
    std::vector<int> keyFields;      // a change in any closes this level and every inner one
    std::vector<KeyCell> cells;      // label and key cells
    std::optional<RowShade> shade;
    bool closesAtEnd = true;         // written after the last record too
    bool writesRow = true;           // false: a break that only ends spans
    std::vector<int> sumsWritten;    // summed-field indexes shown; empty: all
    // Columns spanned over the rows of the group when it closes, when more than one.
    std::vector<int> spanColumns;
    // Spanned only when this level's own key is the first that changed: not
    // when an outer level's break closes it, nor at the end of the list.
    std::vector<int> spanColumnsOnOwnBreak;
    int centredThrough = 0;          // the row's columns 1..n centred
    // Fields of the rules' rowKeys this level's row carries as its group's
    // keys, each only where every record of the group holds the same value.
    std::vector<int> rowKeys;
};

// A row after the total that shows one field of the list's first record as a
// number: a figure the result repeats on every record, such as a year's total.
// A blank field counts as 0; one that is no number is reported and counts as 0.
struct ClosingRow {
    std::vector<KeyCell> cells; // label texts
    int field = 0;
    int column = 0;
    NumberMask mask;
    std::optional<RowShade> shade;
};

enum class SumFlow {
    // Every addition goes into every level's sums and the total's at once.
    Everywhere,
    // Additions go into the innermost level; a closing level hands its sums
    // to the next outer one (the outermost to the total). Every level must
    // close at the end, or its last group's sums would never reach the total:
    // the engine refuses rules that let one stay open.
    Cascade,
};

struct ListRules {
    int fieldCount = 0;
    int columnCount = 0;             // 0: one column per field
    std::vector<SummedField> sums;   // added in this order (the first bad text is the one reported)
    std::vector<Level> levels;       // outermost first
    std::optional<Level> total;      // the row after the last group; its keys are not read
    SumFlow flow = SumFlow::Everywhere;
    std::vector<int> rowKeys;        // fields every data row carries as its keys (ListRow::keys)
    // Fields not summed that the data rows show as the result words them but
    // that are figures (a rate the statement formats): one beyond the largest
    // double shows empty and is reported, as a summed one is.
    std::vector<int> figureTexts;
    std::vector<ClosingRow> closing; // after the total, in this order
    // An empty list still shows one blank row, then its total and closing rows at 0.
    bool closesEmpty = false;
};

class ListEngine {
public:
    using RowSink = std::function<void(ListRow &&row)>;
    // A span is made once the rows it covers are out, before the next row.
    using SpanSink = std::function<void(const CellSpan &span)>;

    // Throws std::invalid_argument for rules it cannot keep (see SumFlow::Cascade).
    ListEngine(ListRules rules, RowSink rows, SpanSink spans = {});

    // Fields beyond the rules' count are ignored; missing ones read as "".
    void add(std::vector<QString> &&record);
    // A field handed as a number counts and shows as that number.
    void add(ListRecord &&record);
    // Closes what closes at the end and writes the total row; an empty list gets neither.
    void finish();

    int64_t recordCount() const { return m_records; }
    int64_t rowCount() const { return m_rows; }
    // The first summed text that was no number, for one message per query;
    // such a text is left out of every sum and carries no figure: its cell
    // shows it as it stands, as a text.
    const std::optional<BadNumber> &firstBadNumber() const { return m_firstBadNumber; }
    // The first figure beyond the largest double (a sum that overflowed), for
    // one message per query; it shows empty, while the sums it goes into carry it.
    const std::optional<BadNumber> &firstUnshowable() const { return m_firstUnshowable; }

private:
    int firstBreak(const std::vector<QString> &record) const;
    void close(int level, bool ownBreak);
    void writeSummary(RowKind kind, int level, const Level &rules, const std::vector<double> &sums);
    void takeSums(ListRecord &record, ListRow &row);
    void takeFigureTexts(std::vector<QString> &record, ListRow &row);
    void takeClosing(const std::vector<QString> &record);
    std::optional<double> lastFigure(int field) const;
    void noteKeys(const std::vector<QString> &record);
    std::vector<QString> groupKeys(size_t scope) const;
    void noteBad(const QString &text, int field);
    void noteUnshowable(double value, int column);
    void push(ListRow &&row);
    void span(int col, int32_t rows);

    ListRules m_rules;
    RowSink m_rowSink;
    SpanSink m_spanSink;
    int m_columns;
    int64_t m_records = 0;
    int64_t m_rows = 0;
    std::vector<QString> m_last;       // of the last record, the fields in m_lastFields
    std::vector<size_t> m_lastFields;  // the fields read from the last record
    std::vector<std::vector<double>> m_levelSums; // per level, then the total's
    std::vector<int32_t> m_groupRows;            // rows written since each level's group began
    std::optional<BadNumber> m_firstBadNumber;
    std::optional<BadNumber> m_firstUnshowable;
    std::vector<double> m_closing;               // the closing rows' values
    // By sum: the figure the last record's text shows, NaN where it shows
    // none, ±∞ where no digits can show it.
    std::vector<double> m_lastFigures;
    // Per level, then the total's: the rowKeys indexes its row carries, whether
    // its group has begun, and which of them every record so far agreed on.
    std::vector<std::vector<size_t>> m_keyIndexes;
    std::vector<bool> m_groupBegun;
    std::vector<std::vector<bool>> m_keysAgree;
};

// By field: the fields the rules read only as a number to sum and show in
// its mask. A walk may hand such a field as its number without its text;
// every other field must come as its text.
std::vector<bool> numberOnlyFields(const ListRules &rules);

// The whole list at once, for callers that hold the records already.
struct ListOutput {
    std::vector<ListRow> rows;
    std::vector<CellSpan> spans;
    std::optional<BadNumber> firstBadNumber;
    std::optional<BadNumber> firstUnshowable;
};
ListOutput buildList(const ListRules &rules, std::vector<std::vector<QString>> records);

} // namespace gridkit
