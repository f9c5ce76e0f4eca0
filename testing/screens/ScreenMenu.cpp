/*
 * Opens the menu-bar menu holding a screen's table entry with a click on its title, then makes
 * that entry current without triggering it.
 */
#include "testing/screens/ScreenMenu.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/MenuTable.h"
#include "testing/support/TestApplication.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace qmtest {

QMenu *menuAtItemOf(frame::FCFMAIN &main, const QString &code)
{
    for (const frame::ScreenMenuItem &item : frame::screenMenuItems()) {
        if (item.screenCode != code)
            continue;
        auto *menu = main.findChild<QMenu *>(item.menu);
        QAction *action = main.menuAction(item.menu, item.index);
        // Only the first entry matching code is used: if its menu or action is missing, the result
        // is null and later entries are not tried.
        if (!menu || !action)
            return nullptr;
        QMenuBar &bar = *main.menuBar();
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                          bar.mapTo(&main, bar.actionGeometry(menu->menuAction()).center()));
        settle();
        menu->setActiveAction(action);
        return menu->isVisible() ? menu : nullptr;
    }
    return nullptr;
}

} // namespace qmtest
