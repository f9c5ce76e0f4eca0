#include "platform/ui/LongWork.h"

#include "platform/ui/BusyShown.h"
#include "platform/ui/Services.h"
#include "platform/ui/WaitPointer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

namespace ui {

namespace {

struct WaitingCall {
    QPointer<QObject> context;
    std::function<void()> call;
    bool asWork;
};

// The windows up at a moment that take the user's input while they are up:
// modal ones, and pop-ups where asked. Only one that comes up afterwards
// takes it from the work; one that was up and goes away gives none back.
using WindowsUp = std::vector<QPointer<QWindow>>;

struct Frame {
    LongWork::Kind kind;
    // The modal windows that were up when the work began.
    WindowsUp modalAtStart;
};

// What took the user's input when a turn began: a modal window or a pop-up
// that comes up during the turn (a message a timer shows, a menu it opens)
// owns the input while it is up, as one the work itself opened does.
struct Turn {
    WindowsUp up;
};

struct State {
    int depth = 0;
    // Each turn under way, innermost last: a window opened at a turn may
    // run work of its own, whose turns are turns again.
    std::vector<Turn> turns;
    QElapsedTimer sinceTurn;
    // Each piece of work under way, innermost last.
    std::vector<Frame> frames;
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

enum class Popups { Left, Counted };

WindowsUp windowsUp(Popups popups)
{
    WindowsUp up;
    if (guiApplication())
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->isVisible() &&
                (window->modality() != Qt::NonModal || (popups == Popups::Counted && window->type() == Qt::Popup)))
                up.emplace_back(window);
    return up;
}

// Whether a window that takes the input came up since before was taken.
bool openedSince(const WindowsUp &before, Popups popups)
{
    const WindowsUp now = windowsUp(popups);
    return std::any_of(now.begin(), now.end(), [&](const QPointer<QWindow> &window) {
        return std::find(before.begin(), before.end(), window) == before.end();
    });
}

void queueAfterWork(QObject *context, std::function<void()> then, bool asWork)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [guard = QPointer<QObject>(context), then = std::move(then), asWork]() mutable {
            State &s = state();
            if (s.depth > 0) {
                s.waiting.push_back({guard, std::move(then), asWork});
                return;
            }
            std::optional<LongWork> work;
            if (asWork)
                work.emplace(LongWork::Kind::Closing);
            then();
        },
        Qt::QueuedConnection);
}

} // namespace

LongWork::LongWork(Kind kind, std::optional<qint64> since)
{
    State &s = state();
    ++s.depth;
    s.sinceTurn.start();
    s.frames.push_back({kind, windowsUp(Popups::Left)});
    if (s.depth == 1)
        busy::workBegan(since);
}

LongWork::~LongWork()
{
    State &s = state();
    s.frames.pop_back();
    if (--s.depth > 0)
        return;
    busy::workEnded();
    WaitPointer::workEnded();
    // The input the turns left with the window system is read next; nothing
    // else may come to wake the loop for it.
    if (QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher(); dispatcher && guiApplication())
        dispatcher->wakeUp();
    std::vector<WaitingCall> waiting;
    waiting.swap(s.waiting);
    for (WaitingCall &w : waiting)
        if (w.context)
            queueAfterWork(w.context, std::move(w.call), w.asWork);
}

void LongWork::turn() noexcept
{
    State &s = state();
    if (s.depth == 0 || turning() || s.sinceTurn.elapsed() < kMomentMs || !guiApplication())
        return;
    try {
        WaitPointer::workShowsBusy();
        services().processEvents();
    } catch (...) {
        // The database engine turns the loop from its own callbacks, which no
        // error may cross: it would unwind through the engine's statement. A
        // handler's error never comes this far (the application tells it);
        // what is left is the pump's own (memory), and the work goes on
        // without this turn, as it would have without a turn at all.
    }
    s.sinceTurn.start();
}

void LongWork::turnWith(const std::function<void(QEventLoop::ProcessEventsFlags)> &pump)
{
    State &s = state();
    // A modal window the work opened takes the user's input as long as it is up.
    if (s.depth == 0 || !guiApplication() || openedSince(s.frames.back().modalAtStart, Popups::Left)) {
        pump(QEventLoop::AllEvents);
        return;
    }
    // The window system keeps the user's input meanwhile, in the order given,
    // for the windows to read once the work has ended.
    if (turning()) {
        pump(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    s.turns.push_back({windowsUp(Popups::Counted)});
    // A handler's error is told by the application and goes no further; what
    // the pump itself throws is the work's own, and goes to it.
    struct TurnEnds {
        ~TurnEnds() { state().turns.pop_back(); }
    } ends;
    pump(QEventLoop::ExcludeUserInputEvents);
}

bool LongWork::turning() noexcept
{
    const State &s = state();
    return !s.turns.empty() && !openedSince(s.turns.back().up, Popups::Counted);
}

bool LongWork::running() noexcept
{
    return state().depth > 0;
}

bool LongWork::commandMayStart() noexcept
{
    const State &s = state();
    return s.depth == 0 || s.frames.back().kind == Kind::UserInput;
}

bool LongWork::closeMustWait() noexcept
{
    const State &s = state();
    return s.depth > 0 && s.frames.back().kind != Kind::Closing;
}

void LongWork::whenIdle(QObject *context, std::function<void()> then)
{
    queueAfterWork(context, std::move(then), true);
}

void LongWork::afterWork(QObject *context, std::function<void()> then)
{
    queueAfterWork(context, std::move(then), false);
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

void LongWork::close(QObject *window)
{
    if (!window)
        return;
    if (running()) {
        closeWhenIdle(window);
        return;
    }
    const LongWork closing(Kind::Closing);
    QMetaObject::invokeMethod(window, "close");
}

} // namespace ui
