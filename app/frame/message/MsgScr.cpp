/*
 * Keeps at most one message window in g_window and drives it through fnMsgScr: mode 1 closes it,
 * mode 2 changes its title, lines and bar, and mode 0 shows it. A show is either modal, run
 * through the ui services' dialog loop and returning gMsgResult, or modeless, shown without taking
 * focus. Calls from other threads are posted to the application's thread. ProgressWindow brackets
 * a scope with a show and a close.
 */
#include "app/frame/message/MsgScr.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/message/FrmMsgScr.h"
#include "app/frame/message/MsgScrRules.h"
#include "app/frame/message/ScreenPointer.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace frame {

namespace {

// A QPointer, so it reads null once the window is destroyed by any path, not only by closeWindow.
QPointer<FrmMsgScr> g_window;
// True only while execDialog runs; closeWindow and showWindow test it so the window that loop
// still uses is neither deleted at once nor reused.
bool g_inModalLoop = false;

void closeWindow()
{
    FrmMsgScr *w = g_window;
    // Cleared before close and Form_Unload run, so a nested call reached during them finds no
    // window and returns.
    g_window = nullptr;
    if (!w)
        return;
    w->close();
    w->Form_Unload();
    // A window still inside its modal loop is deleted once the loop has let go of it.
    if (g_inModalLoop)
        w->deleteLater();
    else
        delete w;
}

int32_t showWindow(int32_t style, int32_t icon, const QString &title, const QString &text, int32_t defaultButton)
{
    // An unknown style or icon returns -1 before any window is touched.
    if (!isMsgStyle(style) || !isMsgKind(icon))
        return -1;
    const bool modal = isModalStyle(style);
    FrmMsgScr *w = g_window;
    // A modal show never reuses the open window, and no window is reused while a modal loop runs.
    // A please-wait window open when a Yes/No question comes is closed and a new one made, while a
    // progress show over it resets and refills it.
    if (w && (modal || g_inModalLoop)) {
        closeWindow();
        w = nullptr;
    }
    if (w) {
        w->resetToInitial();
    } else {
        w = new FrmMsgScr(gMainForm);
        g_window = w;
    }
    w->setKind(icon);
    w->setTitle(title);
    // A blank text keeps the placeholder line left by creation or resetToInitial.
    if (!vb::Trim(text).isEmpty())
        w->setLines(msgLines(text));
    w->showButtons(style);
    gMsgDefault = defaultAfterShow(style, defaultButton, gMsgDefault);
    w->setInfo(infoLine(style));
    w->sbForm_InitPosition(style);

    if (modal) {
        if (const unsigned beep = msgKind(icon).beep)
            ui::services().messageBeep(beep);
        // The QPointer catches the window being deleted inside the loop, and the g_window test
        // catches a nested show replacing it; in either case this call leaves the current window
        // alone.
        QPointer<FrmMsgScr> shown(w);
        w->setModal(true);
        g_inModalLoop = true;
        ui::services().execDialog(*w);
        g_inModalLoop = false;
        if (shown && g_window == shown)
            closeWindow();
        // Whatever gMsgResult holds after the loop; -1 if nothing set it meanwhile.
        return gMsgResult;
    }
    // It asks nothing: the keys stay with the screen whose work shows it,
    // where an exit given meanwhile is known for one. A window manager would
    // activate a new dialog unless it says both.
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    // Set only when missing, since changing flags on a shown widget hides it, and a reused window
    // may already be showing.
    if (!w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        w->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    w->show();
    w->raise();
    ui::busy::shown();
    // Lets the window paint before control goes back to the caller's work.
    ui::services().processEvents();
    return 0;
}

int32_t updateWindow(int32_t style, const QString &title, const QString &text, float percent)
{
    FrmMsgScr *w = g_window;
    // With no window open an update does nothing and still returns 0.
    if (!w)
        return 0;
    if (!vb::Trim(title).isEmpty())
        w->setTitle(vb::Trim(title));
    if (!vb::Trim(text).isEmpty())
        w->replaceLines(msgLines(text));
    // Only style 4 moves the bar; the style is the caller's, not the one the window was shown
    // with.
    if (style == 4)
        w->setPercent(percent);
    w->raise();
    ui::services().processEvents();
    return 0;
}

bool onUiThread()
{
    auto *app = QCoreApplication::instance();
    // Without an application object, any thread counts as the UI thread.
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

int32_t fnMsgScr(int32_t mode, int32_t style, int32_t icon, const QString &title, const QString &text,
                 float percent, int32_t defaultButton, int32_t mousePointer)
{
    if (!onUiThread()) {
        // A question cannot wait on another thread, so it is refused; every other call is posted
        // and rerun on the UI thread, and its own result is lost.
        if (mode == 0 && isModalStyle(style))
            return -1;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] { fnMsgScr(mode, style, icon, title, text, percent, defaultButton, mousePointer); },
            Qt::QueuedConnection);
        return 0;
    }
    // Starts at -1 so a failed or refused call reads as failure.
    gMsgResult = -1;
    try {
        if (mode == 1) {
            closeWindow();
            setScreenMousePointer(0);
            return 0;
        }
        // 0 leaves the pointer, and a value already in force is not set again.
        if (mousePointer != 0 && mousePointer != screenMousePointer())
            setScreenMousePointer(mousePointer);
        if (mode == 2)
            return updateWindow(style, title, text, percent);
        if (mode != 0)
            return 0;
        return showWindow(style, icon, title, text, defaultButton);
    } catch (const std::exception &) {
        // An exception thrown inside the modal loop skips the reset after execDialog, so the flag
        // is cleared here.
        g_inModalLoop = false;
        return -1;
    }
}

FrmMsgScr *msgScrWindow()
{
    return g_window;
}

ProgressWindow::ProgressWindow(int32_t style, int32_t icon, const QString &title, const QString &text,
                               int32_t mousePointer)
    : m_style(style)
{
    fnMsgScr(0, style, icon, title, text, 0, 0, mousePointer);
}

ProgressWindow::~ProgressWindow()
{
    // Closes whatever message window is open at that moment, even one a later show took over.
    fnMsgScr(1, 0, 0, QString(), QString());
}

void ProgressWindow::update(const QString &title, const QString &text, float percent)
{
    // Passes the style given at construction, so a progress window's bar moves and a please-wait
    // window's does not.
    fnMsgScr(2, m_style, 0, title, text, percent);
}

} // namespace frame
