#include "platform/ui/TypedAhead.h"

#include "platform/ui/LongWork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>

// Qt's own way into its shortcut map for a key about to be delivered, as the
// window system's keys go (exported by Qt's gui library for its test tools).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text, bool autorep, ushort count);

namespace ui::typedAhead {

namespace {

struct Signature {
    int key;
    Qt::KeyboardModifiers modifiers;
    quint64 stamp;
    bool operator==(const Signature &) const = default;
};

Signature signatureOf(const QKeyEvent &key)
{
    return {key.key(), key.modifiers(), key.timestamp()};
}

// A key held, and the window (or the focus in it) it was typed into: gone
// by the time it is handed on, the key is lost with it, as it would have been.
struct Held {
    std::unique_ptr<QKeyEvent> key;
    QPointer<QObject> typedInto;
};

struct State {
    std::deque<Held> held;
    // A press whose shortcut override was held: its press itself comes next.
    std::optional<Signature> overrideHeld;
    bool handing = false;
    bool queued = false;
};

State &state()
{
    static State s;
    return s;
}

std::unique_ptr<QKeyEvent> pressOf(const QKeyEvent &key)
{
    auto press = std::make_unique<QKeyEvent>(QEvent::KeyPress, key.key(), key.modifiers(), key.nativeScanCode(),
                                             key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                             key.isAutoRepeat(), ushort(key.count()));
    press->setTimestamp(key.timestamp());
    return press;
}

void handOnFirst();
void queueHandOn();

void waitForTheKeysWindow()
{
    static QMetaObject::Connection waiting;
    if (waiting)
        return;
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    waiting = QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow *window) {
        if (!window)
            return;
        QObject::disconnect(waiting);
        queueHandOn();
    });
}

void queueHandOn()
{
    State &s = state();
    if (s.queued || s.held.empty())
        return;
    s.queued = true;
    // Posted now, it comes after what the work posted to follow it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            state().queued = false;
            handOnFirst();
        },
        Qt::QueuedConnection);
}

// Drops the keys of windows that have gone from the front of the queue.
void dropOrphans()
{
    auto &held = state().held;
    while (!held.empty() && !held.front().typedInto)
        held.pop_front();
}

// Hands the first key held on as the window system would: to the shortcuts
// first, then to the window with the focus, which gives it to its focus.
// Each key is a piece of work of its own, whose end queues the next.
void handOnFirst()
{
    State &s = state();
    dropOrphans();
    if (LongWork::running() || s.held.empty())
        return; // the end of that work queues it again
    QWindow *window = QGuiApplication::focusWindow();
    QObject *focus = QGuiApplication::focusObject();
    if (!window || !focus) {
        // Between a window that goes and the one the window manager activates
        // next, none has the keys: they go to that one.
        waitForTheKeysWindow();
        return;
    }
    const std::unique_ptr<QKeyEvent> key = std::move(s.held.front().key);
    s.held.pop_front();
    {
        const QScopedValueRollback<bool> handing(s.handing, true);
        if (key->type() != QEvent::KeyPress ||
            !qt_sendShortcutOverrideEvent(focus, key->timestamp(), key->key(), key->modifiers(), key->text(),
                                          key->isAutoRepeat(), ushort(key->count())))
            QCoreApplication::sendEvent(window, key.get());
    }
    // A key that started no work still leaves the rest waiting.
    queueHandOn();
}

} // namespace

bool hold(QObject *receiver, QEvent &event)
{
    State &s = state();
    const QEvent::Type type = event.type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto &key = static_cast<QKeyEvent &>(event);
    if (type == QEvent::KeyPress && s.overrideHeld == signatureOf(key)) {
        s.overrideHeld.reset();
        return true; // the press whose override was held, now on its way to the focus
    }
    // The receiver is what the key reached: its window, or the focus in it.
    if (type == QEvent::KeyRelease)
        s.held.push_back({std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent *>(key.clone())), receiver});
    else
        s.held.push_back({pressOf(key), receiver});
    if (type == QEvent::ShortcutOverride) {
        // Taken as the focus's own key, it runs no shortcut now; its press comes next.
        s.overrideHeld = signatureOf(key);
        event.accept();
    }
    if (!LongWork::running())
        queueHandOn();
    return true;
}

bool pressWasHeld(const QEvent &event)
{
    if (event.type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent &>(event).key();
    const auto &held = state().held;
    const auto last = std::find_if(held.rbegin(), held.rend(), [key](const Held &h) { return h.key->key() == key; });
    return last != held.rend() && last->key->type() == QEvent::KeyPress;
}

bool pending()
{
    dropOrphans();
    return !state().held.empty();
}

bool handingOn()
{
    return state().handing;
}

void workEnded()
{
    queueHandOn();
}

} // namespace ui::typedAhead
