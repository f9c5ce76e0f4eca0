/*
 * Routes the toolkit's message window, repeat timer and owner window to the frame's main window,
 * returning nullptr where there is none.
 */
#include "app/grid/SheetServices.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/message/MsgScr.h"

namespace gridkit {

bool sheetMessage(int style, int icon, const QString &title, const QString &text, int defaultButton)
{
    const int32_t answer = frame::fnMsgScr(0, style, icon, title, text, 0, defaultButton, 0);
    // Answers 1 and 3 count as accepted; every other answer is false.
    return answer == 1 || answer == 3;
}

QTimer *sheetMoveTimer()
{
    return frame::gMainForm ? frame::gMainForm->timss_move() : nullptr;
}

QWidget *sheetOwnerWindow()
{
    return frame::gMainForm;
}

} // namespace gridkit
