/*
 * Paints the grid's headers on QHeaderView, handing each header cell's rectangle to SpreadPainter.
 * The column header stacks colHeaderRows rows, stored at rows kHeader + k. A span, or a run of
 * merged equal texts, is painted once as a single rectangle across its sections. The row header
 * paints spanned column-0 cells once each. extent sizes each header from the header row heights or
 * column 0's width, and returns zero when display is turned off. The corner paints column 0 of
 * each header row, and a click on it emits the grid's Click(0, 0).
 */
#include "platform/spread/SpreadHeaders.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <set>

namespace spread {

namespace {
int headerCount(const Spread &grid)
{
    return grid.colHeaderRows();
}

int headerRowHeight(const Spread &grid, int k)
{
    // Header row k is stored at grid row kHeader + k, and its stored height is converted to
    // pixels.
    return rowHeightToPixels(grid.store().rowHeight(kHeader + k));
}

// The cells a header cell shows as one: its span, else its run of equal texts
// in a merged header row.
struct Region {
    int col, row, numCols, numRows;
};

// A stored span takes precedence. Otherwise the region widens left and right while mergesWithLeft
// holds. If columns 3 to 5 merge, for example, asking for column 4 gives {3, row, 3, 1}.
Region regionOf(const Spread &grid, int col, int row)
{
    const SpreadStore &store = grid.store();
    if (const Span *span = store.spanAt(col, row))
        return {span->col, span->row, span->numCols, span->numRows};
    int first = col, last = col;
    while (first > 1 && grid.mergesWithLeft(first, row))
        --first;
    while (last < store.maxCols() && grid.mergesWithLeft(last + 1, row))
        ++last;
    return {first, row, last - first + 1, 1};
}
} // namespace

// The sum of the heights of header rows 0 to k-1, so k = 0 gives 0 and k = count gives the full
// header height.
int headerRowTop(const Spread &grid, int k)
{
    int y = 0;
    for (int i = 0; i < k; ++i)
        y += headerRowHeight(grid, i);
    return y;
}

// The toolkit's header itself takes its style's grip margin for it.
int resizeMargin(const QHeaderView &header)
{
    return header.style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &header);
}

SpreadHeaderView::SpreadHeaderView(Qt::Orientation orientation, Spread &grid, SpreadPainter &painter, QWidget *parent)
    : QHeaderView(orientation, parent), m_grid(grid), m_painter(painter)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    // A minimum of 0 lets columns and rows of zero width keep that size in the view.
    setMinimumSectionSize(0);
}

int SpreadHeaderView::extent() const
{
    // The horizontal header is as tall as all header rows together; the vertical one is as wide as
    // grid column 0.
    if (orientation() == Qt::Horizontal)
        return m_grid.displayColHeaders() ? headerRowTop(m_grid, headerCount(m_grid)) : 0;
    return m_grid.displayRowHeaders() ? colWidthToPixels(m_grid.store().column(0).width) : 0;
}

QSize SpreadHeaderView::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal)
        s.setHeight(extent());
    else
        s.setWidth(extent());
    return s;
}

void SpreadHeaderView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (orientation() == Qt::Horizontal)
        paintColumnHeader(p);
    else
        paintRowHeader(p);
}

std::pair<int, int> SpreadHeaderView::visibleSections() const
{
    const int extent = orientation() == Qt::Horizontal ? viewport()->width() : viewport()->height();
    // visualIndexAt returns -1 outside the sections. First is clamped to 0, and last to the final
    // section when the viewport reaches past it.
    const int first = visualIndexAt(0), last = visualIndexAt(extent - 1);
    return {first < 0 ? 0 : first, last < 0 ? count() - 1 : last};
}

void SpreadHeaderView::paintColumnHeader(QPainter &p)
{
    if (count() == 0)
        return;
    const auto [firstVisual, lastVisual] = visibleSections();
    // Keyed by the region's anchor cell, so a region that covers several visible sections is
    // painted once.
    std::set<std::pair<int, int>> painted;
    // Grid column col corresponds to section col - 1.
    auto left = [&](int col) { return sectionViewportPosition(col - 1); };
    for (int k = 0; k < headerCount(m_grid); ++k) {
        const int row = kHeader + k;
        for (int v = firstVisual; v <= lastVisual; ++v) {
            const int logical = logicalIndex(v);
            if (isSectionHidden(logical))
                continue;
            const Region r = regionOf(m_grid, logical + 1, row);
            if (!painted.insert({r.col, r.row}).second)
                continue;
            int width = 0;
            // Hidden columns inside a region add no width.
            for (int c = r.col; c < r.col + r.numCols; ++c)
                if (!isSectionHidden(c - 1))
                    width += sectionSize(c - 1);
            int height = 0;
            for (int h = r.row; h < r.row + r.numRows; ++h)
                height += headerRowHeight(m_grid, h - kHeader);
            // The rectangle starts at the anchor's position, which may lie left of the viewport
            // when the anchor has been scrolled away; the painter clips it.
            const QRect rect(left(r.col), headerRowTop(m_grid, r.row - kHeader), width, height);
            m_painter.paint(p, rect, r.col, r.row, {false, false, true});
        }
    }
}

void SpreadHeaderView::paintRowHeader(QPainter &p)
{
    if (count() == 0)
        return;
    const auto [firstVisual, lastVisual] = visibleSections();
    std::set<int> painted;
    for (int v = firstVisual; v <= lastVisual; ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical))
            continue;
        const int row = logical + 1;
        // Spans in column 0 join row headers. Each is painted once, from its first row, with the
        // heights of its visible rows added together.
        const Span *span = m_grid.store().spanAt(0, row);
        const int anchor = span ? span->row : row;
        if (!painted.insert(anchor).second)
            continue;
        const int rows = span ? span->numRows : 1;
        int height = 0;
        for (int r = anchor; r < anchor + rows; ++r)
            if (!isSectionHidden(r - 1))
                height += sectionSize(r - 1);
        const QRect rect(0, sectionViewportPosition(anchor - 1), viewport()->width(), height);
        m_painter.paint(p, rect, 0, anchor, {false, false, true});
    }
}

SpreadCorner::SpreadCorner(Spread &grid, SpreadPainter &painter, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_painter(painter)
{
}

void SpreadCorner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int rows = m_grid.colHeaderRows();
    for (int k = 0; k < rows;) {
        const Span *span = m_grid.store().spanAt(0, kHeader + k);
        // A span is used only when it starts at this header row; otherwise the group is one row. k
        // then jumps past the whole group.
        const int count = span && span->row == kHeader + k ? span->numRows : 1;
        const int top = headerRowTop(m_grid, k);
        // The last group stretches to the widget's bottom, so the corner is filled even when it is
        // taller than the header rows.
        const int bottom = k + count >= rows ? height() : headerRowTop(m_grid, k + count);
        m_painter.paint(p, QRect(0, top, width(), bottom - top), 0, kHeader + k, {false, false, true});
        k += count;
    }
}

void SpreadCorner::mousePressEvent(QMouseEvent *)
{
    // A corner press is reported as a click at column 0, row 0.
    emit m_grid.Click(0, 0);
}

} // namespace spread
