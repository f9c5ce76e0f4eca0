#pragma once
// The grid's table view: lays the model out (sizes, hidden rows and columns,
// spans, frozen columns, headers), follows it when it changes, and turns what
// the user does into the grid's events.
#include "platform/spread/SpreadPainter.h"

#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <utility>

class QLabel;

namespace spread {

class Spread;
class SpreadView;
class SpreadItemModel;
class SpreadDelegate;
class SpreadHeaderView;
class SpreadCorner;

// The view over the frozen columns; its editors open in its own viewport.
class FrozenView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenView(SpreadView &host);
    bool startEdit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
    {
        return QTableView::edit(index, trigger, event);
    }
    void finish(QWidget *editor, bool commit);
    bool isEditing() const { return state() == EditingState; }
    using QTableView::updateEditorGeometries;

protected:
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;

private:
    SpreadView &m_host;
};

class SpreadView : public QTableView {
    Q_OBJECT
public:
    explicit SpreadView(Spread &grid);
    ~SpreadView() override;

    // Brings the view in line with the model; changes is a mask of
    // 1 << SpreadObserver::Change.
    void sync(unsigned changes, bool scrollToActive);
    int visibleRows() const;
    // The row the view shows on top once asked to put row (1-based) there.
    int shownTopFor(int row);
    // A data or header cell's rectangle in the grid widget's coordinates; empty when not shown.
    QRect cellRect(int col, int row) const;
    QLineEdit *lineEditor() const;
    bool isEditing() const { return state() == EditingState || (m_frozen && m_frozen->isEditing()); }
    // Closes the cell editor, keeping what was typed when the cell takes it.
    void finishEditing();

    bool eventFilter(QObject *watched, QEvent *event) override;
    using QTableView::edit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;

private:
    friend class FrozenView;

    void applyLayout(QTableView &view, bool frozen);
    void applySettings();
    void applySelection();
    void applyScroll(bool scrollToActive);
    // Puts row top (1-based) on top as far as the view can, left column left.
    void scrollRowToTop(int top, int left);
    // The column the view shows first right of the frozen ones, in part or whole.
    int shownLeftCol() const;
    void updateFrozen();
    void placeOverlays();
    int frozenWidth() const;
    void reportScroll();
    bool relayKeyDown(QKeyEvent *event);
    bool relayKeyPress(QObject *target, QKeyEvent *event);
    bool relayKeyUp(QKeyEvent *event);
    bool relayKeyCode(QKeyEvent *event, void (Spread::*signal)(int16_t &, int16_t &));
    bool handleMouse(QTableView &view, QMouseEvent *event);
    void moveAfterEnter(bool backwards);
    bool moveForward(bool backwards);
    void toggleCheck(int col, int row);
    void showTextTip(const QModelIndex &index, const QPoint &globalPos);
    void hideTextTip();
    // Ends an editor of either view, keeping its text when commit is set.
    void endEditor(QWidget *editor, bool commit);

    // Both views hold only the spans meeting a band of rows around what they
    // show (view rows m_spanFirst..m_spanLast): setting every span of a long
    // list costs a toolkit allocation and index insert each, time after time.
    // Whatever looks at spans off that band first moves the band there.
    void handSpans(QTableView &view) const;
    void coverRows(int first, int last);
    // The first and last view rows the viewport shows; empty when it shows none.
    std::pair<int, int> shownRows() const;
    void coverShownRows();
    void coverCell(const QModelIndex &index);
    void coverSelection(const QTableView &view, const QRect &rect);
    bool spanHeld(const Span &span) const;
    // The store's span over a view cell as the views take it: of more than one cell, off the headers.
    const Span *mergedSpan(int row, int col) const;
    // A cell's rectangle in view's viewport, spanned as the store says even where the view holds no span yet.
    QRect spanRect(const QTableView &view, const QModelIndex &index) const;

    Spread &m_grid;
    SpreadPainter m_painter;
    SpreadItemModel *m_items;
    SpreadDelegate *m_delegate;
    SpreadHeaderView *m_colHeader;
    SpreadHeaderView *m_rowHeader;
    SpreadCorner *m_corner;
    QPointer<FrozenView> m_frozen;
    QLabel *m_tip = nullptr;
    QTimer m_tipTimer;
    QModelIndex m_tipIndex;
    QPoint m_tipPos;
    int m_syncing = 0;
    bool m_replayingKey = false;
    QModelIndex m_pressIndex;
    bool m_blockDrag = false;
    bool m_hadCustomRows = false;
    bool m_hadHiddenRows = false;
    int m_spanFirst = 0, m_spanLast = -1;
};

} // namespace spread
