// Operations on blocks of cells: rows in and out, copies, clip text, search,
// sort and the Action verbs.
#include "platform/spread/SpreadModel.h"

#include "platform/spread/CellFormat.h"
#include "platform/vb/Error.h"

#include <QStringList>
#include <algorithm>
#include <numeric>
#include <optional>

namespace spread {

namespace {
// Raises the invalid-property-value error; it never returns, so every check that calls it ends the
// operation there.
[[noreturn]] void invalidValue()
{
    vb::raise(vb::errInvalidPropertyValue);
}

// Value match wins over partial match when both flags are set; with neither, the cell must start
// with the text. Case is ignored unless the case-sensitive flag is set, so "Ab" finds "abc" by
// default.
bool textMatches(const QString &cell, const QString &text, int flags)
{
    const auto cs = flags & SearchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (flags & SearchValueMatch)
        return cell.compare(text, cs) == 0;
    if (flags & SearchPartialMatch)
        return cell.contains(text, cs);
    return cell.startsWith(text, cs);
}

// Clip text: cells separated by TAB, rows by CR LF; a trailing line break ends
// the last row rather than opening an empty one.
std::vector<QStringList> splitClip(const QString &tsv)
{
    // CR LF and lone CR both become LF before splitting; for example "a\tb\r\nc\r\n" gives the
    // rows [a, b] and [c].
    QString text = tsv;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    std::vector<QStringList> rows;
    // The test is on the text as given, so a lone "\r\n" still yields one row holding one empty
    // cell, while only a wholly empty text yields no rows.
    if (tsv.isEmpty())
        return rows;
    for (const QString &line : text.split(u'\n'))
        rows.push_back(line.split(u'\t'));
    return rows;
}
} // namespace

// ---- rows in and out ----------------------------------------------------------

void SpreadModel::insertRows(int row, int count)
{
    // The row must be a data row and the count not negative; a count of zero changes nothing and
    // sends no notice.
    if (count < 0 || !m_store.isDataRow(row))
        invalidValue();
    if (count == 0)
        return;
    m_store.insertRows(row, count);
    // Selected row numbers at or after the insertion point move down with their rows, and any that
    // end past the store's row count afterwards are dropped.
    for (int &r : m_selectedRows)
        if (r >= row)
            r += count;
    std::erase_if(m_selectedRows, [&](int r) { return r > m_store.maxRows(); });
    notify(SpreadObserver::Change::Structure);
}

void SpreadModel::deleteRows(int row, int count)
{
    if (count < 0 || !m_store.isDataRow(row))
        invalidValue();
    if (count == 0)
        return;
    m_store.deleteRows(row, count);
    // Selected rows inside the deleted span go first, then later ones shift up; the other order
    // would let shifted rows land in the span and be dropped. With row 3 and count 2, selected
    // rows 3 and 4 go and 6 becomes 4.
    std::erase_if(m_selectedRows, [&](int r) { return r >= row && r < row + count; });
    for (int &r : m_selectedRows)
        if (r >= row + count)
            r -= count;
    notify(SpreadObserver::Change::Structure);
}

// ---- copies -------------------------------------------------------------------

namespace {
// One source cell as read: its text and its style id, so the destination takes the source's look
// as well as its text.
struct CellCopy {
    QString text;
    std::uint32_t style;
};
} // namespace

void SpreadModel::copyRange(int col, int row, int col2, int row2, int destCol, int destRow)
{
    const Target from = blockTarget(col, row, col2, row2);
    // Read first: source and destination may overlap.
    std::vector<std::vector<CellCopy>> cells;
    from.forEachRow([&](int r) {
        std::vector<CellCopy> line;
        for (int c = from.c1; c <= from.c2; ++c)
            line.push_back({m_store.text(c, r), m_store.styleId(c, r)});
        cells.push_back(std::move(line));
    });
    const int destCol0 = SpreadStore::normalCol(destCol);
    // The destination keeps the source's width and the number of rows read: source columns 2..4,
    // rows 5..6 copied to (10, 1) fill columns 10..12, rows 1..2.
    const Target to = blockTarget(destCol0, destRow, destCol0 + from.c2 - from.c1, destRow + int(cells.size()) - 1);
    size_t i = 0;
    // Writing stops at whichever runs out first, the rows read or the destination block, and
    // within a row at the shorter of the two widths.
    to.forEachRow([&](int r) {
        if (i >= cells.size())
            return;
        const auto &line = cells[i++];
        for (int c = to.c1; c <= to.c2 && size_t(c - to.c1) < line.size(); ++c) {
            const CellCopy &copy = line[size_t(c - to.c1)];
            m_store.setStyleId(c, r, copy.style);
            m_store.setText(c, r, copy.text);
        }
    });
    notify(SpreadObserver::Change::Cells);
}

void SpreadModel::moveRange(int col, int row, int col2, int row2, int destCol, int destRow)
{
    const Target from = blockTarget(col, row, col2, row2);
    // The source cells are listed before the copy, because after it the source block may already
    // hold destination text.
    std::vector<std::pair<int, int>> sources;
    from.forEachRow([&](int r) {
        for (int c = from.c1; c <= from.c2; ++c)
            sources.emplace_back(c, r);
    });
    copyRange(col, row, col2, row2, destCol, destRow);
    const Target to = blockTarget(destCol, destRow, destCol + from.c2 - from.c1, destRow + (from.r2 - from.r1));
    for (auto [c, r] : sources) {
        // Source cells inside the destination already hold moved text and must not be cleared;
        // every other source cell is cleared along with its formatting.
        const bool overwritten = c >= to.c1 && c <= to.c2 && r >= to.r1 && r <= to.r2;
        if (!overwritten)
            m_store.clear(c, r, c, r, true);
    }
    notify(SpreadObserver::Change::Cells);
}

void SpreadModel::swapRange(int col, int row, int col2, int row2, int destCol, int destRow)
{
    const Target a = blockTarget(col, row, col2, row2);
    const int width = a.c2 - a.c1;
    if (a.wholeColumns) {
        // Whole columns change places with their headers and column settings.
        const int d1 = SpreadStore::normalCol(destCol);
        if (!m_store.isCol(d1) || !m_store.isCol(d1 + width))
            invalidValue();
        for (int k = 0; k <= width; ++k) {
            const int c = a.c1 + k, d = d1 + k;
            if (c == d)
                continue;
            std::swap(m_store.column(c), m_store.column(d));
            // At least one header row is swapped even when the store reports no header rows.
            for (int h = 0; h < std::max(1, m_store.headerRows()); ++h)
                std::swap(m_store.cell(c, kHeader + h), m_store.cell(d, kHeader + h));
            for (int r = 1; r <= m_store.maxRows(); ++r) {
                RowData &data = m_store.rowData(r);
                if (data.cells.empty())
                    continue; // both cells show their (swapped) columns
                std::swap(m_store.cell(c, r), m_store.cell(d, r));
            }
        }
    } else {
        const int height = a.r2 - a.r1;
        const int d1 = SpreadStore::normalCol(destCol);
        // Only the destination's last column and its first and last rows are checked here; the
        // swap then exchanges cell by cell, row by row.
        if (!m_store.isCol(d1 + width) || !m_store.isDataRow(destRow) || !m_store.isDataRow(destRow + height))
            invalidValue();
        for (int dr = 0; dr <= height; ++dr)
            for (int k = 0; k <= width; ++k)
                std::swap(m_store.cell(a.c1 + k, a.r1 + dr), m_store.cell(d1 + k, destRow + dr));
    }
    // A full reset is sent because columns, their settings and header cells may have changed
    // places, not just cell texts.
    notify(SpreadObserver::Change::Reset);
}

void SpreadModel::clearRange(int col, int row, int col2, int row2, bool dataOnly)
{
    // Header rows in the block are cleared first, then the data rows if the block has any; with
    // dataOnly false the cells lose their formatting too.
    const Target t = blockTarget(col, row, col2, row2);
    for (int h = t.h1; h <= t.h2; ++h)
        m_store.clear(t.c1, kHeader + h, t.c2, kHeader + h, !dataOnly);
    if (t.r1 <= t.r2)
        m_store.clear(t.c1, t.r1, t.c2, t.r2, !dataOnly);
    notify(SpreadObserver::Change::Cells, t.c1, t.r1, t.c2, t.r2);
}

// ---- clip text ----------------------------------------------------------------

QString SpreadModel::blockText(int col, int row, int col2, int row2) const
{
    // The inverse of the clip format read above: rows joined by CR LF with no break after the
    // last, cells by TAB, so a 2-by-2 block reads "a\tb\r\nc\td".
    const Target t = blockTarget(col, row, col2, row2);
    QString out;
    bool first = true;
    t.forEachRow([&](int r) {
        if (!first)
            out.append(QStringLiteral("\r\n"));
        first = false;
        for (int c = t.c1; c <= t.c2; ++c) {
            if (c > t.c1)
                out.append(u'\t');
            out.append(m_store.text(c, r));
        }
    });
    return out;
}

QString SpreadModel::clip() const
{
    // Without block mode, Clip is the text of the single cell at (Col, Row).
    return m_blockMode ? blockText(m_col, m_row, m_col2, m_row2) : blockText(m_col, m_row, m_col, m_row);
}

void SpreadModel::setClip(const QString &tsv)
{
    // A Clip write stays inside the block or the single cell and ignores cell locks.
    if (m_blockMode)
        pasteText(tsv, m_col, m_row, m_col2, m_row2, false);
    else
        pasteText(tsv, m_col, m_row, m_col, m_row, false);
}

void SpreadModel::pasteText(const QString &tsv, int col, int row, int col2, int row2, bool userEdit)
{
    // Nothing is written, and no notice sent, for an empty text.
    const auto lines = splitClip(tsv);
    if (lines.empty())
        return;
    // The widest line sets how many columns a user's paste reaches.
    size_t widest = 0;
    for (const auto &line : lines)
        widest = std::max(widest, size_t(line.size()));
    // A user's paste reaches as far as the text does; a Clip write stays in its block.
    const Target t = userEdit ? blockTarget(col, row, SpreadStore::normalCol(col) + int(widest) - 1,
                                            row + int(lines.size()) - 1)
                              : blockTarget(col, row, col2, row2);
    size_t i = 0;
    // Extra lines and extra cells beyond the block are dropped; a short text fills only the
    // block's top-left part and leaves the rest as it was.
    t.forEachRow([&](int r) {
        if (i >= lines.size())
            return;
        const QStringList &line = lines[i++];
        for (int c = t.c1; c <= t.c2 && c - t.c1 < line.size(); ++c) {
            const CellStyle &style = m_store.style(c, r);
            // Only a user's paste honours locked cells, and only while protection is on.
            if (userEdit && m_settings.protect && style.lock)
                continue;
            QString stored;
            // A text a number cell cannot take leaves that cell as it was.
            if (tryStoredText(style, line.at(c - t.c1), false, stored))
                m_store.setText(c, r, stored);
        }
    });
    notify(SpreadObserver::Change::Cells, t.c1, t.r1, t.c2, t.r2);
}

// ---- search -------------------------------------------------------------------

int SpreadModel::searchCol(int col, int rowAfter, int rowEnd, const QString &text, int flags) const
{
    // Returns the first row after rowAfter, up to rowEnd or the last row when rowEnd is negative,
    // whose text matches; the search starts no earlier than row 1, and -1 means no match or no
    // such column.
    col = SpreadStore::normalCol(col);
    if (!m_store.isCol(col))
        return -1;
    const int last = rowEnd < 0 ? m_store.maxRows() : std::min(rowEnd, m_store.maxRows());
    for (int r = std::max(rowAfter + 1, 1); r <= last; ++r) {
        const CellText *cell = m_store.cellText(col, r);
        // A cell without stored text compares as an empty string, so a prefix search for ""
        // matches the first row searched.
        if (textMatches(cell ? cell->toString() : QString(), text, flags))
            return r;
    }
    return -1;
}

int SpreadModel::searchRow(int row, int colAfter, int colEnd, const QString &text, int flags) const
{
    if (!m_store.isRow(row))
        return -1;
    // Columns are searched from colAfter + 1 but not before column 0, up to colEnd or the last
    // column when colEnd is negative.
    const int last = colEnd < 0 ? m_store.maxCols() : std::min(colEnd, m_store.maxCols());
    for (int c = std::max(colAfter + 1, 0); c <= last; ++c)
        if (textMatches(m_store.text(c, row), text, flags))
            return c;
    return -1;
}

// ---- sort ---------------------------------------------------------------------

int SpreadModel::sortKey(int index) const
{
    // Keys are numbered from 1; an index never set reads as 0, meaning no key.
    return index >= 1 && size_t(index) <= m_sortKeys.size() ? m_sortKeys[size_t(index - 1)] : 0;
}

void SpreadModel::setSortKey(int index, int colOrRow)
{
    // Indexes run 1 to 100; setting a high index pads the keys before it with 0.
    if (index < 1 || index > 100)
        invalidValue();
    if (m_sortKeys.size() < size_t(index))
        m_sortKeys.resize(size_t(index), 0);
    m_sortKeys[size_t(index - 1)] = colOrRow;
}

int SpreadModel::sortKeyOrder(int index) const
{
    return index >= 1 && size_t(index) <= m_sortKeyOrders.size() ? m_sortKeyOrders[size_t(index - 1)]
                                                                   : SortOrderNone;
}

void SpreadModel::setSortKeyOrder(int index, int order)
{
    // Orders outside none to descending are refused; unset orders read as none.
    if (index < 1 || index > 100 || order < SortOrderNone || order > SortOrderDescending)
        invalidValue();
    if (m_sortKeyOrders.size() < size_t(index))
        m_sortKeyOrders.resize(size_t(index), SortOrderNone);
    m_sortKeyOrders[size_t(index - 1)] = order;
}

void SpreadModel::sortBlock()
{
    // Orders missing for the later keys count as ascending. With no first key, a row sort keys on
    // column Col and a column sort on row Row, at least 1 in each case.
    std::vector<int> keys = m_sortKeys, orders = m_sortKeyOrders;
    orders.resize(keys.size(), SortOrderAscending);
    if (keys.empty() || keys.front() == 0) {
        // Without a key the block sorts by its first line, ascending.
        keys = {m_sortBy == SortByRow ? std::max(1, m_col) : std::max(1, m_row)};
        orders = {SortOrderAscending};
    }
    sort(m_col, m_row, m_col2, m_row2, m_sortBy, keys, orders);
}

void SpreadModel::sort(int col, int row, int col2, int row2, int by, const std::vector<int> &keys,
                       const std::vector<int> &orders)
{
    Target t = blockTarget(col, row, col2, row2);
    // Column 0 never takes part in a sort.
    t.c1 = std::max(t.c1, 1);
    const bool byRow = by == SortByRow;
    const int first = byRow ? t.r1 : t.c1, last = byRow ? t.r2 : t.c2;
    // A block of fewer than two lines has nothing to reorder.
    if (last <= first)
        return;
    const int count = last - first + 1;

    struct Key {
        QString text;
        std::optional<double> number;
    };
    std::vector<std::vector<Key>> table(static_cast<size_t>(count));
    std::vector<int> activeOrders;
    std::vector<int> activeKeys;
    // A key of 0 or with order none is skipped; keys beyond the given orders sort ascending.
    for (size_t k = 0; k < keys.size(); ++k) {
        const int order = k < orders.size() ? orders[k] : SortOrderAscending;
        if (order == SortOrderNone || keys[k] == 0)
            continue;
        activeKeys.push_back(keys[k]);
        activeOrders.push_back(order);
    }
    // Each line's key cells are read once: the text, and a parsed number when the cell has a
    // number look and its text parses.
    for (int i = 0; i < count; ++i) {
        for (int key : activeKeys) {
            const int c = byRow ? key : first + i, r = byRow ? first + i : key;
            Key entry{m_store.text(c, r), std::nullopt};
            const CellStyle &style = m_store.style(c, r);
            if (auto look = numberLook(style, m_store.typesAt(style.types), m_settings))
                entry.number = parseNumber(entry.text, *look);
            table[size_t(i)].push_back(std::move(entry));
        }
    }
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // The sort works on line indexes and is stable, so lines equal on every key keep their places.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < activeKeys.size(); ++k) {
            const Key &x = table[size_t(a)][k], &y = table[size_t(b)][k];
            // Empty cells go last whatever the order.
            if (x.text.isEmpty() != y.text.isEmpty())
                return y.text.isEmpty();
            int cmp;
            // Two parsed numbers compare as numbers, anything else as text ignoring case: "9"
            // comes before "10" in number cells but after it in text cells.
            if (x.number && y.number)
                cmp = *x.number < *y.number ? -1 : (*x.number > *y.number ? 1 : 0);
            else
                cmp = x.text.compare(y.text, Qt::CaseInsensitive);
            if (cmp != 0)
                return activeOrders[k] == SortOrderDescending ? cmp > 0 : cmp < 0;
        }
        return false;
    });

    // Move the cells of every line into their new places across the block.
    const int across1 = byRow ? t.c1 : t.r1, across2 = byRow ? t.c2 : t.r2;
    // For each line across the block, all cells are moved out and then placed by the sorted
    // indexes; with the order [2, 0, 1] the first place gets the old third line. Whole cells move,
    // style included.
    for (int a = across1; a <= across2; ++a) {
        std::vector<Cell> line;
        line.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            line.push_back(std::move(byRow ? m_store.cell(a, first + i) : m_store.cell(first + i, a)));
        for (int i = 0; i < count; ++i) {
            Cell &dest = byRow ? m_store.cell(a, first + i) : m_store.cell(first + i, a);
            dest = std::move(line[size_t(order[size_t(i)])]);
        }
    }
    notify(SpreadObserver::Change::Cells);
}

// ---- Action -------------------------------------------------------------------

void SpreadModel::setAction(int action)
{
    // The last row is the block's end or the active row; -1 stands for up to the last row.
    const int lastRow = m_blockMode ? m_row2 : m_row;
    switch (action) {
    case ActionActiveCell:
    case ActionGotoCell:
        activateCurrentCell();
        break;
    case ActionSelectBlock:
        // A block end of -1 selects through the last column or row.
        setSelectedBlock(m_col, m_row, m_col2 == -1 ? m_store.maxCols() : m_col2,
                         m_row2 == -1 ? m_store.maxRows() : m_row2);
        notify(SpreadObserver::Change::Selection);
        break;
    case ActionClear:
    case ActionClearText: {
        const Target t = target(false);
        for (int h = t.h1; h <= t.h2; ++h)
            m_store.clear(t.c1, kHeader + h, t.c2, kHeader + h, action == ActionClear);
        if (t.r1 <= t.r2)
            m_store.clear(t.c1, t.r1, t.c2, t.r2, action == ActionClear);
        notify(SpreadObserver::Change::Cells);
        break;
    }
    case ActionDeleteRow:
        // Rows from Row to the last row, at least one; with Row 3 and a last row of 5, three rows
        // go.
        deleteRows(m_row, std::max(1, (lastRow == -1 ? m_store.maxRows() : lastRow) - m_row + 1));
        break;
    case ActionInsertRow:
        insertRows(m_row, std::max(1, (lastRow == -1 ? m_store.maxRows() : lastRow) - m_row + 1));
        break;
    case ActionDeselectBlock:
        clearSelectedBlock();
        notify(SpreadObserver::Change::Selection);
        break;
    case ActionCopyRange:
        copyRange(m_col, m_row, m_col2, m_row2, m_destCol, m_destRow);
        break;
    case ActionMoveRange:
        moveRange(m_col, m_row, m_col2, m_row2, m_destCol, m_destRow);
        break;
    case ActionSwapRange:
        swapRange(m_col, m_row, m_col2, m_row2, m_destCol, m_destRow);
        break;
    case ActionClipboardCopy:
    case ActionClipboardCut: {
        // Without an active selection, the active cell alone is copied.
        const Selection s = m_selection.active ? m_selection
                                               : Selection{true, m_activeCol, m_activeRow, m_activeCol, m_activeRow};
        setClipboardText(blockText(s.col, s.row, s.col2, s.row2));
        if (action == ActionClipboardCut) {
            const Target t = blockTarget(s.col, s.row, s.col2, s.row2);
            t.forEachRow([&](int r) {
                for (int c = t.c1; c <= t.c2; ++c)
                    if (!(m_settings.protect && m_store.style(c, r).lock))
                        m_store.setText(c, r, QString());
            });
            notify(SpreadObserver::Change::Cells);
        }
        break;
    }
    case ActionClipboardPaste: {
        // A paste starts at the selection's top-left or the active cell, only when that is a data
        // cell, and reaches as far as the clipboard text does.
        const int c = m_selection.active ? m_selection.col : m_activeCol;
        const int r = m_selection.active ? m_selection.row : m_activeRow;
        if (m_store.isCol(c) && m_store.isDataRow(r))
            pasteText(clipboardText(), c, r, c, r, true);
        break;
    }
    case ActionSort:
        sortBlock();
        break;
    case ActionSelModeClear:
        // Only the list of selected rows is emptied; the block stays as it was.
        m_selectedRows.clear();
        notify(SpreadObserver::Change::Selection);
        break;
    default:
        // Any action not listed raises.
        invalidValue();
    }
}

} // namespace spread
