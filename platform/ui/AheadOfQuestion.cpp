#include "platform/ui/AheadOfQuestion.h"

#include "platform/ui/Activation.h"
#include "platform/ui/LongWork.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <deque>
#include <optional>
#include <vector>

namespace ui::aheadOfQuestion {

namespace {

// A key as the window system gave it, and the screen it was typed into.
struct Held {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    ushort count;
    quint64 stamp;
    QPointer<QWidget> screen;
};

struct State {
    // The screen the keys went to as each question now up came up, innermost last.
    std::vector<QPointer<QWidget>> screens;
    std::deque<Held> held;
    // The press whose shortcut override was held: the press itself comes next.
    std::optional<Held> lastHeld;
    bool handing = false;
    bool readingAhead = false;
};

State &state()
{
    static State s;
    return s;
}

// The screen a widget lies in: its sub window in the workspace, else its window.
QWidget *screenOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub;
    return widget ? widget->window() : nullptr;
}

bool sameKey(const Held &a, const Held &b)
{
    return a.key == b.key && a.modifiers == b.modifiers && a.stamp == b.stamp && a.type == b.type;
}

// Whether the screen a key was typed into has the keyboard now.
bool hasTheKeyboard(const QWidget &screen)
{
    QWidget *focus = QApplication::focusWidget();
    QWindow *window = screen.window()->windowHandle();
    return screen.isVisible() && window && window == QGuiApplication::focusWindow() &&
           (focus ? screen.isAncestorOf(focus) || focus == &screen : screen.isWindow());
}

void handOn()
{
    State &s = state();
    while (!s.held.empty() && !LongWork::running()) {
        const Held key = s.held.front();
        s.held.pop_front();
        if (!key.screen || !hasTheKeyboard(*key.screen))
            continue;
        const QScopedValueRollback<bool> handing(s.handing, true);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            key.screen->window()->windowHandle(), ulong(key.stamp), key.type, key.key, key.modifiers, key.text,
            key.autoRepeat, key.count);
    }
    // A key that started work leaves the rest for that work's end.
    if (!s.held.empty())
        LongWork::afterWork(QCoreApplication::instance(), handOn);
}

} // namespace

Question::Question()
{
    State &s = state();
    QWidget *window = keysWindow();
    QWidget *focus = window ? window->focusWidget() : nullptr;
    s.screens.emplace_back(screenOf(focus ? focus : window));
    // What the window system keeps is read now, before the question blocks
    // the window it was given to: Qt would drop it there, or hand it to the
    // question, which the customer has not seen yet.
    if (LongWork::running() && !LongWork::turning() && !s.readingAhead) {
        const QScopedValueRollback<bool> reading(s.readingAhead, true);
        // Left behind by the turns, it waits for nothing to wake the loop.
        QCoreApplication::eventDispatcher()->wakeUp();
        QCoreApplication::processEvents();
    }
}

Question::~Question()
{
    State &s = state();
    s.screens.pop_back();
    if (s.screens.empty() && !s.held.empty())
        LongWork::afterWork(QCoreApplication::instance(), handOn);
}

bool hold(QEvent &event)
{
    State &s = state();
    const QEvent::Type type = event.type();
    if (s.screens.empty() ||
        (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return false;
    auto &key = static_cast<QKeyEvent &>(event);
    const QEvent::Type given = type == QEvent::KeyRelease ? QEvent::KeyRelease : QEvent::KeyPress;
    const Held held{given,           key.key(),          key.modifiers(),
                    key.text(),      key.isAutoRepeat(), ushort(key.count()),
                    key.timestamp(), s.screens.back()};
    // Taken as the focus's own key, its shortcut override runs no shortcut.
    if (type == QEvent::ShortcutOverride)
        event.accept();
    // The same key reaches the program again on its way to the focus.
    if (s.lastHeld && sameKey(*s.lastHeld, held))
        return true;
    s.lastHeld = held;
    s.held.push_back(held);
    return true;
}

bool handingOn()
{
    return state().handing;
}

bool readingAhead()
{
    return state().readingAhead;
}

} // namespace ui::aheadOfQuestion
