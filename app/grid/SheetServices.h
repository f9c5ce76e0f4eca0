#pragma once
// What the toolkit needs of the frame, in one place: the message window, the
// balloon tooltips and the main window's move-repeat timer.
#include <QCoreApplication>
#include <QPointer>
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

// One of the toolkit's program-wide windows: made by make(owner) on first
// use, then kept for the run and deleted before the application goes (a
// window without an owner would otherwise outlive it).
template <class Window, class Make>
Window &singleWindow(Make make)
{
    static QPointer<Window> window;
    if (!window) {
        window = make(sheetOwnerWindow());
        static bool cleanupAdded = false;
        if (!cleanupAdded) {
            cleanupAdded = true;
            qAddPostRoutine([] { delete window.data(); });
        }
    }
    return *window;
}

} // namespace gridkit
