#pragma once
// The grid's table view: lays the model out (sizes, hidden rows and columns,
// spans, frozen columns, headers), follows it when it changes, and turns what
// the user does into the grid's events.
#include "platform/spread/SpreadPainter.h"

#include <QPointer>
#include <QTableView>
#include <QTimer>

class QLabel;

namespace spread {

class Spread;
class SpreadItemModel;
class SpreadDelegate;
class SpreadHeaderView;
class SpreadCorner;

// The view over the frozen columns; its editors open in its own viewport.
class FrozenView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    bool startEdit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
    {
        return QTableView::edit(index, trigger, event);
    }
    void finish(QWidget *editor, bool commit);
    bool isEditing() const { return state() == EditingState; }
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

private:
    void applyLayout(QTableView &view, bool frozen);
    void applySettings();
    void applySelection();
    void applyScroll(bool scrollToActive);
    // Puts row top (1-based) on top as far as the view can, left column left.
    void scrollRowToTop(int top, int left);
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
};

} // namespace spread
