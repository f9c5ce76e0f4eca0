#pragma once
// The boxes a screen's window offers the customer, clicked where the style
// draws them: on the menu bar's corner while the screen is maximised, on its
// own title bar while it is shown at its normal size.
class QMdiSubWindow;

namespace frame {
class FCFMAIN;
}

namespace qmtest {

// Where the menu bar shows the restore box of the maximised screen; false
// when the menu bar shows no boxes. The window is the screen's, for callers
// that restore by other ways too.
bool clickRestoreBox(frame::FCFMAIN &main, QMdiSubWindow &window);
// The maximise box on the title bar of a screen shown at its normal size.
void clickMaximiseBox(QMdiSubWindow &window);

} // namespace qmtest
