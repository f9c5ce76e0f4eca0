#include "platform/ui/WindowSystemInput.h"

#include "platform/ui/AheadOfModal.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/X11Input.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
// Private: the window system's events pass a handler of the application's
// (QWindowSystemEventHandler) before Qt handles them; no public call sees the
// input Qt drops for a window a modal one blocks, nor lets a key addressed to
// a closed pop-up go elsewhere.
#include <qpa/qwindowsysteminterface_p.h>
// Private: whether a modal window blocks a window is a flag of the window's
// own, which the handling above clears while it reads input ahead.
#include <private/qwindow_p.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace ui::windowSystemInput {

namespace {

using WindowSystem = QWindowSystemInterfacePrivate;

// A pop-up that closed, the window of the window system's it had (which it
// loses as it closes, so that input still on its way to that window finds no
// window of Qt's), and the window the keyboard went back to.
struct ClosedPopup {
    QPointer<QWindow> popup;
    WId window = 0;
    QPointer<QWindow> keyboardBack;
};

// Only the last few closed can still have input on its way.
std::deque<ClosedPopup> &closedPopups()
{
    static std::deque<ClosedPopup> closed;
    return closed;
}

const ClosedPopup *closedPopup(const std::function<bool(const ClosedPopup &)> &which)
{
    const auto &closed = closedPopups();
    const auto found = std::find_if(closed.rbegin(), closed.rend(), which);
    return found != closed.rend() ? &*found : nullptr;
}

// Where the keyboard went back to as the pop-up closed, where it is still up.
QWindow *keyboardBackFrom(const ClosedPopup *closed)
{
    return closed && closed->keyboardBack && closed->keyboardBack->isVisible() ? closed->keyboardBack.data() : nullptr;
}

// The window under the pointer a click outside any pop-up goes to.
QWindow *windowUnder(QPoint global)
{
    QWindow *under = QGuiApplication::topLevelAt(global);
    return under && under->type() != Qt::Popup ? under : nullptr;
}

// The window the keyboard goes back to when a pop-up closes: the one it
// was opened over.
QWindow *keyboardGoesBackFrom(QWindow &popup)
{
    for (QWindow *w = popup.transientParent(); w; w = w->transientParent())
        if (w->type() != Qt::Popup && w->isVisible())
            return w;
    QWindow *focus = QGuiApplication::focusWindow();
    return focus && focus != &popup && focus->type() != Qt::Popup ? focus : nullptr;
}

// Lets input through to a window a modal one blocks while it is read ahead:
// the application decides what becomes of it, and delivers none of it.
class Unblocked {
public:
    explicit Unblocked(QWindow *window) : m_window(window)
    {
        if (m_window)
            m_was = std::exchange(QWindowPrivate::get(m_window)->blockedByModalWindow, false);
    }
    ~Unblocked()
    {
        if (m_window)
            QWindowPrivate::get(m_window)->blockedByModalWindow = m_was;
    }
    Unblocked(const Unblocked &) = delete;
    Unblocked &operator=(const Unblocked &) = delete;

private:
    QPointer<QWindow> m_window;
    bool m_was = false;
};

// The window an input is for and when it was given, where it is input that
// a modal window could keep from where it was given.
struct Addressed {
    QWindow *window = nullptr;
    std::optional<qint64> givenAt;
};

std::optional<Addressed> addressed(WindowSystem::WindowSystemEvent &event)
{
    const auto stamped = [](const WindowSystem::InputEvent &input) {
        return Addressed{input.window, busy::givenAtStamp(quint32(input.timestamp))};
    };
    switch (event.type) {
    case WindowSystem::Key:
    case WindowSystem::Wheel:
    case WindowSystem::Touch:
    case WindowSystem::Tablet:
        return stamped(static_cast<WindowSystem::InputEvent &>(event));
    case WindowSystem::Mouse: {
        // A move is no input given to a window; a blocked one never sees it.
        const auto &mouse = static_cast<WindowSystem::MouseEvent &>(event);
        if (mouse.buttonType == QEvent::MouseMove || mouse.buttonType == QEvent::NonClientAreaMouseMove)
            return std::nullopt;
        return stamped(mouse);
    }
    case WindowSystem::Close:
        return Addressed{static_cast<WindowSystem::CloseEvent &>(event).window, std::nullopt};
    default:
        return std::nullopt;
    }
}

// A pop-up that has closed, and so takes no input any more.
bool isClosedPopup(const QWindow *window)
{
    return window && window->type() == Qt::Popup && !window->isVisible();
}

class Hook : public QWindowSystemEventHandler {
public:
    bool sendEvent(WindowSystem::WindowSystemEvent *event) override
    {
        if (event->type == WindowSystem::Key)
            toWhereTheKeyboardWent(static_cast<WindowSystem::KeyEvent &>(*event));
        else if (event->type == WindowSystem::Mouse)
            toWhatIsUnderThePointer(static_cast<WindowSystem::MouseEvent &>(*event));
        if (const std::optional<Addressed> to = addressed(*event))
            if (QWindow *modal = aheadOfModal::givenAheadOf(to->window, to->givenAt)) {
                const aheadOfModal::ReadingAhead reading(*modal);
                const Unblocked unblocked(to->window);
                QWindowSystemEventHandler::sendEvent(event);
                return true;
            }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    static void toWhereTheKeyboardWent(WindowSystem::KeyEvent &key)
    {
        if (!isClosedPopup(key.window))
            return;
        const QWindow *popup = key.window;
        if (QWindow *back = keyboardBackFrom(closedPopup([popup](const ClosedPopup &c) { return c.popup == popup; })))
            key.window = back;
    }

    // A pop-up holds the pointer as it holds the keyboard: a click given
    // after the key that closed it goes to the window under it. A press it
    // took while it was up was its own (a click outside closes it), and so is
    // the release that ends that press.
    void toWhatIsUnderThePointer(WindowSystem::MouseEvent &mouse)
    {
        const QEvent::Type type = mouse.buttonType;
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (press)
            m_pressMovedFrom = nullptr;
        if (!isClosedPopup(mouse.window) || type == QEvent::MouseMove)
            return;
        if (!press && mouse.window != m_pressMovedFrom)
            return;
        QWindow *under = windowUnder(mouse.globalPos.toPoint());
        if (!under)
            return;
        if (press)
            m_pressMovedFrom = mouse.window;
        mouse.window = under;
        mouse.localPos = under->mapFromGlobal(mouse.globalPos);
    }

    // The closed pop-up whose press went to the window under the pointer.
    QPointer<QWindow> m_pressMovedFrom;
};

} // namespace

void install()
{
    static Hook hook;
    WindowSystem::installWindowSystemEventHandler(&hook);
    const auto hadWindow = [](WId gone) {
        return closedPopup([gone](const ClosedPopup &c) { return c.window == gone; });
    };
    x11Input::install({
        [hadWindow](WId gone) { return keyboardBackFrom(hadWindow(gone)); },
        [hadWindow](WId gone, QPoint at) { return hadWindow(gone) ? windowUnder(at) : nullptr; },
    });
}

void follow(QObject *receiver, const QEvent &event)
{
    auto *popup = qobject_cast<QWindow *>(receiver);
    if (!popup || popup->type() != Qt::Popup)
        return;
    if (event.type() != QEvent::Hide)
        return;
    const QPlatformWindow *own = popup->handle();
    auto &closed = closedPopups();
    closed.push_back({popup, own ? own->winId() : 0, keyboardGoesBackFrom(*popup)});
    if (closed.size() > 8)
        closed.pop_front();
}

} // namespace ui::windowSystemInput
