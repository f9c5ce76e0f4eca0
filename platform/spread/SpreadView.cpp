/*
 * Puts the grid's store on screen through a table view and carries the user's actions back to the
 * grid as its events. The grid calls sync with a set of change bits, and sync applies layout,
 * settings, selection and scroll to the view; while it runs, the shared counter m_syncing tells
 * every view callback not to report the view's own changes back. Model row and column r − 1 stand
 * for grid row and column r, because grid column 0 and row 0 are headers. Spans reach the views
 * only for a band of rows around those shown, held in m_spanFirst..m_spanLast, so that a grid with
 * many spans is not laid out all at once. Frozen columns are drawn by a FrozenView laid over the
 * left edge, which shares the model, the selection and the vertical scroll, while keys and mouse
 * on both viewports pass through the same filter.
 */
#include "platform/spread/SpreadView.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadHeaders.h"
#include "platform/spread/SpreadItems.h"
#include "platform/win/KeyCodes.h"
#include "platform/win/OleColor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <unordered_map>

namespace spread {

namespace {

// Counts nesting rather than setting a flag, so an inner guard ending inside an outer one leaves
// the depth above zero and the outer sync still silences the callbacks.
struct SyncGuard {
    explicit SyncGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~SyncGuard() { --m_depth; }
    int &m_depth;
};
} // namespace

SpreadView::SpreadView(Spread &grid) : QTableView(&grid), m_grid(grid), m_painter(grid)
{
    // The model, the delegate, both headers and the corner share one painter, so cells and headers
    // draw with the same fonts and colours.
    m_items = new SpreadItemModel(grid, this);
    m_delegate = new SpreadDelegate(grid, m_painter, this);
    m_colHeader = new SpreadHeaderView(Qt::Horizontal, grid, m_painter, this);
    m_rowHeader = new SpreadHeaderView(Qt::Vertical, grid, m_painter, this);
    m_corner = new SpreadCorner(grid, m_painter, this);
    setHorizontalHeader(m_colHeader);
    setVerticalHeader(m_rowHeader);
    setModel(m_items);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    // Any typed key opens the editor, and the key relay in eventFilter then sees later keys
    // through the editor.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    // A single line a side, as the fit formulas count the border: a sunken
    // box is two pixels a side and pushes the last fitted column past the edge.
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // The filter sends mouse, leave and paint events of the viewport to handleMouse, the text tip
    // and the span cover.
    viewport()->installEventFilter(this);
    viewport()->setMouseTracking(true);

    // Single shot: each move to a new cell restarts the countdown, and the tip shows once for that
    // cell.
    m_tipTimer.setSingleShot(true);
    connect(&m_tipTimer, &QTimer::timeout, this, [this] { showTextTip(m_tipIndex, m_tipPos); });

    // A resize that applyLayout makes while syncing is not a user's drag and is neither stored nor
    // reported. View section n is grid column n + 1.
    connect(m_colHeader, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_syncing)
            return;
        // Guards the re-entry: setColWidth may lead the grid to sync the view, whose resizeSection
        // would fire this handler again.
        SyncGuard guard(m_syncing);
        m_grid.setColWidth(logical + 1, pixelsToColWidth(size));
        emit m_grid.ColWidthChange(logical + 1, logical + 1);
    });
    connect(m_rowHeader, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_syncing)
            return;
        SyncGuard guard(m_syncing);
        // Pixels go back to row units at 0.637 each, so a 16-pixel row stores 10.192, which maps
        // back to 16 pixels.
        m_grid.setRowHeight(logical + 1, pixelsToRowHeight(size));
        emit m_grid.RowHeightChange(logical + 1, logical + 1);
    });
    // A header click reports row 0 for a column header and column 0 for a row header, as the grid
    // numbers its headers.
    connect(m_colHeader, &QHeaderView::sectionClicked, this, [this](int logical) { emit m_grid.Click(logical + 1, 0); });
    connect(m_rowHeader, &QHeaderView::sectionClicked, this, [this](int logical) { emit m_grid.Click(0, logical + 1); });
    connect(m_colHeader, &QHeaderView::sectionDoubleClicked, this,
            [this](int logical) { emit m_grid.DblClick(logical + 1, 0); });
    connect(m_rowHeader, &QHeaderView::sectionDoubleClicked, this,
            [this](int logical) { emit m_grid.DblClick(0, logical + 1); });

    // The first sync is a full reset that neither scrolls to the active cell nor reports anything,
    // because the guard is held throughout.
    sync(SpreadObserver::bit(SpreadObserver::Change::Reset), false);
}

SpreadView::~SpreadView() = default;

// ---- following the model ------------------------------------------------------

void SpreadView::sync(unsigned changes, bool scrollToActive)
{
    SyncGuard guard(m_syncing);
    using C = SpreadObserver::Change;
    // Reset and Structure imply every other kind of change, since the model's row and column
    // counts may differ and selection and scroll must be applied to the new shape.
    const bool layout = changes & (SpreadObserver::bit(C::Reset) | SpreadObserver::bit(C::Structure));
    if (layout) {
        // The model resyncs before any section is sized, because the headers must hold as many
        // sections as the store has rows and columns.
        m_items->resync();
        applyLayout(*this, false);
        updateFrozen();
    }
    if (layout || (changes & SpreadObserver::bit(C::Settings)))
        applySettings();
    if (layout || (changes & SpreadObserver::bit(C::Selection)))
        applySelection();
    if (layout || (changes & SpreadObserver::bit(C::Scroll)))
        applyScroll(scrollToActive);
    // Every redraw is requested even when nothing was laid out, because a setting or a cell's text
    // can change what is painted without changing geometry.
    viewport()->update();
    m_colHeader->viewport()->update();
    m_rowHeader->viewport()->update();
    m_corner->update();
    if (m_frozen) {
        m_frozen->viewport()->update();
        m_frozen->horizontalHeader()->viewport()->update();
    }
    // Geometry comes last, after the sections have their sizes, so the header extents and the
    // overlays are placed against the final layout.
    if (layout)
        updateGeometries();
}

// Sizes the columns and rows of either view from the store. For the frozen view it also hides
// every column beyond the frozen ones, so only those show in the overlay.
void SpreadView::applyLayout(QTableView &view, bool frozen)
{
    const SpreadStore &store = m_grid.store();
    QHeaderView *cols = view.horizontalHeader();
    QHeaderView *rows = view.verticalHeader();
    for (int c = 1; c <= store.maxCols(); ++c) {
        const ColumnData &column = store.column(c);
        // The default width 8.0 gives lround(8.0 / 0.124999) + 1 = 65 pixels: 64 for the column
        // and one for its grid line.
        cols->resizeSection(c - 1, colWidthToPixels(column.width));
        view.setColumnHidden(c - 1, column.hidden || (frozen && c > m_grid.colsFrozen()));
    }
    // The most common row height is the header's default, so that only rows
    // of another height are sized one by one (a toolkit may size every row).
    int usual = rowHeightToPixels(store.defaultRowHeight());
    // Counts rows by their pixel height and takes the most frequent one: with 90 rows of 16 pixels
    // and 10 of 33 pixels, the default becomes 16 and only 10 rows are sized one by one. On a tie,
    // whichever the map yields first wins.
    if (store.hasCustomRowHeights()) {
        std::unordered_map<int, int> counts;
        for (int r = 1; r <= store.maxRows(); ++r)
            ++counts[rowHeightToPixels(store.rowHeight(r))];
        usual = std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) { return a.second < b.second; })
                    ->first;
    }
    rows->setDefaultSectionSize(usual);
    // m_hadCustomRows makes one more pass after the last custom height is gone, so that rows sized
    // earlier return to the default.
    if (store.hasCustomRowHeights() || m_hadCustomRows) {
        // A header that repaints works out where the resized row now lies,
        // which walks every row before it: with updates off a list of many
        // tall rows is sized in one pass instead of in a time that grows
        // with the square of its length.
        // Only a hold the header put on itself is put back: updates held
        // from above (a window being switched) are not its own, and keeping
        // them would freeze it once they are let go.
        const bool heldItself = rows->testAttribute(Qt::WA_ForceUpdatesDisabled);
        rows->setUpdatesEnabled(false);
        for (int r = 1; r <= store.maxRows(); ++r) {
            const int px = rowHeightToPixels(store.rowHeight(r));
            // A row is skipped only when it has the usual height and its section already has it,
            // so repeated syncs do not resize every row.
            if (px != usual || rows->sectionSize(r - 1) != px)
                rows->resizeSection(r - 1, px);
        }
        if (!heldItself)
            rows->setUpdatesEnabled(true);
    }
    // m_hadHiddenRows makes one more pass after the last hidden row is shown again, so that no row
    // stays hidden in the view.
    if (store.hiddenRowCount() > 0 || m_hadHiddenRows) {
        for (int r = 1; r <= store.maxRows(); ++r)
            view.setRowHidden(r - 1, store.rowData(r).hidden);
    }
    // The frozen view takes the band the main view already holds. The main view starts again from
    // an empty band, because the store's spans may have changed.
    if (frozen) {
        handSpans(view);
    } else {
        m_hadCustomRows = store.hasCustomRowHeights();
        m_hadHiddenRows = store.hiddenRowCount() > 0;
        // The store's spans may have changed under both views.
        m_spanFirst = 0;
        m_spanLast = -1;
        handSpans(view);
        coverShownRows();
    }
}

// ---- spans -----------------------------------------------------------------------

void SpreadView::handSpans(QTableView &view) const
{
    // Spans are cleared first each time, so a span that left the band or the store does not stay
    // in the view.
    view.clearSpans();
    if (m_spanFirst > m_spanLast)
        return;
    for (const Span &s : m_grid.store().spansMeeting(m_spanFirst + 1, m_spanLast + 1))
        if (s.row >= 1 && s.col >= 1 && (s.numRows > 1 || s.numCols > 1))
            view.setSpan(s.row - 1, s.col - 1, s.numRows, s.numCols);
}

// Widens the held band to take in model rows first..last, clamped to the model. A request inside
// the band does nothing, so this costs little on every paint and scroll.
void SpreadView::coverRows(int first, int last)
{
    const int rows = m_items->rowCount();
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    if (first > last || (first >= m_spanFirst && last <= m_spanLast))
        return;
    // A screenful either way, so that scrolling row by row hands spans once a page.
    const auto [top, bottom] = shownRows();
    // With 30 rows shown the margin is 32, the floor. Covering rows 100..129 then holds rows
    // 68..161, so scrolling row by row hands spans only after 32 rows.
    const int margin = std::max(bottom - top + 1, 32);
    m_spanFirst = std::max(0, first - margin);
    m_spanLast = std::min(rows - 1, last + margin);
    handSpans(*this);
    if (m_frozen)
        handSpans(*m_frozen);
    // An open editor took its place from the spans held before.
    if (state() == EditingState || (m_frozen && m_frozen->isEditing())) {
        updateEditorGeometries();
        if (m_frozen)
            m_frozen->updateEditorGeometries();
    }
}

// Returns the model rows from the top to the bottom of the viewport, or {0, −1} when no row lies
// at the top, which coverRows takes as empty.
std::pair<int, int> SpreadView::shownRows() const
{
    const int first = rowAt(0);
    if (first < 0)
        return {0, -1};
    const int height = viewport()->height();
    if (height <= 0)
        return {first, first};
    const int last = rowAt(height - 1);
    // No row at the bottom: the rows end within the viewport.
    return {first, last < 0 ? m_items->rowCount() - 1 : last};
}

void SpreadView::coverShownRows()
{
    const auto [first, last] = shownRows();
    coverRows(first, last);
}

// A cell inside a merged span covers all of that span's rows: a span anchored at grid row 5 with 3
// rows covers model rows 4..6.
void SpreadView::coverCell(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (const Span *s = mergedSpan(index.row(), index.column()))
        coverRows(s->row - 1, s->row + s->numRows - 2);
    else
        coverRows(index.row(), index.row());
}

// Widens the rows a rubber-band selection covers until every span it meets lies whole inside, so
// the view's selection grows around merged cells as the spans are handed.
void SpreadView::coverSelection(const QTableView &view, const QRect &rect)
{
    int first = view.rowAt(std::min(rect.top(), rect.bottom()));
    int last = view.rowAt(std::max(rect.top(), rect.bottom()));
    // A corner outside any row leaves the band as it stands.
    if (first < 0 || last < 0)
        return;
    // A selection takes in every span it touches, and the rows those bring
    // may touch more: their rows are followed till no span reaches further.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Span &s : m_grid.store().spansMeeting(first + 1, last + 1)) {
            if (s.row < 1 || s.col < 1 || (s.numRows <= 1 && s.numCols <= 1))
                continue;
            // Example: rows 10..12 meet a span at model rows 8..10, so first becomes 8. If rows
            // 8..9 meet another span reaching up to row 6, the next pass takes first to 6, and the
            // loop ends once a pass grows nothing.
            if (s.row - 1 < first)
                first = s.row - 1, grown = true;
            if (s.row + s.numRows - 2 > last)
                last = s.row + s.numRows - 2, grown = true;
        }
    }
    coverRows(first, last);
}

// Overlap test of the span's model rows (row − 1 .. row + numRows − 2) with the held band. Only
// spans the view holds are measured by the view itself.
bool SpreadView::spanHeld(const Span &span) const
{
    return span.row - 1 <= m_spanLast && span.row + span.numRows - 2 >= m_spanFirst;
}

// Finds the span covering a model cell, answering null for header anchors and 1×1 spans, as
// handSpans leaves those out.
const Span *SpreadView::mergedSpan(int row, int col) const
{
    const Span *s = m_grid.store().spanAt(col + 1, row + 1);
    if (!s || s->row < 1 || s->col < 1 || (s->numRows <= 1 && s->numCols <= 1))
        return nullptr;
    return s;
}

// Gives the rectangle a cell shows at. For a span the view does not hold, the rectangle is built
// from header positions, since visualRect would give only the single cell there.
QRect SpreadView::spanRect(const QTableView &view, const QModelIndex &index) const
{
    const Span *s = index.isValid() ? mergedSpan(index.row(), index.column()) : nullptr;
    if (!s || spanHeld(*s))
        return view.visualRect(index);
    // Measured as the view measures the spans it holds.
    const auto extent = [](const QHeaderView *header, int first, int count) {
        // Clamps the span's end to the header's last section: a span of 5 columns from section 30
        // of 32 measures sections 30 and 31 only.
        const int last = std::min(first + count, header->count()) - 1;
        return header->sectionPosition(last) - header->sectionPosition(first) + header->sectionSize(last);
    };
    // A grid shown by the view takes one pixel off each span's size, as held spans are measured.
    // This view turns the grid off, so the figure is 0 here.
    const int grid = view.showGrid() ? 1 : 0;
    const QHeaderView *rows = view.verticalHeader(), *cols = view.horizontalHeader();
    return QRect(cols->sectionViewportPosition(s->col - 1), rows->sectionViewportPosition(s->row - 1),
                 extent(cols, s->col - 1, s->numCols) - grid, extent(rows, s->row - 1, s->numRows) - grid);
}

void SpreadView::applySettings()
{
    const GridSettings &s = m_grid.settings();
    // Normal mode selects cells. Multi and Extended select whole rows, more than one at a time.
    // Every other mode, Read, Row and Single among them, selects one whole row.
    switch (m_grid.operationMode()) {
    case OperationNormal:
        setSelectionMode(ExtendedSelection);
        setSelectionBehavior(SelectItems);
        break;
    case OperationMulti:
        setSelectionMode(MultiSelection);
        setSelectionBehavior(SelectRows);
        break;
    case OperationExtended:
        setSelectionMode(ExtendedSelection);
        setSelectionBehavior(SelectRows);
        break;
    default:
        setSelectionMode(SingleSelection);
        setSelectionBehavior(SelectRows);
        break;
    }
    setTabKeyNavigation(s.processTab);
    // The scroll-bar mode is a bit set, Horizontal 1 and Vertical 2, so Both (3) turns on both
    // bars.
    setHorizontalScrollBarPolicy(s.scrollBars & ScrollBarsHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(s.scrollBars & ScrollBarsVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The column header also goes away when the grid has no header rows, since it would have
    // nothing to draw.
    m_colHeader->setVisible(s.displayColHeaders && m_grid.colHeaderRows() > 0);
    m_rowHeader->setVisible(s.displayRowHeaders);
    // userResize bit 1 lets the user size columns and bit 2 rows, so 3 allows both and 0 neither.
    m_colHeader->setSectionResizeMode(s.userResize & 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_rowHeader->setSectionResizeMode(s.userResize & 2 ? QHeaderView::Interactive : QHeaderView::Fixed);
    setFrameShape(s.noBorder || s.borderStyle == 0 ? QFrame::NoFrame : QFrame::Box);
    QPalette p = palette();
    // Base paints the viewport where no cells lie, right of the last column and below the last
    // row.
    p.setColor(QPalette::Base, win::fromOleColor(s.grayAreaBackColor));
    setPalette(p);
}

// Rebuilds the view's selection from the grid's block and its row list in one ClearAndSelect. It
// runs under sync's guard, so the selectionChanged and currentChanged it causes are not reported
// back.
void SpreadView::applySelection()
{
    QItemSelectionModel *sel = selectionModel();
    const int rows = m_items->rowCount(), cols = m_items->columnCount();
    QItemSelection wanted;
    if (m_grid.isBlockSelected()) {
        // The block is clamped to the model, so a block whose rows or columns run past the grid's
        // size still selects the part that exists.
        const int r1 = std::max(1, m_grid.selBlockRow()), r2 = std::min(rows, m_grid.selBlockRow2());
        const int c1 = std::max(1, m_grid.selBlockCol()), c2 = std::min(cols, m_grid.selBlockCol2());
        if (r1 <= r2 && c1 <= c2)
            wanted.select(m_items->index(r1 - 1, c1 - 1), m_items->index(r2 - 1, c2 - 1));
    }
    // Rows come one at a time: each call is given the last row found, starting from 0, until −1
    // ends the list.
    for (int r = m_grid.getMultiSelItem(0); r != -1 && r <= rows && cols > 0; r = m_grid.getMultiSelItem(r))
        wanted.select(m_items->index(r - 1, 0), m_items->index(r - 1, cols - 1));
    sel->select(wanted, QItemSelectionModel::ClearAndSelect);
    const int ar = m_grid.activeRow(), ac = m_grid.activeCol();
    if (ar >= 1 && ar <= rows && ac >= 1 && ac <= cols)
        sel->setCurrentIndex(m_items->index(ar - 1, ac - 1), QItemSelectionModel::NoUpdate);
}

void SpreadView::applyScroll(bool scrollToActive)
{
    const int rows = m_items->rowCount(), cols = m_items->columnCount();
    if (rows == 0 || cols == 0)
        return;
    // Scrolling to the active cell lets the view choose the position, and the grid learns the
    // result. The guard held by sync keeps scrollContentsBy from reporting it, hence the explicit
    // call.
    if (scrollToActive && m_grid.activeRow() >= 1 && m_grid.activeCol() >= 1) {
        scrollTo(m_items->index(std::min(rows, m_grid.activeRow()) - 1, std::min(cols, m_grid.activeCol()) - 1));
        // The grid moved to show the cell: its TopRow and LeftCol, and whoever
        // follows their change, learn where it stands now.
        reportScroll();
        return;
    }
    // Without scrolling to the active cell, the grid's TopRow and LeftCol decide, clamped to the
    // model.
    scrollRowToTop(std::clamp(m_grid.topRow(), 1, rows), std::clamp(m_grid.leftCol(), 1, cols));
}

// Scrolls so that row is at the top and returns the grid row that ends up there, which may differ
// when the view cannot scroll that far. On an empty model the row comes back unchanged.
int SpreadView::shownTopFor(int row)
{
    const int rows = m_items->rowCount(), cols = m_items->columnCount();
    if (rows == 0 || cols == 0)
        return row;
    // The move is the grid asking for it, so it is not reported back as a user's scroll.
    SyncGuard guard(m_syncing);
    scrollRowToTop(std::clamp(row, 1, rows), std::clamp(m_grid.leftCol(), 1, cols));
    const int shown = rowAt(0);
    return shown < 0 ? row : shown + 1;
}

void SpreadView::scrollRowToTop(int top, int left)
{
    const int cols = m_items->columnCount();
    // The view does not scroll to a cell of a hidden column: the row is
    // reached through the first shown column from the left one on.
    int through = left - 1;
    // Example: columns 3 and 4 hidden and left = 3: through starts at model column 2 and stops at
    // 4, grid column 5. The last column is taken even when hidden.
    while (through < cols - 1 && isColumnHidden(through))
        ++through;
    // The columns scroll by the pixel: a view that shows left on its left
    // already stays where it stands, for the column's edge may lie short of
    // the columns' right end, which a move of the rows would then leave.
    int offset = horizontalScrollBar()->value();
    // A left inside the frozen columns scrolls fully left. Any other left is put just right of the
    // frozen overlay by taking the overlay's width off the column's position.
    if (shownLeftCol() != left)
        offset = left <= m_grid.colsFrozen() ? 0 : horizontalHeader()->sectionPosition(left - 1) - frozenWidth();
    coverCell(m_items->index(top - 1, through));
    // scrollTo may move the columns as well, so the horizontal offset worked out above is set
    // again after it.
    QTableView::scrollTo(m_items->index(top - 1, through), PositionAtTop);
    horizontalScrollBar()->setValue(std::max(0, offset));
}

// The first grid column right of the frozen overlay, read at its right edge. With nothing there it
// answers 1.
int SpreadView::shownLeftCol() const
{
    return std::max(0, columnAt(frozenWidth())) + 1;
}

// ---- frozen columns ------------------------------------------------------------

int SpreadView::frozenWidth() const
{
    // Only frozen columns still shown count: a hidden frozen column takes no width in the overlay.
    int width = 0;
    const int n = std::min(m_grid.colsFrozen(), m_items->columnCount());
    for (int c = 0; c < n; ++c)
        if (!horizontalHeader()->isSectionHidden(c))
            width += horizontalHeader()->sectionSize(c);
    return width;
}

void SpreadView::updateFrozen()
{
    // With no frozen columns, or no columns at all, the overlay is deleted instead of being kept
    // hidden.
    if (m_grid.colsFrozen() <= 0 || m_items->columnCount() == 0) {
        delete m_frozen;
        return;
    }
    if (!m_frozen) {
        // A second view over the same model shows the frozen columns in place
        // while the main view scrolls under it.
        auto *frozen = new FrozenView(*this);
        frozen->setHorizontalHeader(new SpreadHeaderView(Qt::Horizontal, m_grid, m_painter, frozen));
        // Rows made at the height they will have: a later change of the
        // default resizes (and reports) every row one by one.
        frozen->verticalHeader()->setMinimumSectionSize(0);
        frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        frozen->setModel(m_items);
        // The shared selection model makes a selection made in either view show in both, and both
        // read one current cell.
        frozen->setSelectionModel(selectionModel());
        // A delegate of its own: one shared by two views sends each view the
        // other's editors to commit and close.
        frozen->setItemDelegate(new SpreadDelegate(m_grid, m_painter, frozen));
        frozen->verticalHeader()->hide();
        frozen->setShowGrid(false);
        frozen->setWordWrap(false);
        frozen->setFocusPolicy(Qt::NoFocus);
        frozen->setFrameShape(QFrame::NoFrame);
        frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen->setVerticalScrollMode(ScrollPerItem);
        frozen->setEditTriggers(editTriggers());
        frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen->viewport()->installEventFilter(this);
        frozen->viewport()->setMouseTracking(true);
        // The two scroll bars follow each other both ways. setValue emits only on a change, so the
        // linked pair stops after one round.
        connect(frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
        m_frozen = frozen;
        m_frozen->show();
    }
    applyLayout(*m_frozen, true);
    // Set after applyLayout as well, because the main view's default row height may have changed
    // with this sync.
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    placeOverlays();
}

// Places the corner over the top-left square between the headers, and the frozen view over the
// left of the viewport with its own header level with the main one.
void SpreadView::placeOverlays()
{
    const int left = frameWidth() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
    const int headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    m_corner->setGeometry(frameWidth(), frameWidth(), left - frameWidth(), headerHeight);
    m_corner->setVisible(left > frameWidth() && headerHeight > 0);
    m_corner->raise();
    if (m_frozen) {
        m_frozen->horizontalHeader()->setFixedHeight(headerHeight);
        m_frozen->horizontalHeader()->setVisible(headerHeight > 0);
        // The overlay starts below the frame and is as tall as the header plus the viewport, so
        // its rows line up with the main view's rows. It is never wider than the viewport.
        m_frozen->setGeometry(left, frameWidth(), std::min(frozenWidth(), viewport()->width()),
                              viewport()->height() + headerHeight);
        m_frozen->raise();
    }
}

// The header sizes are fixed before the base layout, so the viewport margins it works out use the
// grid's extents.
void SpreadView::updateGeometries()
{
    // Header sizes come from the grid, not from the header's own content. A
    // header counts unless it is hidden itself: the view is laid out while
    // its window is hidden too, as a child window is while it changes state.
    const int rowHeaderWidth = m_rowHeader->isHidden() ? 0 : m_rowHeader->extent();
    const int colHeaderHeight = m_colHeader->isHidden() ? 0 : m_colHeader->extent();
    m_rowHeader->setFixedWidth(rowHeaderWidth);
    m_colHeader->setFixedHeight(colHeaderHeight);
    QTableView::updateGeometries();
    placeOverlays();
    // A resized view or resized rows may show rows whose spans it does not hold.
    coverShownRows();
}

// The span must be held before scrolling, or the view would scroll to a single cell of a merged
// block.
void SpreadView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // How far to scroll depends on the span the cell is in.
    coverCell(index);
    QTableView::scrollTo(index, hint);
    // Keep a cell right of the frozen columns out from under them.
    if (m_frozen && index.column() >= m_grid.colsFrozen()) {
        const QRect r = visualRect(index);
        if (r.left() < frozenWidth())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozenWidth() - r.left()));
    }
}

// ---- geometry for the surface ----------------------------------------------------

int SpreadView::visibleRows() const
{
    const int first = rowAt(0);
    if (first < 0)
        return 0;
    int count = 0;
    for (int r = first; r < m_items->rowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        if (rowViewportPosition(r) + rowHeight(r) > viewport()->height())
            break;
        ++count;
    }
    return count;
}

// Answers a cell's rectangle in the grid widget's coordinates, for header cells, row headers and
// data cells alike. An empty rectangle means no such cell.
QRect SpreadView::cellRect(int col, int row) const
{
    const SpreadStore &store = m_grid.store();
    col = SpreadStore::normalCol(col);
    if (!store.isCol(col) || !store.isRow(row))
        return {};
    QRect r;
    if (store.isHeaderRow(row)) {
        // Header row 0 is index 0 and row −1000 + k is index k, so −999 gives 1, as in
        // SpreadStore::headerIndex.
        const int k = row == 0 ? 0 : row - kHeader;
        const int h = rowHeightToPixels(store.rowHeight(row));
        if (col == 0)
            r = QRect(0, headerRowTop(m_grid, k), m_rowHeader->width(), h).translated(m_corner->pos());
        else
            r = QRect(columnViewportPosition(col - 1), headerRowTop(m_grid, k), columnWidth(col - 1), h)
                    .translated(m_colHeader->pos());
        return QRect(mapTo(&m_grid, r.topLeft()), r.size());
    }
    // Column 0 of a data row is its row-header section, placed on the row header and mapped from
    // there.
    if (col == 0) {
        r = QRect(0, rowViewportPosition(row - 1), m_rowHeader->width(), rowHeight(row - 1));
        return QRect(m_rowHeader->mapTo(&m_grid, r.topLeft()), r.size());
    }
    // A frozen column is measured in the overlay that shows it, not in the main view under it.
    const QTableView *view = m_frozen && col <= m_grid.colsFrozen() ? static_cast<QTableView *>(m_frozen.data()) : this;
    r = spanRect(*view, m_items->index(row - 1, col - 1));
    if (r.isEmpty())
        return {};
    return QRect(view->viewport()->mapTo(&m_grid, r.topLeft()), r.size());
}

// Returns the open editor's line edit at the current cell, from either view. A composite editor
// gives the first QLineEdit found among its children, or null.
QLineEdit *SpreadView::lineEditor() const
{
    const QModelIndex at = currentIndex();
    QWidget *editor = indexWidget(at);
    if (!editor && m_frozen)
        editor = m_frozen->indexWidget(at);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line;
    return editor ? editor->findChild<QLineEdit *>() : nullptr;
}

// Commits and closes the current cell's editor, whichever view opened it.
void SpreadView::finishEditing()
{
    const QModelIndex at = currentIndex();
    if (QWidget *editor = indexWidget(at))
        endEditor(editor, true);
    else if (m_frozen && m_frozen->indexWidget(at))
        endEditor(m_frozen->indexWidget(at), true);
}

void SpreadView::endEditor(QWidget *editor, bool commit)
{
    // commitData and closeEditor are protected members of the view, so an editor in the overlay is
    // closed by the overlay through finish.
    const bool inFrozen = m_frozen && m_frozen->viewport()->isAncestorOf(editor);
    if (inFrozen) {
        m_frozen->finish(editor, commit);
        return;
    }
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

FrozenView::FrozenView(SpreadView &host) : QTableView(&host), m_host(host) {}

// The overlay holds the spans the host hands it, so the host widens its band before the overlay
// scrolls.
void FrozenView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    m_host.coverCell(index);
    QTableView::scrollTo(index, hint);
}

// A drag in the overlay grows the selection around spans as a drag in the main view does.
void FrozenView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    m_host.coverSelection(*this, rect);
    QTableView::setSelection(rect, command);
}

void FrozenView::finish(QWidget *editor, bool commit)
{
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool SpreadView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A frozen cell is edited where it shows, in the frozen view over this one.
    // The editor takes the place of the cell's span.
    coverCell(index);
    // A cell of a frozen column is opened in the overlay, since the main view's copy lies under
    // it.
    if (m_frozen && index.isValid() && index.column() < m_grid.colsFrozen())
        return m_frozen->startEdit(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

// The spans the move will cross must be held first, so the view steps over merged cells.
QModelIndex SpreadView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A move starts from the span the current cell is in ...
    coverCell(currentIndex());
    QModelIndex to = QTableView::moveCursor(action, modifiers);
    // ... and ends in the anchor of the span it reaches, which may lie beyond
    // the rows whose spans the view holds. A page move keeps its column.
    if (to.isValid() && action != MovePageUp && action != MovePageDown)
        if (const Span *s = mergedSpan(to.row(), to.column()))
            to = m_items->index(s->row - 1, s->col - 1);
    return to;
}

void SpreadView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    coverSelection(*this, rect);
    QTableView::setSelection(rect, command);
}

// ---- scrolling -------------------------------------------------------------------

void SpreadView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Only a vertical scroll can bring rows whose spans are not held.
    if (dy)
        coverShownRows();
    if (!m_syncing)
        reportScroll();
}

// Tells the grid the 1-based top row and left column now shown. An empty view reports row 1.
void SpreadView::reportScroll()
{
    const int top = std::max(0, rowAt(0)) + 1;
    m_grid.viewScrolled(top, shownLeftCol());
}

// ---- current cell and selection ------------------------------------------------

void SpreadView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Moves made by sync are the grid's own and raise no LeaveCell. Without a previous cell the
    // grid's active cell stands as the cell left.
    if (!m_syncing && current.isValid()) {
        const int oldCol = previous.isValid() ? SpreadItemModel::gridCol(previous) : m_grid.activeCol();
        const int oldRow = previous.isValid() ? SpreadItemModel::gridRow(previous) : m_grid.activeRow();
        const int newCol = SpreadItemModel::gridCol(current), newRow = SpreadItemModel::gridRow(current);
        bool cancel = false;
        emit m_grid.LeaveCell(oldCol, oldRow, newCol, newRow, cancel);
        // A handler that cancels puts the current cell back. The guard keeps that move from
        // raising LeaveCell again. Row selection modes select the whole row back.
        if (cancel && previous.isValid()) {
            SyncGuard guard(m_syncing);
            selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect
                                                            | (selectionBehavior() == SelectRows
                                                                   ? QItemSelectionModel::Rows
                                                                   : QItemSelectionModel::NoUpdate));
            return;
        }
        // With a cancel but no previous cell the move is kept, as there is nothing to return to.
        m_grid.setActiveCell(newCol, newRow);
    }
    QTableView::currentChanged(current, previous);
    viewport()->update();
    if (m_frozen)
        m_frozen->viewport()->update();
}

void SpreadView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (m_syncing)
        return;
    const QItemSelection all = selectionModel()->selection();
    const int mode = m_grid.operationMode();
    // In row modes the grid's row list is emptied and filled again from the view's selected rows,
    // so it matches the view after each change.
    if (mode == OperationMulti || mode == OperationExtended) {
        m_grid.setAction(ActionSelModeClear);
        for (const QModelIndex &row : selectionModel()->selectedRows())
            m_grid.setRowSelected(SpreadItemModel::gridRow(row), true);
        return;
    }
    // One cell is the active cell, not a block.
    const bool block = all.size() > 1 || (!all.isEmpty() && (all.first().width() > 1 || all.first().height() > 1));
    if (!block) {
        m_grid.clearSelectedBlock();
        return;
    }
    // The view keeps a block that takes in merged cells as pieces around
    // them; the grid holds the rectangle they tile. Pieces that tile none
    // (a block added with Ctrl) leave the grid the first one, as ever.
    QRect r;
    qint64 cells = 0;
    for (const QItemSelectionRange &piece : all) {
        r |= QRect(QPoint(piece.left(), piece.top()), QPoint(piece.right(), piece.bottom()));
        cells += qint64(piece.width()) * piece.height();
    }
    // Pieces tile their bounding box when their cells add up to its area. Two 2×2 pieces side by
    // side give 8 = 4 × 2 and keep the box. Cells at (0,0) and (5,5) give 2 against 36, so the
    // first piece stands.
    if (cells != qint64(r.width()) * r.height()) {
        const QItemSelectionRange &first = all.first();
        r = QRect(QPoint(first.left(), first.top()), QPoint(first.right(), first.bottom()));
    }
    m_grid.setSelectedBlock(r.left() + 1, r.top() + 1, r.right() + 1, r.bottom() + 1);
    // Marks a block made by this press, so the mouse release raises BlockSelected once.
    m_blockDrag = true;
}

// ---- keys ------------------------------------------------------------------------

bool SpreadView::relayKeyDown(QKeyEvent *event)
{
    return relayKeyCode(event, &Spread::KeyDown);
}

// Raises the grid's key event with a key code and shift state the handler may change. Keys with no
// code pass on untouched. A handler that sets the code to 0 makes this return false, and the
// caller then drops the key.
bool SpreadView::relayKeyCode(QKeyEvent *event, void (Spread::*signal)(int16_t &, int16_t &))
{
    int16_t code = win::keyCodeOf(*event);
    int16_t shift = win::shiftOf(event->modifiers());
    if (code == 0)
        return true;
    (m_grid.*signal)(code, shift);
    return code != 0;
}

bool SpreadView::relayKeyPress(QObject *target, QKeyEvent *event)
{
    // A key that types no character is not a KeyPress and passes on.
    const int16_t typed = win::keyAsciiOf(*event);
    if (typed == 0)
        return true;
    int16_t ascii = typed;
    emit m_grid.KeyPress(ascii);
    // A handler setting the character to 0 swallows the key.
    if (ascii == 0)
        return false;
    // A control key (Enter, Tab, Esc, Backspace) is only kept or swallowed.
    if (ascii != typed && typed >= 32 && ascii >= 32) {
        // The handler typed another character in place of this one.
        QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(QChar(char16_t(ascii))));
        m_replayingKey = true;
        QApplication::sendEvent(target, &replaced);
        m_replayingKey = false;
        return false;
    }
    return true;
}

bool SpreadView::relayKeyUp(QKeyEvent *event)
{
    return relayKeyCode(event, &Spread::KeyUp);
}

// Steps to the next or previous shown cell in reading order, wrapping from a row's end to the next
// row's start. Example: with 3 columns, forward from model (2, 2) goes to (3, 0).
bool SpreadView::moveForward(bool backwards)
{
    const int rows = m_items->rowCount(), cols = m_items->columnCount();
    QModelIndex at = currentIndex();
    if (!at.isValid() || rows == 0 || cols == 0)
        return false;
    int r = at.row(), c = at.column();
    do {
        c += backwards ? -1 : 1;
        if (c >= cols) {
            c = 0;
            ++r;
        } else if (c < 0) {
            c = cols - 1;
            --r;
        }
        // Stepping past the first or last row raises Advance, true for forward, and the current
        // cell stays.
        if (r < 0 || r >= rows) {
            emit m_grid.Advance(!backwards);
            return true;
        }
    } while (isColumnHidden(c) || isRowHidden(r));
    setCurrentIndex(m_items->index(r, c));
    return true;
}

void SpreadView::moveAfterEnter(bool backwards)
{
    const QModelIndex at = currentIndex();
    if (!at.isValid())
        return;
    const int rows = m_items->rowCount();
    auto go = [&](int r, int c) {
        if (r >= 0 && r < rows && c >= 0 && c < m_items->columnCount())
            setCurrentIndex(m_items->index(r, c));
    };
    // editEnterAction: 1 up, 2 down, 3 left, 4 right, 5 next cell, 6 previous cell, 8 first column
    // of the next row. Shift reverses only 5 and 6. Any other value leaves the cell as it is, as
    // does a move off the grid by go.
    switch (m_grid.editEnterAction()) {
    case 1: go(at.row() - 1, at.column()); break;
    case 2: go(at.row() + 1, at.column()); break;
    case 3: go(at.row(), at.column() - 1); break;
    case 4: go(at.row(), at.column() + 1); break;
    case 5: moveForward(backwards); break;
    case 6: moveForward(!backwards); break;
    case 8:
        if (at.row() + 1 < rows)
            go(at.row() + 1, 0);
        else
            emit m_grid.Advance(true);
        break;
    default: break;
    }
}

void SpreadView::keyPressEvent(QKeyEvent *event)
{
    // A replayed key was relayed as it was made, so it goes straight to handling.
    if (!m_replayingKey && (!relayKeyDown(event) || !relayKeyPress(this, event)))
        return;
    const bool backwards = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveAfterEnter(backwards);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Without ProcessTab the key goes on to the base view's own handling.
        if (m_grid.processTab()) {
            moveForward(backwards || event->key() == Qt::Key_Backtab);
            return;
        }
        break;
    case Qt::Key_Space:
        if (const QModelIndex at = currentIndex(); at.isValid()) {
            const int col = SpreadItemModel::gridCol(at), row = SpreadItemModel::gridRow(at);
            // Space toggles a check cell in place of starting an editor on it.
            if (m_grid.cellStyle(col, row).cellType == CellCheck) {
                toggleCheck(col, row);
                return;
            }
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void SpreadView::keyReleaseEvent(QKeyEvent *event)
{
    if (!relayKeyUp(event))
        return;
    QTableView::keyReleaseEvent(event);
}

// ---- mouse and editors -----------------------------------------------------------

void SpreadView::toggleCheck(int col, int row)
{
    const CellStyle &style = m_grid.cellStyle(col, row);
    const int mode = m_grid.operationMode();
    // A locked cell under Protect does not change, nor does any cell in a mode other than Normal
    // or Row.
    if ((m_grid.protect() && style.lock) || !(mode == OperationNormal || mode == OperationRow))
        return;
    // Text "1" is checked and turns to "0". Any other text, the empty one included, turns to "1".
    const bool on = m_grid.cellText(col, row) != u'1';
    m_grid.commitUserEdit(col, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    emit m_grid.ButtonClicked(col, row, on ? 1 : 0);
}

// Turns a viewport mouse event of either view into the grid's mouse, click and tip events.
// Coordinates go to the grid widget and then to twips, 15 a pixel, so (10, 4) becomes (150, 60).
// It answers false, so the view still handles the event after the grid has been told.
bool SpreadView::handleMouse(QTableView &view, QMouseEvent *event)
{
    const QPoint inGrid = view.viewport()->mapTo(&m_grid, event->position().toPoint());
    const float x = float(win::pixelsToTwips(inGrid.x())), y = float(win::pixelsToTwips(inGrid.y()));
    const int16_t shift = win::shiftOf(event->modifiers());
    const QModelIndex index = view.indexAt(event->position().toPoint());
    const int col = index.isValid() ? SpreadItemModel::gridCol(index) : -1;
    const int row = index.isValid() ? SpreadItemModel::gridRow(index) : -1;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        hideTextTip();
        emit m_grid.MouseDown(win::buttonOf(event->button()), shift, x, y);
        // The pressed cell is kept, so a release counts as a click only on that same cell.
        m_pressIndex = index;
        m_blockDrag = false;
        if (event->button() == Qt::RightButton) {
            // RightClick is given type 1. The event is still answered false.
            emit m_grid.RightClick(1, col, row, int(x), int(y));
            return false;
        }
        break;
    case QEvent::MouseButtonRelease: {
        emit m_grid.MouseUp(win::buttonOf(event->button()), shift, x, y);
        if (event->button() != Qt::LeftButton || !index.isValid())
            break;
        // A drag that made a block raises BlockSelected once, on the release that ends it.
        if (m_blockDrag && m_grid.isBlockSelected()) {
            int c1 = m_grid.selBlockCol(), r1 = m_grid.selBlockRow();
            int c2 = m_grid.selBlockCol2(), r2 = m_grid.selBlockRow2();
            emit m_grid.BlockSelected(c1, r1, c2, r2);
            m_blockDrag = false;
        }
        if (index == m_pressIndex) {
            const int type = m_grid.cellStyle(col, row).cellType;
            if (type == CellCheck)
                toggleCheck(col, row);
            else if (type == CellButton)
                emit m_grid.ButtonClicked(col, row, 0);
            emit m_grid.Click(col, row);
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (index.isValid())
            emit m_grid.DblClick(col, row);
        break;
    case QEvent::MouseMove:
        emit m_grid.MouseMove(win::buttonOf(event->buttons()), shift, x, y);
        // Moving within one cell leaves the countdown running. Moving to a new cell hides any tip
        // and starts the delay again, with 1 ms as the floor.
        if (m_grid.textTip() != 0 && index.isValid() && index != m_tipIndex) {
            hideTextTip();
            m_tipIndex = index;
            m_tipPos = event->globalPosition().toPoint();
            m_tipTimer.start(std::max(1, m_grid.textTipDelay()));
        }
        break;
    default:
        break;
    }
    return false;
}

// Serves three kinds of watched object: the viewports of both views, and any other widget taken as
// a cell editor, whose keys reach the grid's key events before the editor sees them.
bool SpreadView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() || (m_frozen && watched == m_frozen->viewport())) {
        // Mouse events of the overlay are handled like the main view's, measured within the
        // overlay.
        QTableView &view = watched == viewport() ? static_cast<QTableView &>(*this) : *m_frozen;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return handleMouse(view, static_cast<QMouseEvent *>(event));
        case QEvent::Leave:
            hideTextTip();
            break;
        case QEvent::Paint:
            // The last word before a paint: whatever moved the rows shown, their spans are held.
            coverShownRows();
            break;
        default:
            break;
        }
        return QTableView::eventFilter(watched, event);
    }
    // Keys typed into a cell editor reach the host's key events as well.
    if (auto *editor = qobject_cast<QWidget *>(watched); editor && event->type() == QEvent::KeyPress && !m_replayingKey) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!relayKeyDown(key) || !relayKeyPress(watched, key))
            return true;
        // Enter in an editor commits it and moves as Enter outside it does. Focus goes back to the
        // view first, so that the next keys reach the grid.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            endEditor(editor, true);
            setFocus();
            moveAfterEnter(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease && qobject_cast<QWidget *>(watched)) {
        if (!relayKeyUp(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QTableView::eventFilter(watched, event);
}

// ---- text tips -------------------------------------------------------------------

void SpreadView::showTextTip(const QModelIndex &index, const QPoint &globalPos)
{
    // Shows the tip set up by the mouse move once its delay has run, but only when TextTip is on
    // and the cell cuts its text.
    if (!index.isValid() || m_grid.textTip() == 0)
        return;
    const int col = SpreadItemModel::gridCol(index), row = SpreadItemModel::gridRow(index);
    const QString text = m_grid.cellText(col, row);
    const CellStyle &style = m_grid.cellStyle(col, row);
    const QFontMetrics metrics(m_painter.font(style.font));
    // Only a text the cell cuts is worth a tip.
    if (text.isEmpty() || metrics.horizontalAdvance(text) + 6 <= spanRect(*this, index).width())
        return;
    const GridSettings &s = m_grid.settings();
    if (!m_tip) {
        // The label is made once and kept. The ToolTip flag makes it a window of its own above
        // other windows.
        m_tip = new QLabel(this, Qt::ToolTip);
        m_tip->setMargin(3);
    }
    m_tip->setFont(toQFont(s.textTipFont));
    m_tip->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid gray; }")
                             .arg(win::fromOleColor(s.textTipBackColor).name(),
                                  win::fromOleColor(s.textTipForeColor).name()));
    m_tip->setText(text);
    m_tip->adjustSize();
    // Placed below and right of the cursor, so the label does not sit under the pointer.
    m_tip->move(globalPos + QPoint(12, 16));
    m_tip->show();
}

void SpreadView::hideTextTip()
{
    m_tipTimer.stop();
    // Clearing the cell lets the next move over the same cell start the countdown again.
    m_tipIndex = {};
    if (m_tip)
        m_tip->hide();
}

} // namespace spread
