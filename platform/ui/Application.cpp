#include "platform/ui/Application.h"

#include "platform/ui/Activation.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/Exits.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "platform/ui/TypedAhead.h"
#include "platform/vb/Error.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>
#include <QWindow>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace ui {

namespace {

using exits::buttonOf;
using exits::isLeft;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::Close:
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

// The button or scroll bar the user holds down, and whether with a key.
struct Held {
    QPointer<QWidget> control;
    bool byKey = false;
};

Held g_held;
// The release the guard gives a scroll bar it lets go, while it is handed on.
const QEvent *g_letGo = nullptr;

// A key that holds a button down, as Space does; its own repeats aside.
bool holdsButton(const QEvent &event)
{
    const auto &key = static_cast<const QKeyEvent &>(event);
    return (key.key() == Qt::Key_Space || key.key() == Qt::Key_Select) && !key.isAutoRepeat();
}

void noteHeld(QObject *receiver, const QEvent &event)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget)
        return; // the press reaches its widget next
    if (event.type() == QEvent::MouseButtonPress && isLeft(event)) {
        auto *slider = qobject_cast<QAbstractSlider *>(widget);
        g_held = {slider ? static_cast<QWidget *>(slider) : buttonOf(widget), false};
    } else if (event.type() == QEvent::KeyPress && holdsButton(event)) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            g_held = {button, true};
    }
}

// What the user holds lets go, without the click its release would run: a
// repeat the press began must not outlive it. A button goes up and says it
// was released, as when the mouse is dragged off it; a scroll bar takes a
// release, which only ends its press.
void letGo()
{
    QPointer<QWidget> control = std::exchange(g_held.control, nullptr);
    if (auto *button = qobject_cast<QAbstractButton *>(control.data())) {
        if (button->isDown()) {
            button->setDown(false);
            emit button->released();
        }
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control.data())) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), slider->mapToGlobal(QPointF(-1, -1)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        const QScopedValueRollback<const QEvent *> passing(g_letGo, &release);
        QCoreApplication::sendEvent(slider, &release);
    }
}

// A window that is blocked by a modal one or loses the activation takes no
// release any more: what is held on it lets go now.
void windowLost(QObject *window)
{
    if (QWidget *control = g_held.control;
        control && (window == control->window() || window == control->window()->windowHandle()))
        letGo();
}

// The window a key closes: where it was read, or where the customer gave it
// when the window it reached became active only after (ui::takeActivation);
// its shortcut override taken for its press.
QObject *closedByKey(QObject *receiver, const QEvent &event)
{
    if (event.type() == QEvent::ShortcutOverride) {
        const auto &key = static_cast<const QKeyEvent &>(event);
        QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers());
        press.setTimestamp(key.timestamp());
        return closedByKey(receiver, press);
    }
    if (QObject *window = exits::windowClosedByKey(receiver, event))
        return window;
    return windowClosedWhereGiven(receiver, event);
}

// What is left of the user's input given at a turn of the loop inside work:
// nothing runs, but a close, and what asks for one, is carried out once the
// work has ended (lost, the user's wish to close would be ignored; carried
// out in the middle, it would pull a screen from under the work), and a
// press that ends lets go.
void drop(QObject *receiver, QEvent &event, const exits::Click &click, bool exitsCount = true)
{
    if (event.type() == QEvent::Close) {
        LongWork::closeWhenIdle(receiver);
        event.ignore();
        return;
    }
    const exits::Exit &exit = click.exit();
    if (QObject *window = !exitsCount ? nullptr : exit.control ? exit.window() : closedByKey(receiver, event))
        LongWork::closeWhenIdle(window);
    if ((event.type() == QEvent::MouseButtonRelease && isLeft(event) && !g_held.byKey) ||
        (event.type() == QEvent::KeyRelease && holdsButton(event) && g_held.byKey))
        letGo();
}

// What is left of the user's input given during work that had shown it was
// busy, wherever it is read (at a turn, or after the work when it let the
// loop no turn): dropped as at a turn. The exits he gave then were given on
// the screen worked on, and close it once: a second one, read after the
// first had closed it, would find the next screen on top.
void dropGivenDuringWork(QObject *receiver, QEvent &event, const exits::Click &click, quint64 work)
{
    static quint64 exitTakenIn = 0;
    const bool exitGiven = click.exit().control || closedByKey(receiver, event);
    drop(receiver, event, click, exitTakenIn != work);
    if (exitGiven)
        exitTakenIn = work;
}

// Input read at a turn of work that was given before the work showed it was
// busy, or while it asked something: keys are typed ahead, and land once the
// work has ended. An exit closes the screen worked on once the work has ended,
// and is that work's exit; any other input (a click) is dropped.
void takeTypedAhead(QObject *receiver, QEvent &event, const exits::Click &click)
{
    const QEvent::Type type = event.type();
    const bool key = type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool exitKey = key && closedByKey(receiver, event);
    if (key && !exitKey && (type != QEvent::KeyRelease || typedAhead::pressWasHeld(event))) {
        typedAhead::hold(receiver, event);
        return;
    }
    if (type == QEvent::ShortcutOverride) {
        event.accept(); // runs no shortcut: the press that comes next is judged
        return;
    }
    dropGivenDuringWork(receiver, event, click, busy::currentWork());
}

// A modal window coming up asks the customer something: he waits for no work
// while it is up, whatever pointer the work left.
bool askingWindow(QObject *receiver)
{
    const auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && widget->isWindow() && widget->isModal();
}

// The box never opens inside the handler that failed: from a paint it would
// paint again inside the paint. An error the user's own input did not bring
// (a paint, a timer) comes again with every repaint or tick, and is told once.
void tellHandlerError(const QString &text, bool byInput)
{
    static QSet<QString> told;
    static QSet<QString> waiting;
    if ((!byInput && told.contains(text)) || waiting.contains(text))
        return;
    if (!byInput)
        told.insert(text);
    waiting.insert(text);
    LongWork::whenIdle(QCoreApplication::instance(), [text] {
        msgBox(text, QStringLiteral("자료 관리"), Icon::Critical);
        waiting.remove(text);
    });
}

} // namespace

void Application::markClosesWindow(QAction &item)
{
    exits::markItem(item);
}

void Application::markClosesWindow(QAbstractButton &button, std::function<QObject *()> window)
{
    exits::markButton(button, std::move(window));
}

void Application::markClosesWindow(QWidget &scope, QKeyCombination key, std::function<QObject *()> window)
{
    exits::markKey(scope, key, std::move(window));
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Qt cannot carry an error through its own code: one a handler lets out
    // would end the program. It is told, and the event counts as handled.
    try {
        return route(receiver, event);
    } catch (const std::exception &e) {
        tellHandlerError(vb::describe(e), isUserInput(event->type()));
    } catch (...) {
        tellHandlerError(vb::standardDescription(0), isUserInput(event->type()));
    }
    return true;
}

bool Application::route(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowDeactivate)
        windowLost(receiver);
    if (type == QEvent::Show && askingWindow(receiver))
        busy::asking();
    if (event == g_letGo || !isUserInput(type))
        return QApplication::notify(receiver, event);
    const exits::Click click(receiver, *event);
    const bool atTurn = LongWork::running() && LongWork::turning();
    // Read at a turn, or after the work, an input is judged by when it was
    // given; a key handed on after work was judged when it was read.
    if (atTurn || (!LongWork::running() && !typedAhead::handingOn())) {
        if (const std::optional<busy::Stretch> stretch = busy::stretchGivenIn(*event)) {
            // Taken as the focus's own key, it runs no shortcut: the key itself
            // comes next, and is dropped as well.
            if (type == QEvent::ShortcutOverride)
                event->accept();
            if (!typedAhead::pressWasHeld(*event) || !typedAhead::hold(receiver, *event))
                dropGivenDuringWork(receiver, *event, click, stretch->work);
            return true;
        }
        if (atTurn) {
            takeTypedAhead(receiver, *event, click);
            return true;
        }
        // Typed after keys that still wait, a key waits behind them.
        if (typedAhead::pending() && typedAhead::hold(receiver, *event))
            return true;
    }
    noteHeld(receiver, *event);

    // A close given outside work is carried out at once.
    std::optional<LongWork> work;
    if (!LongWork::running())
        work.emplace(type == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput);
    const auto deliver = [&] { return QApplication::notify(receiver, event); };
    if (auto *item = qobject_cast<QAction *>(click.exit().control))
        return click.throughPopup() ? exits::pressOnExitItem(*item, click.exit().window, deliver)
                                    : exits::releaseOnExitItem(*item, click.exit().window, deliver);
    return deliver();
}

} // namespace ui
