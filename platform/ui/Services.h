#pragma once
// Every modal interaction and every reading of the machine (clock, screen,
// cursor, clipboard) goes through one service object, so that tests answer
// questions, read the exact Korean texts and run without a display.
#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QAction;
class QMenu;
class QWidget;

namespace ui {

enum class Icon { None, Critical, Question, Exclamation, Information };

// Button sets and answers keep the classic message-box numbers.
enum class Buttons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The answers a button set offers, in button order (defaultButton 1 is the first).
std::vector<int> answersOf(Buttons buttons);
// The answer Enter gives: the default button's, or the first button's when
// defaultButton names no button of the set.
int defaultAnswer(Buttons buttons, int defaultButton);

struct SaveFileRequest {
    QString title;
    QString initialDir;
    QString fileName;   // proposed name
    QString filter;     // Qt filter text, e.g. "Excel (*.xls)"
    QString defaultExt; // without the dot
};

class Services {
public:
    virtual ~Services() = default;

    // defaultButton is 1-based, as in the classic call.
    virtual int messageBox(const QString &text, const QString &title, Icon icon = Icon::None,
                           Buttons buttons = Buttons::OK, int defaultButton = 1) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> saveFileName(const SaveFileRequest &request) = 0;
    // title: the dialog's caption; empty keeps the toolkit's own.
    virtual std::optional<QColor> chooseColor(const QColor &initial, const QString &title = {}) = 0;
    // Runs one of our own modal windows (lookups, pop-ups, message window) and gives its result code.
    virtual int execDialog(QDialog &dialog) = 0;
    // Shows a pop-up menu at a screen position (pixels) and gives the entry
    // chosen, or nullptr when the menu was dismissed.
    virtual QAction *execMenu(QMenu &menu, const QPoint &pos) = 0;

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
    virtual void clearClipboard() = 0;
    // Opens a file with the desktop's program for its type; false when none could.
    virtual bool openDocument(const QString &path) = 0;

    virtual QDateTime now() = 0;       // local time
    virtual quint32 tickCount() = 0;   // milliseconds since an arbitrary start
    virtual QSize screenSize() = 0;    // pixels
    virtual QPoint cursorPos() = 0;    // screen pixels
    virtual void setCursorPos(const QPoint &pos) = 0;
    // False where the display server ignores pointer moves (Wayland, offscreen);
    // a glide then leaves the pointer alone instead of pretending to move it.
    virtual bool cursorMovable() { return true; }
    // The mouse buttons held down now, as the window system knows them: a
    // press it has not handed on to the program yet counts.
    virtual Qt::MouseButtons mouseButtons();
    virtual void beep() = 0;
    // The sound of a message kind, by the classic numbers (0x10 error, 0x20
    // question, 0x30 warning, 0x40 information); where there is only one
    // sound, that one.
    virtual void messageBeep(unsigned kind)
    {
        (void)kind;
        beep();
    }
    // Lets waiting loops keep the program's windows alive.
    virtual void processEvents() = 0;
};

// The process-wide service; the Qt implementation unless a test installed another.
// A program that links no Qt implementation (qm_ui) installs one of its own.
Services &services();
// Installs a service (not owned); nullptr goes back to the Qt implementation.
// Gives the one installed before (nullptr for the Qt implementation).
Services *setServices(Services *s);

// Shorthands for the common calls.
inline int msgBox(const QString &text, const QString &title, Icon icon = Icon::None,
                  Buttons buttons = Buttons::OK, int defaultButton = 1)
{
    return services().messageBox(text, title, icon, buttons, defaultButton);
}

// The routines' common trap: show the error's text in a warning box and go on
// with the next step. Returns false when the step failed.
bool tryStep(const std::function<void()> &step, const QString &title = QStringLiteral("자료 관리"));
void showError(const std::exception &e, const QString &title = QStringLiteral("자료 관리"));

// Maps the Korean faces the system names ("굴림체", "굴림", "돋움체", "돋움", …) to installed faces.
void installKoreanFontSubstitutes();

} // namespace ui
