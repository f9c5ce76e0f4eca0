/*
 * Runs the pop-up menus of the refresh and graph buttons: each marks the choice stored in its
 * button's Tag, and a new choice is written back to that Tag for the move bar to read. The graph
 * window is reached only through an opener installed into a function-local static, and opening a
 * graph does nothing until one is installed.
 */
#include "app/grid/SheetMenus.h"

#include "app/grid/ControlTag.h"
#include "app/grid/MenuItems.h"
#include "app/grid/PopupMenu.h"

namespace gridkit {

namespace {

GraphWindowOpener &graphOpener()
{
    // Exists from the first call, before any install, and stays for the run; empty until
    // setGraphWindowOpener.
    static GraphWindowOpener opener;
    return opener;
}

std::vector<int> shownColumns(spread::Spread &grid, int first, int last)
{
    std::vector<int> cols;
    // Each test moves the grid's current column, which is left on the last column tested.
    for (int c = first; c <= last; ++c) {
        grid.setCol(c);
        if (!grid.colHidden())
            cols.push_back(c);
    }
    return cols;
}

} // namespace

bool fnSS_MOVE_REFMENU(SS_SHEET &sheet, bool enabled)
{
    // A button with no stored mode starts at mode 1 before the menu reads the current mode.
    if (tagOf(sheet.refButton).isEmpty())
        setTag(sheet.refButton, QStringLiteral("1"));
    const int current = arrangeMode(sheet);
    std::vector<bool> marks(4, false);
    // Only a current mode of 1 to 4 gets a mark; any other value leaves all four items unmarked.
    if (current >= 1 && current <= 4)
        marks[size_t(current - 1)] = true;
    const int chosen = PopupMenu::CreatPopup(arrangeModeNames(), {true, enabled, true, true}, marks,
                                             QStringLiteral("   [ 정렬 방법 지정 ]   "), -1, -1);
    // Cancelling, which gives below 1, or picking the mode already current changes nothing and
    // returns false.
    if (chosen < 1 || chosen == current)
        return false;
    setTag(sheet.refButton, QString::number(chosen));
    const QString text =
        arrangeModeNames()[chosen - 1] + QStringLiteral("\r\n좌클릭 : 새로고침 실행\r\n우클릭 : 메뉴표시");
    // The menu runs inside the right press the button's event filters are
    // still being handed: a new tip would add its own filter to them, and the
    // move bar's would be handed the same press again and open the menu anew.
    // The tip the sheet was bound with only takes the new text.
    if (frame::ToolTip *tip = sheet.tips[tipRefresh].get()) {
        tip->setTipText(text);
        return true;
    }
    // A tip is made and bound only when the sheet has none yet.
    sheet.tips[tipRefresh] = std::make_unique<frame::ToolTip>();
    frame::fnSetToolTip(sheet.tips[tipRefresh].get(), sheet.refButton, 1, true, text, QStringLiteral("새로고침"), 0);
    return true;
}

bool fnSS_MOVE_GRPMENU(SS_SHEET &sheet, int16_t firstX, int16_t lastX, int16_t firstY, int16_t lastY,
                       const QString &xText, const QString &yText)
{
    spread::Spread &grid = *sheet.grid;
    // Hidden columns of either range are left out of the menu.
    const std::vector<int> xs = shownColumns(grid, firstX, lastX), ys = shownColumns(grid, firstY, lastY);
    // No pair to offer: the stored choice stays as it is.
    if (xs.empty() || ys.empty())
        return false;
    // The last header row holds the captions the items are named from.
    const int headerRow = spread::kHeader + grid.colHeaderRows() - 1;
    const QStringList items = graphMenuItems(xs, ys, [&](int c) { return grid.cellText(c, headerRow); }, xText, yText);

    GraphTag tag;
    // With no Tag yet, entry 1 with the first X and first Y column is stored; otherwise the stored
    // tag is kept within the given ranges. Either way it is written back before the menu opens, so
    // even a cancelled menu leaves that Tag.
    if (tagOf(sheet.grpButton).isEmpty()) {
        tag = GraphTag{1, firstX, firstY};
    } else {
        tag = clampGraphTag(parseGraphTag(tagOf(sheet.grpButton)), firstX, lastX, firstY, lastY);
    }
    setTag(sheet.grpButton, graphTagText(tag));
    std::vector<bool> marks(size_t(items.size()), false);
    // entry is the 1-based item to mark; one outside the item count marks nothing.
    if (tag.entry >= 1 && tag.entry <= items.size())
        marks[size_t(tag.entry - 1)] = true;
    const int chosen = PopupMenu::CreatPopup(items, std::vector<bool>(size_t(items.size()), true), marks,
                                             QStringLiteral("[ 그래프 통계 보기 ]"), -1, -1);
    if (chosen < 1)
        return false;
    // The pair is read back from the chosen item's text, and entry records which item it was.
    GraphTag picked = graphPairOf(items[chosen - 1]);
    picked.entry = chosen;
    setTag(sheet.grpButton, graphTagText(picked));
    return true;
}

void setGraphWindowOpener(GraphWindowOpener opener)
{
    graphOpener() = std::move(opener);
}

void sbSS_MOVE_GRAPH(SS_SHEET &sheet, int xCol, int yCol, const QString &title, const QString &xCaption,
                     const QString &yCaption, bool sort)
{
    // Nothing happens without an installed opener or without a grid.
    if (graphOpener() && sheet.grid)
        graphOpener()(*sheet.grid, xCol, yCol, title, xCaption, yCaption, sort);
}

GraphTag graphPairOfButton(SS_SHEET &sheet, const QString &fallback)
{
    // fallback is stored in the Tag, so it stays for later calls.
    if (tagOf(sheet.grpButton).isEmpty())
        setTag(sheet.grpButton, fallback);
    return parseGraphTag(tagOf(sheet.grpButton));
}

} // namespace gridkit
