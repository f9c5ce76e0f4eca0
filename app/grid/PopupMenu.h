#pragma once
// A pop-up menu built, shown and destroyed in one call.
#include <QString>
#include <QStringList>
#include <vector>

namespace gridkit {

class PopupMenu {
public:
    // items from 0; an item "-" (blanks around it allowed) is a separator that
    // still takes its position. A non-blank title comes first, disabled. x or
    // y −1: at the mouse cursor. The 1-based position of the chosen item, 0
    // when the menu was dismissed.
    static int32_t CreatPopup(const QStringList &items, const std::vector<bool> &enabled,
                              const std::vector<bool> &marks, const QString &title, int32_t x, int32_t y);
};

} // namespace gridkit
