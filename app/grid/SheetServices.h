#pragma once
// What the toolkit needs of the frame, in one place: the message window, the
// balloon tooltips and the main window's move-repeat timer.
#include <QString>

class QTimer;
class QWidget;

namespace gridkit {

struct SheetTip;

// The message window's call: style 1 one OK button, 3 Yes and No; icon 1
// information, 2 question, 3 warning; defaultButton 1-based. True when the
// answer was Yes (or OK).
bool sheetMessage(int style, int icon, const QString &title, const QString &text, int defaultButton = 1);

// Puts a slot's tooltip on its control.
void applySheetTip(const SheetTip &tip);

// The main window's repeat timer of the move buttons; nullptr without a main window.
QTimer *sheetMoveTimer();
// The window that owns the toolkit's own windows; nullptr without a main window.
QWidget *sheetOwnerWindow();

} // namespace gridkit
