#include "platform/ui/AheadOfModal.h"

#include "platform/ui/Activation.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>
// Private: QGuiApplicationPrivate::isWindowBlocked tells which modal window
// blocks a window; no public call does.
#include <private/qguiapplication_p.h>
// Semi-public (QPA): a held key goes on as the window system gives keys, to
// the shortcuts first and then the focus, through its own entry.
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace ui::aheadOfModal {

namespace {

// A window manager hands the keyboard back within this after a modal window
// went; past it, the keyboard is taken to have gone elsewhere (another
// program), and the customer's input waits no longer.
constexpr int kKeyboardBackMs = 5000;

// A modal window up, and the screen the keys went to as it came up.
struct Modal {
    QPointer<QWindow> window;
    QPointer<QWidget> screen;
    // When it was exposed, and the customer could first see it.
    std::optional<qint64> seenSince;
};

// A key as the window system gave it and the screen it was typed into, or
// the close of a window.
struct Held {
    QEvent::Type type = QEvent::None;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    ushort count = 1;
    quint64 stamp = 0;
    QPointer<QWidget> screen;
    QPointer<QObject> closes;
    bool isClose = false;
};

struct State {
    // The modal windows up, in the order they came up.
    std::vector<Modal> modals;
    std::deque<Held> held;
    // The press whose shortcut override was held: the press itself comes next.
    std::optional<Held> lastHeld;
    // The modal window what is read now is read ahead of.
    QWindow *readingAheadOf = nullptr;
    bool handing = false;
    bool handOnQueued = false;
};

State &state()
{
    static State s;
    return s;
}

Modal *modalOf(const QWindow *window)
{
    State &s = state();
    const auto found = std::find_if(s.modals.begin(), s.modals.end(),
                                    [window](const Modal &m) { return m.window && m.window == window; });
    return found != s.modals.end() ? &*found : nullptr;
}

// The screen a widget lies in: its sub window in the workspace, else its window.
QWidget *screenOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub;
    return widget ? widget->window() : nullptr;
}

// The screen the customer types into now.
QWidget *typedInto()
{
    QWidget *window = keysWindow();
    QWidget *focus = window ? window->focusWidget() : nullptr;
    return screenOf(focus ? focus : window);
}

bool sameKey(const Held &a, const Held &b)
{
    return !a.isClose && !b.isClose && a.key == b.key && a.modifiers == b.modifiers && a.stamp == b.stamp &&
           a.type == b.type;
}

// Whether the screen a key was typed into has the keyboard now.
bool hasTheKeyboard(const QWidget &screen)
{
    QWidget *focus = QApplication::focusWidget();
    QWindow *window = screen.window()->windowHandle();
    return screen.isVisible() && window && window == QGuiApplication::focusWindow() &&
           (focus ? screen.isAncestorOf(focus) || focus == &screen : screen.isWindow());
}

enum class Keyboard { Back, Elsewhere, Nowhere };

Keyboard keyboardFor(const QPointer<QWidget> &screen)
{
    if (!screen || !screen->isVisible())
        return Keyboard::Elsewhere;
    const QWindow *focus = QGuiApplication::focusWindow();
    if (!focus || !focus->isVisible())
        return Keyboard::Nowhere;
    return hasTheKeyboard(*screen) ? Keyboard::Back : Keyboard::Elsewhere;
}

// Waits, reading none of the customer's input, until the keyboard has come
// back to screen or gone elsewhere. Where it stands counts once the events
// that came with the activation are handled: a window is active a moment
// before its focus is.
bool keyboardComesBack(const QPointer<QWidget> &screen)
{
    Keyboard where = keyboardFor(screen);
    if (where != Keyboard::Nowhere)
        return where == Keyboard::Back;
    // A modal window that goes hands the keyboard to its owner, if it has
    // one; the program calls it back where the keys wait for it.
    takeActivation(*screen->window());
    QEventLoop wait;
    QTimer settle;
    settle.setSingleShot(true);
    settle.setInterval(0);
    QObject::connect(&settle, &QTimer::timeout, &wait, [&] {
        where = keyboardFor(screen);
        if (where != Keyboard::Nowhere)
            wait.quit();
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &wait, [&settle] { settle.start(); });
    QTimer::singleShot(kKeyboardBackMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    return where == Keyboard::Back;
}

void deliver(const Held &key)
{
    const QScopedValueRollback<bool> handing(state().handing, true);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        key.screen->window()->windowHandle(), ulong(key.stamp), key.type, key.key, key.modifiers, key.text,
        key.autoRepeat, key.count);
}

void queueHandOn();

// Hands on what was held, in the order given, once the work has ended and
// no modal window is up.
void handOn()
{
    State &s = state();
    s.handOnQueued = false;
    while (!s.held.empty() && s.modals.empty()) {
        if (LongWork::running()) {
            queueHandOn();
            return;
        }
        const Held next = s.held.front();
        if (next.isClose) {
            s.held.pop_front();
            LongWork::close(next.closes);
            continue;
        }
        const bool back = keyboardComesBack(next.screen);
        // Waiting, a modal window may have come up: the key waits for it too.
        if (!s.modals.empty())
            return;
        s.held.pop_front();
        if (back)
            deliver(next);
    }
}

void queueHandOn()
{
    State &s = state();
    if (s.handOnQueued || s.held.empty())
        return;
    s.handOnQueued = true;
    LongWork::afterWork(QCoreApplication::instance(), handOn);
}

QWindow *asModal(QObject *receiver)
{
    auto *window = qobject_cast<QWindow *>(receiver);
    return window && window->isTopLevel() && window->modality() != Qt::NonModal ? window : nullptr;
}

void push(Held held)
{
    State &s = state();
    s.held.push_back(std::move(held));
}

} // namespace

void follow(QObject *receiver, const QEvent &event)
{
    State &s = state();
    switch (event.type()) {
    case QEvent::Show:
        if (QWindow *window = asModal(receiver); window && !modalOf(window))
            s.modals.push_back({window, typedInto(), std::nullopt});
        break;
    case QEvent::Expose:
        if (Modal *modal = modalOf(qobject_cast<QWindow *>(receiver));
            modal && !modal->seenSince && modal->window->isExposed())
            modal->seenSince = busy::nowMs();
        break;
    case QEvent::Hide:
        if (auto *window = qobject_cast<QWindow *>(receiver); window && modalOf(window)) {
            std::erase_if(s.modals, [window](const Modal &m) { return !m.window || m.window == window; });
            if (s.modals.empty())
                queueHandOn();
        }
        break;
    default:
        break;
    }
}

QWindow *givenAheadOf(QWindow *window, std::optional<qint64> givenAt)
{
    if (!window || state().modals.empty())
        return nullptr;
    QWindow *modal = modalOf(window) ? window : nullptr;
    if (!modal && !QGuiApplicationPrivate::instance()->isWindowBlocked(window, &modal))
        return nullptr;
    const Modal *up = modalOf(modal);
    // Up while none of the program's windows had the keyboard (the first
    // window of a program that starts), it is the window the keys were for.
    if (!up || !up->screen)
        return nullptr;
    const bool ahead = !up->seenSince || (givenAt && *givenAt < *up->seenSince);
    return ahead ? modal : nullptr;
}

ReadingAhead::ReadingAhead(QWindow &modal) : m_before(std::exchange(state().readingAheadOf, &modal)) {}

ReadingAhead::~ReadingAhead()
{
    state().readingAheadOf = m_before;
}

bool readingAhead()
{
    return state().readingAheadOf != nullptr;
}

QWidget *focusMeantFor()
{
    const Modal *modal = modalOf(state().readingAheadOf);
    QWidget *screen = modal ? modal->screen.data() : nullptr;
    if (!screen)
        return nullptr;
    QWidget *focus = screen->window()->focusWidget();
    return focus && (focus == screen || screen->isAncestorOf(focus)) ? focus : screen;
}

bool hold(QEvent &event)
{
    State &s = state();
    const QEvent::Type type = event.type();
    const Modal *modal = modalOf(s.readingAheadOf);
    if (!modal || (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return false;
    auto &key = static_cast<QKeyEvent &>(event);
    Held held;
    held.type = type == QEvent::KeyRelease ? QEvent::KeyRelease : QEvent::KeyPress;
    held.key = key.key();
    held.modifiers = key.modifiers();
    held.text = key.text();
    held.autoRepeat = key.isAutoRepeat();
    held.count = ushort(key.count());
    held.stamp = key.timestamp();
    held.screen = modal->screen;
    // Taken as the focus's own key, its shortcut override runs no shortcut.
    if (type == QEvent::ShortcutOverride)
        event.accept();
    // The same key reaches the program again on its way to the focus.
    if (s.lastHeld && sameKey(*s.lastHeld, held))
        return true;
    s.lastHeld = held;
    push(held);
    return true;
}

void holdClose(QObject *window)
{
    Held close;
    close.isClose = true;
    close.closes = window;
    push(close);
}

bool handingOn()
{
    return state().handing;
}

} // namespace ui::aheadOfModal
