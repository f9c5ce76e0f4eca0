/*
 * Builds a QMenu for one call from item texts, enabled flags, check marks and an optional disabled
 * title, and runs it through ui::services().execMenu at the given point or the mouse cursor. Each
 * item keeps its 1-based position as its data, so separators take a number too, and that number is
 * returned.
 */
#include "app/grid/PopupMenu.h"

#include "platform/ui/Services.h"

#include <QMenu>

namespace gridkit {

int32_t PopupMenu::CreatPopup(const QStringList &items, const std::vector<bool> &enabled,
                              const std::vector<bool> &marks, const QString &title, int32_t x, int32_t y)
{
    QPoint at(x, y);
    // Either coordinate at -1 puts the menu at the cursor.
    if (x == -1 || y == -1)
        at = ui::services().cursorPos();
    QMenu menu;
    if (!title.trimmed().isEmpty()) {
        menu.addAction(title)->setEnabled(false);
        menu.addSeparator();
    }
    for (int i = 1; i <= items.size(); ++i) {
        const auto k = size_t(i - 1);
        if (items[i - 1].trimmed() == u"-") {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(items[i - 1]);
        action->setData(i);
        // An item without an enabled flag is disabled; one without a mark is unchecked.
        action->setEnabled(k < enabled.size() && enabled[k]);
        if (k < marks.size() && marks[k]) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    QAction *chosen = ui::services().execMenu(menu, at);
    // No choice or a disabled action, the title included, returns 0.
    return chosen && chosen->isEnabled() ? chosen->data().toInt() : 0;
}

} // namespace gridkit
