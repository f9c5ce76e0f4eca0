/*
 * Implements row-by-row search and replace over one grid column, reading each row by moving the
 * grid's position onto it and taking its text. findDown and findUp use whatever column the grid
 * has current, while findFirst, replaceAll and replaceNext first move to the active column. The
 * find row and the replace row are separate cursors kept between calls, 0 meaning not yet started,
 * and each found row becomes the active cell through activate.
 */
#include "controls/grid/RowSearch.h"

#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadTypes.h"

namespace QMOcx {

using namespace spread;

QString fnReplace_str(const QString &full, const QString &srch, const QString &repl, int *count)
{
    QString text = full;
    int made = 0;
    if (!srch.isEmpty()) {
        qsizetype from = 0;
        // from skips past the inserted text, so a replacement that contains the search text is not
        // matched again: "a-a" with "a" replaced by "aa" gives "aa-aa" and a count of 2.
        for (qsizetype p = text.indexOf(srch, from); p >= 0; p = text.indexOf(srch, from)) {
            text.replace(p, srch.size(), repl);
            from = p + repl.size();
            ++made;
        }
    }
    // count is added to, not set, so one counter can gather the replacements of many calls.
    if (count)
        *count += made;
    return text;
}

bool RowSearch::contains(int row, const QString &text)
{
    m_grid.setRow(row);
    return m_grid.text().contains(text);
}

void RowSearch::activate(int row)
{
    m_grid.setRow(row);
    m_grid.setAction(ActionActiveCell);
}

bool RowSearch::findDown(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (m_findRow == 0)
        m_findRow = 1;
    const int rows = m_grid.maxRows();
    for (int r = m_findRow; r <= rows; ++r)
        if (contains(r, text)) {
            activate(r);
            // The next search starts one past this find: after a find on row 4 the following
            // findDown begins at row 5.
            m_findRow = r + 1;
            return true;
        }
    return false;
}

bool RowSearch::findUp(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (m_findRow == 0)
        m_findRow = 1;
    // The start is capped at the grid's row count; a find on row 1 leaves m_findRow at 0, so the
    // next call starts again at row 1.
    for (int r = std::min(m_findRow, m_grid.maxRows()); r >= 1; --r)
        if (contains(r, text)) {
            activate(r);
            m_findRow = r - 1;
            return true;
        }
    return false;
}

int RowSearch::findFirst(const QString &text)
{
    // Unlike findDown and findUp, this moves to the active column first and always scans from row
    // 1, without reading or changing the find row.
    m_grid.setCol(m_grid.activeCol());
    if (text.isEmpty())
        return 0;
    const int rows = m_grid.maxRows();
    for (int r = 1; r <= rows; ++r)
        if (contains(r, text)) {
            activate(r);
            return r;
        }
    return 0;
}

int RowSearch::replaceAll(const QString &text, const QString &replacement)
{
    m_grid.setCol(m_grid.activeCol());
    int count = 0;
    if (text.isEmpty())
        return 0;
    const int rows = m_grid.maxRows();
    for (int r = 1; r <= rows; ++r) {
        m_grid.setRow(r);
        const QString before = m_grid.text();
        // Passing &count makes each row add its replacements to the one total returned.
        const QString after = fnReplace_str(before, text, replacement, &count);
        // Writing back an unchanged cell would still mark the row as edited.
        if (after != before)
            m_grid.setText(after);
    }
    return count;
}

bool RowSearch::replaceNext(const QString &text, const QString &replacement)
{
    m_grid.setCol(m_grid.activeCol());
    if (text.isEmpty())
        return false;
    if (m_replaceRow == 0)
        m_replaceRow = 1;
    const int rows = m_grid.maxRows();
    bool replaced = false;
    for (int r = m_replaceRow; r <= rows; ++r)
        if (contains(r, text)) {
            m_grid.setText(fnReplace_str(m_grid.text(), text, replacement));
            activate(r);
            // The replace row stays at the row just changed, so the next call looks at that row
            // again before going on.
            m_replaceRow = r;
            replaced = true;
            break;
        }
    // When the change was on the last row, say row 10 of 10, the cursor wraps to row 1 and row 1
    // becomes active; the same happens when the scan started on the last row and found nothing.
    if (rows == m_replaceRow) {
        m_replaceRow = 1;
        activate(1);
    }
    return replaced;
}

} // namespace QMOcx
