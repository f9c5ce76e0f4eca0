#pragma once
// The main window's menus: which item opens which screen. The item indexes are
// the menu arrays' own (the gaps between them carry nothing).
#include <QString>
#include <vector>

namespace frame {

struct ScreenMenuItem {
    QString menu;     // "mnusub01" or "mnusub02"
    int index;
    QString caption;
    QString screenCode;
};

struct MenuGroup {
    QString menu;
    QString caption;
};

const std::vector<MenuGroup> &screenMenus();
const std::vector<ScreenMenuItem> &screenMenuItems();
// The screen code of a menu item, empty when the menu has no such index.
QString screenCodeFor(const QString &menu, int index);

// The window menu (mnuwinsub) by index.
enum class WindowMenuItem { TileVertical = 0, TileHorizontal = 1, Cascade = 2, ArrangeIcons = 3, WindowList = 4 };
const std::vector<QString> &windowMenuCaptions();

} // namespace frame
