/*
 * Holds the grid's contents: data rows 1..maxRows in m_rows and header rows in m_headers. Each row
 * is a vector of cells that is widened to full width only when a cell is written. Cells carry a
 * style id; styles, fonts and type settings are interned so equal values share one id, and an
 * unwritten cell falls back to its column's style. Merged spans are kept sorted by anchor row,
 * with the tallest height tracked to bound searches. Formulas sit in a map keyed by row then
 * column, and counts of custom-height and hidden data rows are kept in step by each row change.
 */
#include "platform/spread/SpreadStore.h"

#include "platform/spread/CellFormat.h"

#include <QHash>
#include <algorithm>

namespace spread {

namespace {
// Folds a value's qHash into the running seed; the CellStyle and TypeSettings hashes feed their
// fields one after another, so equal values hash equal.
template <class T> void mix(size_t &seed, const T &v)
{
    seed ^= qHash(v) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

// The vector of rows a caller expects for an index that may lie beyond a short row.
const Cell *cellIn(const RowData &row, int col)
{
    // Returns null for a column past the row's stored cells, which is how an unwritten cell looks.
    return size_t(col) < row.cells.size() ? &row.cells[size_t(col)] : nullptr;
}
} // namespace

template <> size_t SpreadStore::Hash<CellStyle>::operator()(const CellStyle &s) const
{
    size_t h = 0;
    mix(h, s.cellType);
    mix(h, s.hAlign);
    mix(h, s.vAlign);
    mix(h, s.lock);
    mix(h, s.backColor);
    mix(h, s.foreColor);
    mix(h, s.font);
    mix(h, s.types);
    for (auto b : s.borderStyle)
        mix(h, b);
    mix(h, s.borderColor);
    return h;
}

template <> size_t SpreadStore::Hash<TypeSettings>::operator()(const TypeSettings &t) const
{
    size_t h = 0;
    mix(h, t.editLen);
    mix(h, t.editCharCase);
    mix(h, t.floatDecimalPlaces);
    mix(h, t.floatMin);
    mix(h, t.floatMax);
    mix(h, t.floatSeparator);
    mix(h, t.integerMin);
    mix(h, t.integerMax);
    mix(h, t.dateFormat);
    mix(h, t.checkText);
    mix(h, t.comboList);
    mix(h, t.comboCurSel);
    mix(h, t.picMask);
    mix(h, t.buttonText);
    mix(h, t.negRed);
    mix(h, t.textWordWrap);
    mix(h, t.numberDecPlaces);
    mix(h, t.numberShowSep);
    return h;
}

// Order matters here. Font and type id 0 and style 0 must exist before the header style is
// interned. Column 0 is set up before setMaxCols so its row-header style and width survive the
// resize. Header rows exist before setMaxCols so it pads them to full width.
SpreadStore::SpreadStore()
{
    m_fonts.push_back(CellFont{});
    m_types.push_back(TypeSettings{});
    m_typeIds.emplace(m_types.front(), 0);
    intern(CellStyle{}); // id 0: a plain edit cell
    CellStyle header;
    header.cellType = CellStatic;
    header.hAlign = HAlignCenter;
    header.vAlign = VAlignCenter;
    m_headerStyle = intern(header);
    m_rowHeaderStyle = m_headerStyle;
    m_cols.resize(1);
    m_cols[0].style = m_rowHeaderStyle;
    m_cols[0].width = 4.0;
    setHeaderRows(1);
    setMaxCols(500);
    setMaxRows(500);
}

void SpreadStore::setMaxRows(int rows)
{
    // Shrinking first takes the dropped rows out of the custom-height and hidden counts, then
    // trims spans and formulas past the new last row; growing appends blank rows with no cells.
    rows = std::clamp(rows, 0, kMaxRowsLimit);
    if (rows < maxRows()) {
        for (auto it = m_rows.begin() + rows; it != m_rows.end(); ++it) {
            m_customHeights -= it->height >= 0;
            m_hiddenRows -= it->hidden;
        }
        m_rows.erase(m_rows.begin() + rows, m_rows.end());
        dropBeyond(rows, maxCols());
    } else {
        m_rows.resize(size_t(rows));
    }
}

void SpreadStore::setMaxCols(int cols)
{
    cols = std::clamp(cols, 0, kMaxColsLimit);
    // One more than cols, for column 0, the row header: 500 columns give 501 entries.
    const size_t keep = size_t(cols) + 1;
    // Data rows longer than the new width are cut, while shorter ones stay short; header rows are
    // then cut or padded to the exact width.
    if (cols < maxCols()) {
        for (auto &row : m_rows)
            if (row.cells.size() > keep)
                row.cells.erase(row.cells.begin() + ptrdiff_t(keep), row.cells.end());
        dropBeyond(maxRows(), cols);
    }
    m_cols.resize(keep);
    for (auto &header : m_headers)
        ensureCells(header, int(m_headerStyle));
}

void SpreadStore::setHeaderRows(int rows)
{
    m_headerCount = std::clamp(rows, 0, kMaxHeaderRows);
    // Row 0 stays addressable even when no header row is shown.
    m_headers.resize(size_t(std::max(1, m_headerCount)));
    for (auto &header : m_headers)
        ensureCells(header, int(m_headerStyle));
    std::erase_if(m_spans, [&](const Span &s) { return s.row < 0 && s.row >= kHeader + std::max(1, m_headerCount); });
}

void SpreadStore::ensureCells(RowData &row, int headerStyle) const
{
    // Fits a header row to the column count: extra cells are cut, and new ones get the row-header
    // style in column 0 and the given header style elsewhere.
    const size_t want = m_cols.size();
    const size_t had = row.cells.size();
    if (had >= want) {
        row.cells.resize(want);
        return;
    }
    row.cells.resize(want);
    for (size_t c = had; c < want; ++c)
        row.cells[c].style = c == 0 ? m_rowHeaderStyle : std::uint32_t(headerStyle);
}

const RowData &SpreadStore::rowData(int row) const
{
    // Header rows map through headerIndex, and data row r lives at m_rows[r-1]; there is no range
    // check here.
    return isHeaderRow(row) ? m_headers[size_t(headerIndex(row))] : m_rows[size_t(row - 1)];
}

RowData &SpreadStore::rowData(int row)
{
    return isHeaderRow(row) ? m_headers[size_t(headerIndex(row))] : m_rows[size_t(row - 1)];
}

RowData &SpreadStore::materialize(int row)
{
    // Widens the row to every column before a write. Cells added this way take their column's
    // style, so styleId answers the same before and after.
    RowData &data = rowData(row);
    if (data.cells.size() < m_cols.size()) {
        const size_t had = data.cells.size();
        data.cells.resize(m_cols.size());
        for (size_t c = had; c < m_cols.size(); ++c)
            data.cells[c].style = m_cols[c].style;
    }
    return data;
}

const CellText *SpreadStore::cellText(int col, int row) const
{
    col = normalCol(col);
    // Out-of-range coordinates and unwritten cells both give null.
    if (!isRow(row) || !isCol(col))
        return nullptr;
    const Cell *cell = cellIn(rowData(row), col);
    return cell ? &cell->text : nullptr;
}

QString SpreadStore::text(int col, int row) const
{
    const CellText *t = cellText(col, row);
    return t ? t->toString() : QString();
}

bool SpreadStore::hasText(int col, int row) const
{
    const CellText *t = cellText(col, row);
    return t && !t->isEmpty();
}

std::uint32_t SpreadStore::styleId(int col, int row) const
{
    // The cell's own style wins if stored, else the column style is used; an unknown column gives
    // style 0.
    col = normalCol(col);
    if (!isCol(col))
        return 0;
    if (!isRow(row))
        return m_cols[size_t(col)].style;
    const Cell *cell = cellIn(rowData(row), col);
    return cell ? cell->style : m_cols[size_t(col)].style;
}

Cell &SpreadStore::cell(int col, int row)
{
    return materialize(row).cells[size_t(normalCol(col))];
}

void SpreadStore::setText(int col, int row, const QString &text)
{
    col = normalCol(col);
    RowData &data = rowData(row);
    // Clearing a cell that was never written would only widen the row, so it returns early.
    if (text.isEmpty() && size_t(col) >= data.cells.size())
        return; // nothing to clear in a cell never written
    materialize(row).cells[size_t(col)].text.assign(text);
}

void SpreadStore::setNumberText(int col, int row, double value, const NumberLook &look)
{
    QChar chars[kNumberChars];
    // Formats into a fixed buffer first; a negative count sends it to the QString overload
    // instead.
    const int n = formatNumber(value, look, chars);
    Cell &cell = materialize(row).cells[size_t(normalCol(col))];
    if (n >= 0)
        cell.text.assign(chars, n);
    else
        cell.text.assign(formatNumber(value, look));
}

void SpreadStore::setBeyondFigure(int col, int row, int sign)
{
    materialize(row).cells[size_t(normalCol(col))].text.setBeyondFigure(sign);
}

void SpreadStore::setStyleId(int col, int row, std::uint32_t style)
{
    col = normalCol(col);
    RowData &data = rowData(row);
    // Setting an unwritten cell to its column's style changes nothing styleId reports, so the row
    // is not widened.
    if (size_t(col) >= data.cells.size() && m_cols[size_t(col)].style == style)
        return;
    materialize(row).cells[size_t(col)].style = style;
}

double SpreadStore::rowHeight(int row) const
{
    if (!isRow(row))
        return m_defaultRowHeight;
    // A negative stored height means unset: header rows then use kDefaultHeaderHeight, and data
    // rows use the default height.
    const float h = rowData(row).height;
    if (h >= 0)
        return h;
    return isHeaderRow(row) ? kDefaultHeaderHeight : m_defaultRowHeight;
}

void SpreadStore::setRowHeight(int row, double height)
{
    RowData &data = rowData(row);
    // (new set) - (old set) is -1, 0 or +1: going from unset to 20 adds one; header rows are not
    // counted.
    if (isDataRow(row))
        m_customHeights += (height >= 0) - (data.height >= 0);
    data.height = float(height);
}

void SpreadStore::setRowHidden(int row, bool hidden)
{
    RowData &data = rowData(row);
    // Only the change is counted, so hiding an already hidden row adds nothing.
    if (isDataRow(row))
        m_hiddenRows += int(hidden) - int(data.hidden);
    data.hidden = hidden;
}

std::uint32_t SpreadStore::intern(const CellStyle &style)
{
    // An equal style already in the map keeps its id; a new one gets the next index, so ids stay
    // stable.
    auto [it, added] = m_styleIds.emplace(style, std::uint32_t(m_styles.size()));
    if (added)
        m_styles.push_back(style);
    return it->second;
}

std::uint16_t SpreadStore::internFont(const CellFont &font)
{
    // Fonts are matched by a linear scan. Once 0xFFFF fonts exist, new ones get id 0, the default
    // CellFont.
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i] == font)
            return std::uint16_t(i);
    if (m_fonts.size() >= 0xFFFF)
        return 0;
    m_fonts.push_back(font);
    return std::uint16_t(m_fonts.size() - 1);
}

std::uint16_t SpreadStore::internTypes(const TypeSettings &types)
{
    // Found through the hash map, with the same cap; id 0 is the default TypeSettings.
    auto it = m_typeIds.find(types);
    if (it != m_typeIds.end())
        return it->second;
    if (m_types.size() >= 0xFFFF)
        return 0;
    m_types.push_back(types);
    const auto id = std::uint16_t(m_types.size() - 1);
    m_typeIds.emplace(types, id);
    return id;
}

QString SpreadStore::formula(int col, int row) const
{
    // Keys are (row, column) pairs, the reverse of the argument order.
    auto it = m_formulas.find({row, normalCol(col)});
    return it == m_formulas.end() ? QString() : it->second;
}

void SpreadStore::setFormula(int col, int row, const QString &formula)
{
    if (formula.isEmpty())
        m_formulas.erase({row, normalCol(col)});
    else
        m_formulas[{row, normalCol(col)}] = formula;
}

void SpreadStore::addSpan(const Span &span)
{
    // A span anchored on the same cell is replaced. The new one goes after others on its row,
    // keeping the list sorted by anchor row. m_tallestSpan only grows, so it is an upper bound.
    removeSpanAt(span.col, span.row);
    auto at = std::upper_bound(m_spans.begin(), m_spans.end(), span.row,
                               [](int row, const Span &s) { return row < s.row; });
    m_spans.insert(at, span);
    m_tallestSpan = std::max(m_tallestSpan, span.numRows);
}

SpreadStore::SpanRange SpreadStore::spansNear(int first, int last) const
{
    // Spans are sorted by anchor row; only those anchored within the tallest
    // span's reach above the rows can meet them.
    auto end = std::upper_bound(m_spans.begin(), m_spans.end(), last, [](int r, const Span &s) { return r < s.row; });
    // With a tallest span of 5 rows and first = 10, anchors from row 6 up to last are returned.
    auto begin = std::lower_bound(m_spans.begin(), end, first - m_tallestSpan + 1,
                                  [](const Span &s, int r) { return s.row < r; });
    return {begin, end};
}

const Span *SpreadStore::spanAt(int col, int row) const
{
    col = normalCol(col);
    const auto [begin, end] = spansNear(row, row);
    for (auto it = begin; it != end; ++it)
        if (it->contains(col, row))
            return &*it;
    return nullptr;
}

std::vector<Span> SpreadStore::spansMeeting(int first, int last) const
{
    std::vector<Span> meeting;
    const auto [begin, end] = spansNear(first, last);
    for (auto it = begin; it != end; ++it)
        if (it->row + it->numRows > first)
            meeting.push_back(*it);
    return meeting;
}

void SpreadStore::removeSpanAt(int col, int row)
{
    col = normalCol(col);
    // Spans are sorted by anchor row, so only those anchored on the row are
    // looked at: a fill that spans cells row after row stays linear.
    const auto first = std::lower_bound(m_spans.begin(), m_spans.end(), row,
                                        [](const Span &s, int r) { return s.row < r; });
    const auto last = std::upper_bound(first, m_spans.end(), row, [](int r, const Span &s) { return r < s.row; });
    // Only the span anchored at exactly (col, row) is removed; a span merely covering the cell
    // stays.
    m_spans.erase(std::remove_if(first, last, [&](const Span &s) { return s.col == col; }), last);
}

void SpreadStore::shiftRows(int fromRow, int delta)
{
    for (auto &s : m_spans)
        if (s.row >= fromRow)
            s.row += delta;
    // Shifted formulas are collected apart and merged back, so a new key never lands on an entry
    // the loop has yet to visit.
    std::map<std::pair<int, int>, QString> moved;
    for (auto it = m_formulas.begin(); it != m_formulas.end();) {
        if (it->first.first >= fromRow) {
            moved[{it->first.first + delta, it->first.second}] = std::move(it->second);
            it = m_formulas.erase(it);
        } else {
            ++it;
        }
    }
    m_formulas.merge(moved);
}

void SpreadStore::dropBeyond(int maxRow, int maxCol)
{
    // Spans anchored past the limits are removed and the rest clipped to fit; header-anchored
    // spans keep their row count.
    std::erase_if(m_spans, [&](const Span &s) { return s.row > maxRow || s.col > maxCol; });
    for (auto &s : m_spans) {
        if (s.row >= 1)
            s.numRows = std::min(s.numRows, maxRow - s.row + 1);
        s.numCols = std::min(s.numCols, maxCol - s.col + 1);
    }
    std::erase_if(m_formulas, [&](const auto &f) { return f.first.first > maxRow || f.first.second > maxCol; });
}

void SpreadStore::insertRows(int row, int count)
{
    if (count <= 0 || !isDataRow(row))
        return;
    // The row count stays fixed. count is clamped to the rows from row to the end, and that many
    // rows are dropped from the bottom, leaving the counters right, before blank rows go in. With
    // 500 rows, inserting 5 at row 499 inserts 2.
    count = std::min(count, maxRows() - row + 1);
    for (auto it = m_rows.end() - count; it != m_rows.end(); ++it) {
        m_customHeights -= it->height >= 0;
        m_hiddenRows -= it->hidden;
    }
    m_rows.erase(m_rows.end() - count, m_rows.end());
    m_rows.insert(m_rows.begin() + (row - 1), size_t(count), RowData{});
    // A span that covers the insertion point grows over the new rows.
    for (auto &s : m_spans) {
        // A span starting above row and reaching it grows by count; spans anchored at or below row
        // are moved by shiftRows.
        if (s.row >= 1 && s.row < row && s.row + s.numRows > row) {
            s.numRows += count;
            m_tallestSpan = std::max(m_tallestSpan, s.numRows);
        }
    }
    shiftRows(row, count);
    // Clips spans stretched past the last row and drops formulas shifted off the end.
    dropBeyond(maxRows(), maxCols());
}

void SpreadStore::deleteRows(int row, int count)
{
    if (count <= 0 || !isDataRow(row))
        return;
    count = std::min(count, maxRows() - row + 1);
    const auto first = m_rows.begin() + (row - 1);
    for (auto it = first; it != first + count; ++it) {
        m_customHeights -= it->height >= 0;
        m_hiddenRows -= it->hidden;
    }
    m_rows.erase(first, first + count);
    // Blank rows are appended so the total stays the same.
    m_rows.resize(m_rows.size() + size_t(count));
    const int last = row + count - 1;
    std::erase_if(m_spans, [&](const Span &s) { return s.row >= row && s.row <= last; });
    for (auto &s : m_spans)
        if (s.row >= 1 && s.row < row && s.row + s.numRows > row)
            s.numRows -= std::min(s.row + s.numRows, last + 1) - row;
    std::erase_if(m_formulas, [&](const auto &f) { return f.first.first >= row && f.first.first <= last; });
    shiftRows(last + 1, -count);
}

void SpreadStore::clear(int col1, int row1, int col2, int row2, bool styles)
{
    col1 = normalCol(col1);
    col2 = normalCol(col2);
    // A whole-row clear runs from column 0 through maxCols.
    const bool wholeRow = col1 == 0 && col2 >= maxCols();
    for (int r = row1; r <= row2; ++r) {
        if (!isRow(r))
            continue;
        RowData &data = rowData(r);
        // Clearing text and styles of a whole data row drops its cell vector, so every cell falls
        // back to its column style.
        if (wholeRow && styles && isDataRow(r)) {
            data.cells.clear();
            data.cells.shrink_to_fit();
            continue;
        }
        // Only stored cells are visited; columns past the row's width have no text to clear.
        const int last = std::min(col2, int(data.cells.size()) - 1);
        for (int c = col1; c <= last; ++c) {
            Cell &cell = data.cells[size_t(c)];
            cell.text.clear();
            if (styles)
                cell.style = isHeaderRow(r) ? (c == 0 ? m_rowHeaderStyle : m_headerStyle) : m_cols[size_t(c)].style;
            m_formulas.erase({r, c});
        }
    }
}

int SpreadStore::lastDataRow() const
{
    // Scans from the bottom and ignores column 0; 0 means no data row holds text.
    for (int r = maxRows(); r >= 1; --r) {
        const auto &cells = m_rows[size_t(r - 1)].cells;
        for (size_t c = 1; c < cells.size(); ++c)
            if (!cells[c].text.isEmpty())
                return r;
    }
    return 0;
}

int SpreadStore::lastDataCol() const
{
    int last = 0;
    // Each row is searched only down to the best column found so far, so later rows check fewer
    // cells; 0 means no text outside column 0.
    for (const auto &row : m_rows)
        for (int c = int(row.cells.size()) - 1; c > last; --c)
            if (!row.cells[size_t(c)].text.isEmpty()) {
                last = c;
                break;
            }
    return last;
}

} // namespace spread
