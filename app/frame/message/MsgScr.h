#pragma once
// fnMsgScr: the one entry point of the message window.
//
//   mode 0 show, 1 close, 2 update (of an open please-wait or progress window);
//   style 0 please-wait, 1 OK, 2 Close, 3 Yes/No, 4 progress bar;
//   icon 0 none, 1 information, 2 question, 3 warning, 4 error;
//   defaultButton 0 none, else the first button, or 2 for No on a Yes/No question;
//   mousePointer 0 leaves the application-wide pointer, else sets it (11 hourglass).
//
// A modal show (styles 1 to 3) waits through the ui services, so the scripted
// double answers it, and returns gMsgResult: 1 OK, 2 Close, 3 Yes, 4 No, 0
// closed without a button. Everything else returns 0; a failure returns -1.
//
// A show while a please-wait or progress window is open takes that window over
// with the new text. Called from another thread, the modeless modes are handed
// to the user-interface thread and return 0 at once, so a worker is never held
// up by the window; a question from another thread is refused with -1.
#include <QString>
#include <cstdint>

namespace frame {

class FrmMsgScr;

int32_t fnMsgScr(int32_t mode, int32_t style, int32_t icon, const QString &title, const QString &text,
                 float percent = 0, int32_t defaultButton = 0, int32_t mousePointer = 0);

// The open window, or nullptr.
FrmMsgScr *msgScrWindow();

// A please-wait or progress window for the length of a scope: shown when made,
// closed when the scope ends, however it ends, so a failing step never leaves
// the window and the hourglass behind.
class ProgressWindow {
public:
    ProgressWindow(int32_t style, int32_t icon, const QString &title, const QString &text, int32_t mousePointer = 11);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // A blank title or text keeps the one shown.
    void update(const QString &title, const QString &text, float percent = 0);

private:
    int32_t m_style;
};

} // namespace frame
