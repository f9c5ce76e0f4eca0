#pragma once
// What the toolkit needs of the frame, in one place: the message window, the
// balloon tooltips and the main window's move-repeat timer.
#include <QString>

class QTimer;
class QWidget;

namespace gridkit {

// The message window's notice (style 1, one OK button) or question (style 3,
// Yes and No); icon 1 information, 2 question, 3 warning; defaultButton 2 is
// No. True when the answer was OK or Yes.
bool sheetMessage(int style, int icon, const QString &title, const QString &text, int defaultButton = 1);

// The main window's repeat timer of the move buttons; nullptr without a main window.
QTimer *sheetMoveTimer();
// The window that owns the toolkit's own windows; nullptr without a main window.
QWidget *sheetOwnerWindow();

} // namespace gridkit
