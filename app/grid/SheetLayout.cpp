/*
 * Binds a sheet's named controls into an SS_SHEET and lays them out in twips around the data grid.
 * It also keeps the move bar, line boxes and scroll state in step with the grid's rows. The
 * expected order is: sbSS_MOVE_BIND finds the controls, sets their tooltips and hooks the line
 * boxes; sbSS_MOVE_INIT sizes the per-column arrays and tags the buttons; sbSS_MOVE_BTNPOS and
 * sbSS_MOVE_RESIZE place everything; sbSS_MOVE_REFRESH updates the bar and boxes after the rows
 * change. The SS_SHEET is the only shared state. sbSS_MOVE_FREE drops its references without
 * deleting any widget.
 */
#include "app/grid/SheetLayout.h"

#include "app/grid/ControlTag.h"
#include "app/grid/GridWrite.h"
#include "app/grid/SheetDrawing.h"
#include "app/grid/SheetMath.h"
#include "app/grid/SheetServices.h"
#include "platform/spread/SpreadUnits.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/win/Twips.h"

#include <QFrame>

#include <algorithm>

namespace gridkit {

using spread::kHeader;

namespace {

// Pixel-to-twips factor, used both for measuring widgets and for converting text widths.
constexpr int kTwips = win::twipsPerPixel;

// A missing control raises errObjectNotSet naming "name(index)". Binding then stops at that
// control, and the fields bound before it stay set.
template <class T> T *findOn(QWidget &form, const QString &name, int index)
{
    auto *control = form.findChild<T *>(controlName(name, index));
    if (!control)
        vb::raise(vb::errObjectNotSet, QStringLiteral("%1(%2)").arg(name).arg(index));
    return control;
}

// Any tooltip already in the slot is destroyed when its unique_ptr is replaced.
void setTip(SS_SHEET &sheet, SheetTipSlot slot, QWidget *control, bool centred, const QString &text,
            const QString &title, int icon)
{
    sheet.tips[slot] = std::make_unique<frame::ToolTip>();
    frame::fnSetToolTip(sheet.tips[slot].get(), control, 1, centred, text, title, icon);
}

// A grid's geometry goes through its own twips members, everything else through pixels.
spread::Spread *asGrid(const QWidget *w)
{
    // qobject_cast needs a non-const pointer to return a mutable Spread, hence the const_cast.
    return qobject_cast<spread::Spread *>(const_cast<QWidget *>(w));
}

// The picture width in twips that shows text whole in the box (the box sits
// 30 twips in and is 90 narrower than its picture).
int wholeTextTwips(QLineEdit *box, const QString &text)
{
    // Polishing first makes the font metrics reflect any style sheet. For example, text 60 px wide
    // with no margins takes 66 px; the picture is then 66 × kTwips + 90 twips.
    box->ensurePolished();
    const QMargins margins = box->textMargins();
    // A line edit keeps two pixels a side for its cursor and frame.
    const int pixels = box->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 6;
    return pixels * kTwips + 90;
}

// The picture width in twips a line box takes to show text: the narrow place
// or the whole text, and focused at least what the focus always gave.
int pictureTwips(QLineEdit *box, const QString &text, bool focused)
{
    // An unfocused picture is never under 345 twips. When focused, the floor is 105 × len − 15 ×
    // (len − 6) = 90 × len + 90. For "12,345" (len 6) that is 630; for "1,234,567" (len 9) it is
    // 900.
    const int whole = wholeTextTwips(box, text);
    if (!focused)
        return std::max(345, whole);
    const int length = int(text.size());
    return std::max<int>(int16_t(105 * length - 15 * (length - 6)), whole);
}

// Moving the cursor to the end keeps the last digits in view when the box is narrower than its
// number. A null box is ignored.
void caretToEnd(QLineEdit *box)
{
    if (box)
        box->setCursorPosition(int(box->text().size()));
}

} // namespace

// Must match the names given in SheetControls.cpp, or findOn will not find the control.
QString controlName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

// These are whole pixels times kTwips, so a width moveTwips set may read back rounded to a pixel.
int leftTwips(const QWidget *w) { return w->x() * kTwips; }
int topTwips(const QWidget *w) { return w->y() * kTwips; }
int widthTwips(const QWidget *w) { return w->width() * kTwips; }
int heightTwips(const QWidget *w) { return w->height() * kTwips; }

// A null widget is ignored. Widths and heights below zero are clamped to zero for ordinary widgets
// but passed as given to grids.
void moveTwips(QWidget *w, int left, int top, int width, int height)
{
    if (!w)
        return;
    if (auto *grid = asGrid(w)) {
        grid->setLeftTwips(left);
        grid->setTopTwips(top);
        grid->setWidthTwips(width);
        grid->setHeightTwips(height);
        return;
    }
    w->setGeometry(win::twipsToPixelsRect(left, top, std::max(0, width), std::max(0, height)));
}

QString lineText(double number)
{
    // 1234567 gives "1,234,567", and 0 gives "0" because of the trailing 0 placeholder.
    return vb::Format(number, QStringLiteral("###,###,##0"));
}

// Both boxes are measured unfocused and focused, using the row count's text. If the widest picture
// is wider than the strip, the grids reserve the overflow plus one pixel on their right. When the
// strip is wide enough, the reserve goes back to 0.
void keepGridsClearOfLineBoxes(SS_SHEET &sheet)
{
    if (!sheet.backPicture)
        return;
    const QString count = lineText(sheet.grid->maxRows());
    int widest = 0;
    for (QLineEdit *box : {sheet.nowBox.data(), sheet.maxBox.data()})
        if (box)
            widest = std::max({widest, pictureTwips(box, count, false), pictureTwips(box, count, true)});
    // The strip lies one pixel over the grid's right edge.
    const int over = win::twipsToPixels(widest) - sheet.backPicture->width();
    const int reserve = over > 0 ? over + 1 : 0;
    sheet.grid->setReservedRight(reserve);
    if (sheet.hasTotal == -1 && sheet.totalGrid)
        sheet.totalGrid->setReservedRight(reserve);
}

void sbSS_MOVE_BIND(QWidget &form, SS_SHEET &sheet, int16_t index)
{
    // Controls are bound in this order, and findOn raises at the first missing one. The total grid
    // is looked up only when hasTotal is -1.
    sheet.grid = findOn<spread::Spread>(form, QStringLiteral("SS"), index);
    if (sheet.hasTotal == -1)
        sheet.totalGrid = findOn<spread::Spread>(form, QStringLiteral("SS_SUM"), index);
    sheet.scrollBar = findOn<QScrollBar>(form, QStringLiteral("sclSS_MOVE"), index);
    sheet.nowBox = findOn<QLineEdit>(form, QStringLiteral("txtSS_MOVE_NOW"), index);
    sheet.nowPicture = findOn<QWidget>(form, QStringLiteral("picSS_MOVE_NOW"), index);
    sheet.maxBox = findOn<QLineEdit>(form, QStringLiteral("txtSS_MOVE_MAX"), index);
    sheet.maxPicture = findOn<QWidget>(form, QStringLiteral("picSS_MOVE_MAX"), index);
    sheet.xlsButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_XLS"), index);
    sheet.grpButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_GRP"), index);
    sheet.refButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_REF"), index);
    sheet.fndButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_FND"), index);
    sheet.topButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_TOP"), index);
    sheet.pupButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_PUP"), index);
    sheet.oneUpButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_1UP"), index);
    sheet.oneDownButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_1DN"), index);
    sheet.pdnButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_PDN"), index);
    sheet.endButton = findOn<QAbstractButton>(form, QStringLiteral("cmdSS_MOVE_END"), index);
    sheet.goPicture = findOn<QWidget>(form, QStringLiteral("picSS_MOVE_GO"), index);
    sheet.goLabel = findOn<QLabel>(form, QStringLiteral("lblSS_MOVE_GO"), index);
    sheet.goBox = findOn<QMOcx::cFloat>(form, QStringLiteral("txtSS_MOVE_GO"), index);
    sheet.backPicture = findOn<QWidget>(form, QStringLiteral("picSS_BACK"), index);
    sheet.lowerFrame = findOn<QWidget>(form, QStringLiteral("fmeSS_MOVE"), index);

    const QString crlf = QStringLiteral("\r\n");
    // The total grid's tip is created only when a total grid was bound.
    if (sheet.hasTotal == -1)
        setTip(sheet, tipTotal, sheet.totalGrid, false, QStringLiteral("없음"), QStringLiteral("조회정보"), 1);
    setTip(sheet, tipNow, sheet.nowBox, true,
           QStringLiteral("클릭 : 전체값 표시") + crlf + QStringLiteral("더블클릭 : 바로가기창 표시"),
           QStringLiteral("시트 현제 라인"), 0);
    setTip(sheet, tipMax, sheet.maxBox, true, QStringLiteral("클릭 : 전체값 표시"), QStringLiteral("시트 전체 라인"), 0);
    setTip(sheet, tipExport, sheet.xlsButton, true, QStringLiteral("엑셀 형식으로 파일 저장"), QStringLiteral("내보내기"), 0);
    setTip(sheet, tipGraph, sheet.grpButton, true,
           QStringLiteral("그래프 형태로 통계 보기") + crlf + QStringLiteral("좌클릭 : 그래프 보기") + crlf
               + QStringLiteral("우클릭 : 메뉴표시"),
           QStringLiteral("그래프 보기"), 0);
    setTip(sheet, tipFind, sheet.fndButton, true, QStringLiteral("입력 항목 찾기"), QStringLiteral("찾기"), 0);
    setTip(sheet, tipRefresh, sheet.refButton, true,
           QStringLiteral("시트 크기에 맞게 정렬") + crlf + QStringLiteral("좌클릭 : 새로고침 실행") + crlf
               + QStringLiteral("우클릭 : 메뉴표시"),
           QStringLiteral("새로고침"), 0);
    // Comes last so that both line boxes are already bound when they are hooked.
    followLineBoxes(sheet);
}

void sbSS_MOVE_INIT(SS_SHEET &sheet)
{
    // Requires sbSS_MOVE_BIND. DrawingHeld stops painting for the whole function and turns it back
    // on when it returns.
    spread::Spread &grid = *sheet.grid;
    spread::Spread *total = sheet.hasTotal == -1 ? sheet.totalGrid.data() : nullptr;
    DrawingHeld held(sheet);
    grid.setColHeaderRows(sheet.headerRows);
    grid.setUnnamedMember(194, 1);
    // All header rows but the last get restricted merging and are forced to kRowUnit height. With
    // headerRows 3, that is two rows, starting at kHeader.
    if (sheet.headerRows > 1) {
        grid.setCol(-1);
        for (int r = kHeader; r <= kHeader + sheet.headerRows - 2; ++r) {
            grid.setRow(r);
            grid.setRowMerge(spread::MergeRestricted);
            if (grid.rowHeight(r) != double(kRowUnit))
                grid.setRowHeight(r, double(kRowUnit));
        }
    }
    // The total slot is null when the sheet has no total; the loop skips it.
    for (spread::Spread *g : {&grid, total}) {
        if (!g)
            continue;
        // The whole sheet takes the font, header rows included.
        g->setCol(-1);
        g->setRow(-1);
        g->setFontName(QStringLiteral("굴림체"));
        g->setFontSize(9);
        g->setMaxCols(sheet.colCount);
        g->setTextTip(1);
        g->setTextTipAppearance(g->fontName(), int16_t(g->fontSize()), false, false, kLockedBack, 0);
    }
    // The arrays have colCount + 1 entries so that columns index them directly as 1..colCount.
    // headerText always has at least one row.
    const auto cols = size_t(sheet.colCount) + 1;
    sheet.cellType.assign(cols, 0);
    sheet.width.assign(cols, 0);
    sheet.headerText.assign(size_t(std::max<int16_t>(sheet.headerRows, 1)), std::vector<QString>(cols));
    sheet.vAlign.assign(cols, 0);
    sheet.hAlign.assign(cols, 0);
    sheet.merge.assign(cols, 0);
    sheet.hidden.assign(cols, false);
    sheet.locked.assign(cols, false);
    sheet.border.assign(cols, false);
    sheet.wrap.assign(cols, false);

    // The scroll bar's tag is cleared, and each move button's tag names its move.
    setTag(sheet.scrollBar, QString());
    sheet.scrollBar->setRange(1, kBarMax);
    setTag(sheet.refButton, QStringLiteral("1"));
    setTag(sheet.topButton, QStringLiteral("TOP"));
    setTag(sheet.pupButton, QStringLiteral("PUP"));
    setTag(sheet.oneUpButton, QStringLiteral("1UP"));
    setTag(sheet.oneDownButton, QStringLiteral("1DN"));
    setTag(sheet.pdnButton, QStringLiteral("PDN"));
    setTag(sheet.endButton, QStringLiteral("END"));
    // The total grid's row count is set after its columns and font.
    if (total)
        total->setMaxRows(sheet.totalRows);
}

void sbSS_MOVE_FREE(SS_SHEET &sheet)
{
    // References and column arrays are dropped, but the widgets stay with their form. The
    // textChanged hook sees the box is no longer owned and does nothing.
    for (auto &tip : sheet.tips)
        tip.reset();
    sheet.grid = nullptr;
    sheet.totalGrid = nullptr;
    sheet.backPicture = sheet.lowerFrame = sheet.nowPicture = sheet.maxPicture = sheet.goPicture = nullptr;
    sheet.scrollBar = nullptr;
    sheet.nowBox = sheet.maxBox = nullptr;
    sheet.xlsButton = sheet.grpButton = sheet.fndButton = sheet.refButton = nullptr;
    sheet.topButton = sheet.pupButton = sheet.oneUpButton = sheet.oneDownButton = sheet.pdnButton =
        sheet.endButton = nullptr;
    sheet.goLabel = nullptr;
    sheet.goBox = nullptr;
    sheet.cellType.clear();
    sheet.width.clear();
    sheet.headerText.clear();
    sheet.vAlign.clear();
    sheet.hAlign.clear();
    sheet.merge.clear();
    sheet.hidden.clear();
    sheet.locked.clear();
    sheet.border.clear();
    sheet.wrap.clear();
}

void sbSS_MOVE_RESIZE(SS_SHEET &sheet, int32_t containerHeight)
{
    spread::Spread &grid = *sheet.grid;
    spread::Spread *total = sheet.hasTotal == -1 ? sheet.totalGrid.data() : nullptr;
    // Runs first because the reserved right edge changes the view width measured below.
    keepGridsClearOfLineBoxes(sheet);
    int shown = 0;
    float widths = 0;
    for (int i = 1; i <= sheet.colCount; ++i) {
        grid.setCol(i);
        if (grid.colHidden())
            continue;
        ++shown;
        // As drawn, in whole pixels: a grid fitted to the pixel would
        // otherwise be thought to need its bar by the sum of its roundings.
        widths += float(spread::drawnColWidth(grid.colWidth(i)));
    }
    // The columns may run two pixels past the room a fit gives them before
    // the grid takes a bar.
    const float available =
        availableWidth(grid.viewWidthTwips(), shown, grid.colWidth(0)) + 2 * spread::kWidthUnitsPerPixel;
    const int totalRows = sheet.totalRows;
    if (total) {
        if (widths > available) {
            // With a bar, the total is 285 × n + 315 − 15 × (n − 1) twips high: 870 for two rows.
            // Without a bar it would be 555 for two rows and 330 for one.
            total->setHeightTwips(285 * totalRows + 315 - 15 * (totalRows - 1));
            for (int r = 1; r <= totalRows; ++r)
                total->setRowHeight(r, double(kTotalRowHeight));
            total->setUnnamedMember(390, 21);
            total->setScrollBars(spread::ScrollBarsHorizontal);
        } else {
            if (totalRows > 1) {
                total->setHeightTwips(285 * totalRows - 15 * (totalRows - 1));
                for (int r = 1; r <= totalRows; ++r)
                    total->setRowHeight(r, double(kTotalRowHeight));
            } else {
                total->setHeightTwips(330);
                if (total->maxRows() >= 1)
                    total->setRowHeight(1, double(kOneTotalRowHeight));
            }
            total->setScrollBars(spread::ScrollBarsNone);
        }
        // With more than one total row, the header column spans all of them.
        if (totalRows > 1)
            total->addCellSpan(kHeader, 1, 1, totalRows);
    } else if (widths > available) {
        grid.setUnnamedMember(390, -1);
        grid.setScrollBars(spread::ScrollBarsHorizontal);
    } else {
        grid.setScrollBars(spread::ScrollBarsNone);
    }
    // The grid gets the container height left over after the total grid.
    const int fitted = fnSS_FitHeight(grid, containerHeight, total ? total->heightTwips() : 0);
    if (grid.heightTwips() != fitted)
        grid.setHeightTwips(fitted);
    if (total) {
        total->setLeftTwips(grid.leftTwips());
        // The total overlaps the grid's bottom by 15 twips.
        total->setTopTwips(grid.topTwips() + grid.heightTwips() - 15);
        total->setWidthTwips(grid.widthTwips());
    }
    QWidget *back = sheet.backPicture;
    // The strip is pulled 15 twips over the grid's right edge. It covers the grid and the total,
    // less their shared 15 twips.
    moveTwips(back, grid.leftTwips() + grid.widthTwips() - 15, grid.topTwips(), widthTwips(back),
              grid.heightTwips() + (total ? total->heightTwips() - 15 : 0));
    const int s = heightTwips(back);
    QWidget *bar = sheet.scrollBar, *frame = sheet.lowerFrame;
    moveTwips(bar, leftTwips(bar), topTwips(bar), widthTwips(bar),
              s - topTwips(bar) - heightTwips(frame) + 270);
    moveTwips(frame, leftTwips(frame), s - heightTwips(frame) + 15, widthTwips(frame), heightTwips(frame));
    // The line boxes follow the strip's new top and height.
    sbSS_MOVE_TXTPOS(sheet, 0, false);
    sbSS_MOVE_TXTPOS(sheet, 1, false);
}

void sbSS_MOVE_BTNPOS(SS_SHEET &sheet)
{
    // d is the lower frame's top: the strip's height less the frame's 1345 twips.
    const int d = int(vb::roundHalfEven(heightTwips(sheet.backPicture) - 1345));
    moveTwips(sheet.xlsButton, 0, 0, 330, 315);
    moveTwips(sheet.grpButton, 0, 315, 330, 315);
    moveTwips(sheet.fndButton, 0, 630, 330, 315);
    moveTwips(sheet.topButton, 0, 1215, 330, 250);
    moveTwips(sheet.pupButton, 0, 1465, 330, 250);
    moveTwips(sheet.oneUpButton, 0, 1715, 330, 250);
    // The bar runs from the 1UP button's top down to d. Its top and bottom ends lie under 1UP and
    // the lower frame.
    moveTwips(sheet.scrollBar, -15, 1715, 345, d - 1715);
    moveTwips(sheet.lowerFrame, 0, d, 330, 1345);
    moveTwips(sheet.oneDownButton, 0, 0, 330, 250);
    moveTwips(sheet.pdnButton, 0, 250, 330, 250);
    moveTwips(sheet.endButton, 0, 500, 330, 250);
    moveTwips(sheet.refButton, 0, 1035, 330, 315);
    // 1UP and the lower frame cover the bar's own arrows: the move buttons take their place.
    sheet.scrollBar->lower();
    // The pictures are raised after the bar is lowered, so they stay on top. The go-to panel stays
    // hidden until asked for.
    sheet.nowPicture->raise();
    sheet.maxPicture->raise();
    sheet.goPicture->raise();
    sheet.goPicture->hide();
}

void sbSS_MOVE_TXTPOS(SS_SHEET &sheet, int16_t which, bool focused)
{
    // which 0 is the current-line box, 1 is the total-lines box, and any other value does nothing.
    // Both tops are measured from the strip.
    QWidget *back = sheet.backPicture;
    QWidget *picture;
    QLineEdit *box;
    int top;
    if (which == 0) {
        picture = sheet.nowPicture;
        box = sheet.nowBox;
        top = topTwips(back) + 315 + 315 + 315;
    } else if (which == 1) {
        picture = sheet.maxPicture;
        box = sheet.maxBox;
        top = heightTwips(back) + topTwips(back) - 600;
    } else {
        return;
    }
    // The narrow place is sized for the designed font; a number it cannot
    // show whole widens it leftwards, as the focus does, so that no digit is cut.
    if (!focused) {
        const int w = pictureTwips(box, box->text(), false);
        // Up to 345 twips, the picture sits at the strip's left. Wider, its right edge stays on
        // the strip's right and it grows leftwards.
        moveTwips(picture, leftTwips(back) + (w > 345 ? widthTwips(back) - w : 0), top, w, 285);
        moveTwips(box, 30, 45, w - 90, 195);
        caretToEnd(box);
        return;
    }
    QString digits = box->text();
    digits.remove(u',');
    // With the separators removed, a number under 1000 leaves the focused layout as it is.
    if (vb::Val(digits) < 1000)
        return;
    const int w = pictureTwips(box, box->text(), true);
    moveTwips(picture, leftTwips(back) + widthTwips(back) - w, top, w, 285);
    moveTwips(box, 30, 45, w - 90, 195);
}

void followLineBoxes(SS_SHEET &sheet)
{
    for (QLineEdit *box : {sheet.nowBox.data(), sheet.maxBox.data()}) {
        // The property stops a second bind from connecting the same box twice. Because the box is
        // the connection's context object, the lambda goes with the box.
        if (!box || box->property("qmFollowsText").toBool())
            continue;
        box->setProperty("qmFollowsText", true);
        const int16_t which = box == sheet.nowBox ? 0 : 1;
        QObject::connect(box, &QLineEdit::textChanged, box,
                         [&sheet, box, which] {
                             // A freed sheet no longer owns the box.
                             if ((which == 0 ? sheet.nowBox : sheet.maxBox) == box && sheet.backPicture)
                                 sbSS_MOVE_TXTPOS(sheet, which, box->hasFocus());
                         });
    }
}

void sbSS_MOVE_ROWS(SS_SHEET &sheet, int16_t n)
{
    // Only the total grid's contents are cleared; its row count stays.
    emptyGrid(*sheet.grid, n);
    if (sheet.hasTotal == -1) {
        spread::Spread &total = *sheet.totalGrid;
        total.clearRange(1, 1, total.maxCols(), total.maxRows(), false);
    }
}

void sbSS_MOVE_CLEAR(SS_SHEET &sheet)
{
    // The boxes show "1" when the grid has rows, and are empty otherwise.
    const QString shown = sheet.grid->maxRows() > 0 ? QStringLiteral("1") : QString();
    sheet.nowBox->setText(shown);
    sheet.maxBox->setText(shown);
    sheet.scrollBar->setEnabled(false);
    for (QAbstractButton *button : sheet.moveButtons())
        if (button)
            button->setEnabled(false);
    if (sheet.goPicture->isVisible())
        sheet.goPicture->hide();
    // Processing events lets the disabled controls repaint before the caller goes on.
    ui::services().processEvents();
}

void sbSS_MOVE_REFRESH(SS_SHEET &sheet)
{
    spread::Spread &grid = *sheet.grid;
    const int rows = grid.maxRows();
    // skipScroll is -1 while the bar's value and step are being set, and goes back to 0 at the
    // end.
    sheet.skipScroll = -1;
    const int visible = pageRows(sheet);
    // The page step changes only when there are more rows than fit. The bar and move buttons are
    // enabled only in that case.
    if (visible < rows)
        sheet.scrollBar->setPageStep(barPageSize(rows, visible));
    const bool moves = visible < rows;
    sheet.scrollBar->setEnabled(moves);
    for (QAbstractButton *button : sheet.moveButtons())
        if (button)
            button->setEnabled(moves);
    if (grid.topRow() == 1) {
        sheet.scrollBar->setValue(1);
    } else {
        const int end = endTopRow(sheet);
        sheet.scrollBar->setValue(barValueOf(grid.topRow(), rows, visible));
        // A top row past the last full page is pulled back to endTopRow.
        if (grid.topRow() > end)
            grid.setTopRow(end);
    }
    sheet.nowBox->setText(rows <= 0 ? QStringLiteral("1") : lineText(grid.topRow()));
    sheet.maxBox->setText(lineText(rows));
    caretToEnd(sheet.maxBox);
    sheet.skipScroll = 0;
}

int pageRows(SS_SHEET &sheet)
{
    // In modes 2 and -1, the grid's own count of shown rows is used. fixedVisibleRows is the
    // fallback while the grid is hidden or shows none. The result is stored in sheet.visibleRows.
    if (sheet.rowHeightMode == 2 || sheet.rowHeightMode == -1) {
        // A fixed count pages wrongly as soon as the rows are not of the height
        // it was counted for: the view knows how many it shows.
        const int shown = sheet.grid->isVisible() ? sheet.grid->visibleRows() : 0;
        sheet.visibleRows = int16_t(shown > 0 ? shown : sheet.fixedVisibleRows);
    } else {
        sheet.visibleRows = fnSS_ViewRows(*sheet.grid, sheet.headerRows);
    }
    return sheet.visibleRows;
}

int endTopRow(SS_SHEET &sheet)
{
    spread::Spread &grid = *sheet.grid;
    const int rows = grid.maxRows();
    const int visible = pageRows(sheet);
    const bool ownHeights = sheet.rowHeightMode == 2 || sheet.rowHeightMode == -1;
    // Otherwise the last top row is derived from the row count and the page size by lastTopRow.
    if (!ownHeights || !grid.isVisible() || !grid.reDraw() || grid.visibleRows() <= 0)
        return lastTopRow(rows, visible);
    // Asked of the view, which is put back where it stood at once: only it
    // knows where it stops with rows of many heights.
    const int top = grid.topRow();
    const int end = grid.view()->shownTopFor(rows);
    grid.view()->shownTopFor(top);
    // The result stays within 1..max(1, rows), so an empty grid still gives 1.
    return std::clamp(end, 1, std::max(1, rows));
}

void sbSS_MOVE_SIZECHG(SS_SHEET &sheet, int16_t kind, int32_t first, int32_t last)
{
    // kind 1 copies the widths of columns first..last to the total grid, and does so only when
    // hasTotal is -1. Any other kind takes row first's height as the header row height.
    if (kind == 1) {
        if (sheet.hasTotal != -1)
            return;
        spread::Spread &total = *sheet.totalGrid;
        const bool wasOn = total.reDraw();
        total.setReDraw(false);
        for (int c = first; c <= last; ++c)
            total.setColWidth(c, sheet.grid->colWidth(c));
        total.setReDraw(wasOn);
        return;
    }
    spread::Spread &grid = *sheet.grid;
    const bool wasOn = grid.reDraw();
    grid.setReDraw(false);
    // The height is clamped to between kRowUnit and 50, then applied to every row. The bar is
    // refreshed and redraw is restored to its earlier state.
    sheet.headerRowHeight = std::clamp(float(grid.rowHeight(first)), kRowUnit, 50.0f);
    if (grid.maxRows() > 0)
        grid.setRowHeight(-1, double(sheet.headerRowHeight));
    sbSS_MOVE_REFRESH(sheet);
    grid.setReDraw(wasOn);
}

} // namespace gridkit
