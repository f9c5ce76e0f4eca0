#include "platform/ui/LongWork.h"

#include "platform/ui/Services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct WaitingCall {
    QPointer<QObject> context;
    std::function<void()> call;
};

struct State {
    int depth = 0;
    bool turning = false;
    // The depth of the work that put the busy pointer up; 0 while it is not up.
    int pointerDepth = 0;
    QElapsedTimer sinceTurn;
    // The modal window that was up when each piece of work began, innermost last.
    std::vector<QPointer<QWindow>> modalAtStart;
    std::vector<WaitingCall> waiting;
    std::vector<QPointer<QObject>> closing;
};

State &state()
{
    static State s;
    return s;
}

bool guiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// Drops what the user does while work is under way and holds closes back
// until it has ended; repaints, timers and posted calls pass.
class InputDrop : public QObject {
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // A window closed in the middle would pull its screen from under
            // the work; lost, the user's wish to close would be ignored.
            LongWork::closeWhenIdle(receiver);
            event->ignore();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }
};

QWindow *modalWindow()
{
    return guiApplication() ? QGuiApplication::modalWindow() : nullptr;
}

} // namespace

LongWork::LongWork()
{
    State &s = state();
    ++s.depth;
    s.sinceTurn.start();
    s.modalAtStart.emplace_back(modalWindow());
}

LongWork::~LongWork()
{
    State &s = state();
    s.modalAtStart.pop_back();
    if (--s.depth < s.pointerDepth) {
        s.pointerDepth = 0;
        if (guiApplication())
            QGuiApplication::restoreOverrideCursor();
    }
    if (s.depth > 0)
        return;
    std::vector<WaitingCall> waiting;
    waiting.swap(s.waiting);
    for (WaitingCall &w : waiting)
        if (w.context)
            whenIdle(w.context, std::move(w.call));
}

void LongWork::turn() noexcept
{
    State &s = state();
    if (s.depth == 0 || s.turning || s.sinceTurn.elapsed() < kMomentMs || !guiApplication())
        return;
    try {
        if (s.pointerDepth == 0) {
            s.pointerDepth = s.depth;
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        services().processEvents();
    } catch (...) {
        // A failing handler must not break off the work that let it run.
    }
    s.sinceTurn.start();
}

void LongWork::turnWith(const std::function<void()> &pump)
{
    State &s = state();
    if (s.depth == 0 || s.turning || !guiApplication() || modalWindow() != s.modalAtStart.back()) {
        pump();
        return;
    }
    s.turning = true;
    InputDrop drop;
    QCoreApplication::instance()->installEventFilter(&drop);
    try {
        pump();
    } catch (...) {
        // A failing handler must not break off the work that let it run.
    }
    QCoreApplication::instance()->removeEventFilter(&drop);
    s.turning = false;
}

bool LongWork::turning() noexcept
{
    return state().turning;
}

bool LongWork::running() noexcept
{
    return state().depth > 0;
}

void LongWork::whenIdle(QObject *context, std::function<void()> then)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [guard = QPointer<QObject>(context), then = std::move(then)]() mutable {
            State &s = state();
            if (s.depth > 0)
                s.waiting.push_back({guard, std::move(then)});
            else
                then();
        },
        Qt::QueuedConnection);
}

void LongWork::closeWhenIdle(QObject *window)
{
    if (!window)
        return;
    std::vector<QPointer<QObject>> &closing = state().closing;
    std::erase_if(closing, [](const QPointer<QObject> &w) { return w.isNull(); });
    if (std::find(closing.begin(), closing.end(), window) != closing.end())
        return;
    closing.emplace_back(window);
    whenIdle(window, [window] {
        std::erase(state().closing, window);
        QMetaObject::invokeMethod(window, "close");
    });
}

} // namespace ui
