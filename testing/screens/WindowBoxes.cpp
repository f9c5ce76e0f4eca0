/*
 * Clicks a sub-window's restore and maximise boxes at the spots the current style reports, so each
 * click lands where that style draws the box.
 */
#include "testing/screens/WindowBoxes.h"

#include "app/frame/FCFMAIN.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace qmtest {

bool clickRestoreBox(frame::FCFMAIN &main, QMdiSubWindow &)
{
    QWidget *buttons = main.menuBar()->cornerWidget(Qt::TopRightCorner);
    if (!buttons)
        return false;
    QStyleOptionComplex option;
    option.initFrom(buttons);
    // All three boxes are listed so the style lays out the restore box beside the other two, as it
    // does when it draws the corner.
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QRect box =
        buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiNormalButton, buttons);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, box.center());
    return true;
}

void clickMaximiseBox(QMdiSubWindow &window)
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.titleBarFlags = window.windowFlags();
    option.titleBarState = window.windowState();
    option.subControls = QStyle::SC_All;
    // initFrom gives the whole window's rect, but only the top strip of title-bar height holds the
    // boxes.
    option.rect.setHeight(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
    const QRect box =
        window.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarMaxButton, &window);
    // The window knows the box under the pointer from its moves.
    QTest::mouseMove(&window, window.rect().center());
    QTest::mouseMove(&window, box.center());
    QTest::mouseClick(&window, Qt::LeftButton, {}, box.center());
}

} // namespace qmtest
