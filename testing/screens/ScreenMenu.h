#pragma once
// The main window's menus as the customer reaches a screen's item in them.
class QMenu;
class QString;

namespace frame {
class FCFMAIN;
}

namespace qmtest {

// The menu of the menu bar that holds code's item, opened with a click on its
// title, with that item made current as the arrow keys do; null when there is
// none, or it did not open.
QMenu *menuAtItemOf(frame::FCFMAIN &main, const QString &code);

} // namespace qmtest
