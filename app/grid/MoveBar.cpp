/*
 * Keeps a sheet's grid top row, its vertical scroll bar and the current-line box in step as the
 * move buttons, bar clicks and drags, the grid's own scrolling and the go-to panel change the top
 * row. A routine that moves one side first sets skipScroll or skipTop to -1, so the handler of the
 * signal the other side then fires (valueChanged or TopLeftChange) resets the flag to 0 and
 * returns instead of moving again. Every target row is clamped so it stays between 1 and
 * endTopRow, the last row a view can put on top. connectMoveBar wires all of this: button signals,
 * an event filter for right-clicks, double-clicks and focus, and the two grids' horizontal bars to
 * each other.
 */
#include "app/grid/MoveBar.h"

#include "app/frame/uitools/UiWait.h"
#include "app/grid/ControlTag.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetMath.h"
#include "app/grid/SheetServices.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace gridkit {

namespace {

// Interval of the repeat timer; set when a repeat starts and set again when it stops.
constexpr int kRepeatMs = 450;

// The grid's row count, the upper bound of every move and of the go-to range.
int rowsOf(const SS_SHEET &sheet) { return sheet.grid->maxRows(); }

// The rows the view shows from its last top row. END, the moves' bound and
// the go-to range count with these: rows of their own heights show more or
// fewer there than a page from the top.
int endRows(SS_SHEET &sheet) { return rowsOf(sheet) - endTopRow(sheet) + 1; }

// Row 1 maps straight to bar value 1 rather than through barValueOf, as SCLPOS reads value 1
// straight back as row 1.
void setBar(SS_SHEET &sheet, int topRow)
{
    // Rows of their own heights show more or fewer at the new place.
    sheet.scrollBar->setValue(topRow == 1 ? 1 : barValueOf(topRow, rowsOf(sheet), pageRows(sheet)));
}

// The current-line box follows the top row when its number differs.
void showLine(SS_SHEET &sheet, int topRow)
{
    // The box shows the number with thousands separators; they are removed so "1,234" is compared
    // as 1234.
    QString digits = sheet.nowBox->text();
    digits.remove(u',');
    if (vb::Val(digits) == topRow)
        return;
    sheet.nowBox->setText(lineText(topRow));
    // Leaves the cursor after the last digit of the new text.
    sheet.nowBox->setCursorPosition(int(sheet.nowBox->text().size()));
}

void focusGrid(SS_SHEET &sheet)
{
    // grid is a QPointer and is null once the grid is gone.
    if (sheet.grid)
        sheet.grid->setFocus();
}

} // namespace

void sbSS_MOVE_GO(SS_SHEET &sheet, const QString &tag)
{
    spread::Spread &grid = *sheet.grid;
    // Both flags go to -1 before the move so the bar and grid signals it fires do not move the top
    // row a second time.
    sheet.skipScroll = -1;
    sheet.skipTop = -1;
    // For 100 rows with endTopRow 83, atEnd is 100 - 83 + 1 = 18, which may differ from the page
    // count when rows have their own heights.
    const int rows = rowsOf(sheet), visible = pageRows(sheet), atEnd = endRows(sheet);
    // END steps by the rows shown from the last top row, every other tag by the rows shown from
    // the top.
    const int asked = moveTarget(tag, grid.topRow(), rows, tag.trimmed() == u"END" ? atEnd : visible);
    const int target = clampTopRow(asked, rows, atEnd);
    // Nothing is set when the clamped row is already on top, so no signal fires for an unchanged
    // position.
    if (target != grid.topRow()) {
        grid.setTopRow(target);
        setBar(sheet, grid.topRow());
    }
    // The grid puts on top only a row its view can show there.
    showLine(sheet, grid.topRow());
    // A timer that is already running is left as is; the tag kept on the scroll bar tells STOP
    // which repeat is running.
    if (isRepeatTag(tag)) {
        QTimer *timer = sheetMoveTimer();
        if (timer && !timer->isActive()) {
            timer->setInterval(kRepeatMs);
            timer->start();
            setTag(sheet.scrollBar, tag);
        }
    }
    // Reset on every path: when no move happened, no signal came to consume the -1, and it would
    // otherwise swallow the next real change.
    sheet.skipScroll = 0;
    sheet.skipTop = 0;
}

void sbSS_MOVE_STOP(SS_SHEET &sheet)
{
    // Blanks are removed before the tag is tested.
    QString running = tagOf(sheet.scrollBar);
    running.remove(u' ');
    // Only a running repeat is stopped and its tag cleared; the grid takes the focus in every
    // case.
    if (isRepeatTag(running)) {
        if (QTimer *timer = sheetMoveTimer()) {
            timer->stop();
            timer->setInterval(kRepeatMs);
        }
        setTag(sheet.scrollBar, QString());
    }
    focusGrid(sheet);
}

void sbSS_MOVE_SCLCHG(SS_SHEET &sheet)
{
    // The bar change was made by code here; it is consumed once.
    if (sheet.skipScroll == -1) {
        sheet.skipScroll = 0;
        return;
    }
    // setTopRow below fires TopLeftChange, which TOPCHG must ignore.
    sheet.skipTop = -1;
    spread::Spread &grid = *sheet.grid;
    const int rows = rowsOf(sheet), visible = pageRows(sheet), atEnd = endRows(sheet), top = grid.topRow();
    // The bar value the present top row would have, compared with the bar's new value, tells the
    // direction of the trough click.
    const bool down = barValueOf(top, rows, visible) < sheet.scrollBar->value();
    // A page is visible - 1 rows, so the last row shown becomes the new top: top 1 with 20 rows
    // shown goes to 20, and back from 20 to 1.
    const int target = clampTopRow(down ? top + visible - 1 : top - visible + 1, rows, atEnd);
    if (target != top) {
        grid.setTopRow(target);
        // Held at the view's last top row, the grid did not move and will not
        // answer: the flag set for that answer must not swallow the next move.
        if (grid.topRow() == top)
            sheet.skipTop = 0;
        // The bar is set back to the grid's actual row; the flag keeps that setValue from being
        // read as another trough click.
        sheet.skipScroll = -1;
        setBar(sheet, grid.topRow());
        sheet.skipScroll = 0;
    }
    showLine(sheet, grid.topRow());
}

void sbSS_MOVE_SCLPOS(SS_SHEET &sheet)
{
    // The drag moves the grid, so the answers of both sides are suppressed.
    sheet.skipScroll = -1;
    sheet.skipTop = -1;
    spread::Spread &grid = *sheet.grid;
    const int rows = rowsOf(sheet), visible = pageRows(sheet);
    const int value = sheet.scrollBar->sliderPosition();
    // Bar value 1 is row 1 directly; any other value goes through topRowOfBar and the same clamp
    // as the buttons.
    const int target = value == 1 ? 1 : clampTopRow(topRowOfBar(value, rows, visible), rows, endRows(sheet));
    if (target != grid.topRow())
        grid.setTopRow(target);
    showLine(sheet, grid.topRow());
}

void sbSS_MOVE_TOPCHG(SS_SHEET &sheet)
{
    // The grid's change was made by code here; it is consumed once.
    if (sheet.skipTop == -1) {
        sheet.skipTop = 0;
        return;
    }
    // The bar follows the grid; the flag keeps its valueChanged from paging.
    sheet.skipScroll = -1;
    setBar(sheet, sheet.grid->topRow());
    sheet.skipScroll = 0;
    showLine(sheet, sheet.grid->topRow());
}

void sbSS_MOVE_GOSHOW(SS_SHEET &sheet)
{
    const int rows = rowsOf(sheet), visible = pageRows(sheet);
    // With every row in view there is nothing to go to, and no panel appears.
    if (visible >= rows)
        return;
    QWidget *panel = sheet.goPicture;
    // A second double-click hides the panel that is showing.
    if (panel->isVisible()) {
        panel->hide();
        return;
    }
    // The label shows the range "(1 ~ n)" with n the last top row in thousands-separated form.
    sheet.goLabel->setText(QStringLiteral("(1 ~ ") + vb::Format(double(endTopRow(sheet)), QStringLiteral("#,###,##0"))
                           + QStringLiteral(")"));
    const int goWidth = fitGoPanel(*sheet.goLabel, *sheet.goBox);
    // The go box starts at the current line number, read without separators.
    QString current = sheet.nowBox->text();
    current.remove(u',');
    sheet.goBox->putSpinButton(true);
    sheet.goBox->putValue(vb::Val(current));
    QWidget *back = sheet.backPicture;
    // The panel starts 15 twips wide at the left edge of the back picture.
    moveTwips(panel, leftTwips(back), topTwips(back), 15, heightTwips(panel));
    panel->show();
    panel->raise();
    // Slides out leftwards in five steps of a fifth of goWidth each, with a wait before each:
    // goWidth 1500 gives widths 300, 600, 900, 1200, 1500.
    for (int i = 1; i <= 5; ++i) {
        frame::waitFrom(ui::services().tickCount(), 10);
        const int width = i * goWidth / 5;
        moveTwips(panel, leftTwips(back) - width, topTwips(back), width, heightTwips(panel));
    }
    // The final place overlaps the back picture by 15 twips.
    moveTwips(panel, leftTwips(back) - goWidth + 15, topTwips(back), goWidth, heightTwips(panel));
    sheet.goBox->setFocus();
}

void sbSS_MOVE_GOCHECK(SS_SHEET &sheet)
{
    const int rows = rowsOf(sheet), visible = pageRows(sheet);
    if (visible >= rows)
        return;
    const double value = sheet.goBox->Value();
    // Only values above the last top row or not above 0 are replaced; a value in range stays as
    // typed.
    if (value > endTopRow(sheet) || value <= 0)
        sheet.goBox->putValue(double(clampGoTo(value, rows, endRows(sheet))));
}

void sbSS_MOVE_GOKEY(SS_SHEET &sheet, int16_t keyCode)
{
    spread::Spread &grid = *sheet.grid;
    // Enter jumps to the typed row unless it is already on top or every row fits; the panel stays
    // as it is.
    if (keyCode == 13) {
        const int rows = rowsOf(sheet), visible = pageRows(sheet);
        const double value = sheet.goBox->Value();
        if (value == grid.topRow() || visible >= rows)
            return;
        const int target = clampGoTo(value, rows, endRows(sheet));
        // Both flags guard the move as in GO and return to 0 afterwards.
        sheet.skipScroll = -1;
        sheet.skipTop = -1;
        grid.setTopRow(target);
        setBar(sheet, grid.topRow());
        showLine(sheet, grid.topRow());
        sheet.skipScroll = 0;
        sheet.skipTop = 0;
        focusGrid(sheet);
    } else if (keyCode == 27 && sheet.goPicture->isVisible()) {
        sheet.goPicture->hide();
        focusGrid(sheet);
    }
}

namespace {

// Turns the mouse and focus events of the move bar's controls into calls.
class MoveBarEvents : public QObject {
public:
    MoveBarEvents(SS_SHEET &sheet, MoveBarHandlers handlers, QObject *parent)
        : QObject(parent)
        , m_sheet(sheet)
        , m_handlers(std::move(handlers))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Evaluated once per event; without a queried handler, a result counts as shown.
        const bool queried = !m_handlers.queried || m_handlers.queried();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Only the right button opens the refresh or graph menu; other presses pass on
            // untouched.
            if (static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
                break;
            if (watched == m_sheet.refButton && m_handlers.refreshMenu)
                m_handlers.refreshMenu();
            else if (watched == m_sheet.grpButton && m_handlers.graphMenu)
                m_handlers.graphMenu();
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == m_sheet.nowBox && queried)
                sbSS_MOVE_GOSHOW(m_sheet);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Index 0 is the current-line box, 1 the maximum box; the last argument tells focus
            // gained from lost.
            if (queried && (watched == m_sheet.nowBox || watched == m_sheet.maxBox))
                sbSS_MOVE_TXTPOS(m_sheet, watched == m_sheet.nowBox ? 0 : 1, event->type() == QEvent::FocusIn);
            break;
        default:
            break;
        }
        // Always false, so every watched control still gets its events.
        return false;
    }

private:
    // A reference: the sheet must outlive this filter, which lives as long as the context it is
    // parented to.
    SS_SHEET &m_sheet;
    MoveBarHandlers m_handlers;
};

} // namespace

void connectMoveBar(SS_SHEET &sheet, QObject *context, MoveBarHandlers handlers)
{
    // The filter is owned by context; the lambdas below hold a raw pointer to sheet, so sheet must
    // outlive context.
    auto *events = new MoveBarEvents(sheet, handlers, context);
    // Null controls are skipped.
    for (QObject *control : std::initializer_list<QObject *>{sheet.refButton, sheet.grpButton, sheet.nowBox, sheet.maxBox})
        if (control)
            control->installEventFilter(events);
    SS_SHEET *s = &sheet;
    for (QAbstractButton *button : sheet.moveButtons()) {
        // Pressing a move button moves by its tag; releasing it stops any repeat.
        QObject::connect(button, &QAbstractButton::pressed, context, [s, button] { sbSS_MOVE_GO(*s, tagOf(button)); });
        QObject::connect(button, &QAbstractButton::released, context, [s] { sbSS_MOVE_STOP(*s); });
    }
    QObject::connect(sheet.scrollBar, &QScrollBar::valueChanged, context, [s] { sbSS_MOVE_SCLCHG(*s); });
    QObject::connect(sheet.scrollBar, &QScrollBar::sliderMoved, context, [s] { sbSS_MOVE_SCLPOS(*s); });
    QObject::connect(sheet.grid, &spread::Spread::TopLeftChange, context, [s](int, int oldTop, int, int newTop) {
        // Only changes of the top row reach TOPCHG; column-only scrolls are ignored.
        if (newTop != oldTop)
            ui::tryStep([s] { sbSS_MOVE_TOPCHG(*s); });
    });
    if (sheet.totalGrid) {
        // The views scroll by the pixel: following the other's left column
        // would put a grid back on a column's edge, short of its right end,
        // with the totals beside their columns. Same columns in views of the
        // same width give both bars the same range.
        QScrollBar *rows = sheet.grid->view()->horizontalScrollBar();
        QScrollBar *totals = sheet.totalGrid->view()->horizontalScrollBar();
        // QScrollBar::setValue with the value it already has emits nothing, so the two connections
        // do not loop.
        QObject::connect(rows, &QScrollBar::valueChanged, totals, &QScrollBar::setValue);
        QObject::connect(totals, &QScrollBar::valueChanged, rows, &QScrollBar::setValue);
    }
    QObject::connect(sheet.grid, &spread::Spread::ColWidthChange, context, [s, handlers](int first, int last) {
        sbSS_MOVE_SIZECHG(*s, 1, first, last);
        // Without a containerHeight handler, the resize gets 0.
        sbSS_MOVE_RESIZE(*s, handlers.containerHeight ? handlers.containerHeight() : 0);
        sbSS_MOVE_REFRESH(*s);
    });
    QObject::connect(sheet.goBox, &QMOcx::cFloat::Change, context, [s] { sbSS_MOVE_GOCHECK(*s); });
    QObject::connect(sheet.goBox, &QMOcx::cFloat::KeyDown, context,
                     [s](int16_t &keyCode, int16_t &) { sbSS_MOVE_GOKEY(*s, keyCode); });
    QObject::connect(sheet.goBox, &QMOcx::cFloat::LostFocus, context, [s] { sbSS_MOVE_GOKEY(*s, 27); });
    // Connects a button's click only when both the button and the handler exist.
    auto click = [context](QAbstractButton *button, const std::function<void()> &handler) {
        if (button && handler)
            QObject::connect(button, &QAbstractButton::clicked, context, handler);
    };
    click(sheet.xlsButton, handlers.exportClick);
    click(sheet.fndButton, handlers.findClick);
    click(sheet.grpButton, handlers.graphClick);
    click(sheet.refButton, handlers.refreshClick);
}

} // namespace gridkit
