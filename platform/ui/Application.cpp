#include "platform/ui/Application.h"

#include "platform/ui/Activation.h"
#include "platform/ui/AheadOfModal.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/Exits.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "platform/ui/Typing.h"
#include "platform/ui/WindowSystemInput.h"
#include "platform/vb/Error.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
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
    // The piece of work the press began, when it was read outside any.
    std::optional<quint64> work;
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

// The piece of work a press read now begins: none inside work, where a modal
// window the work opened takes its clicks as they come.
std::optional<quint64> workThePressBegins()
{
    if (LongWork::running())
        return std::nullopt;
    return busy::currentWork() + 1;
}

void noteHeld(QObject *receiver, const QEvent &event)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget)
        return; // the press reaches its widget next
    if (event.type() == QEvent::MouseButtonPress && isLeft(event)) {
        auto *slider = qobject_cast<QAbstractSlider *>(widget);
        g_held = {slider ? static_cast<QWidget *>(slider) : buttonOf(widget), false, workThePressBegins()};
    } else if (event.type() == QEvent::KeyPress && holdsButton(event)) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            g_held = {button, true, workThePressBegins()};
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

// Whether an input ends the press of what the user holds: its release, by
// the mouse or by the key that holds it.
bool endsHeldPress(const QEvent &event)
{
    return (event.type() == QEvent::MouseButtonRelease && isLeft(event) && !g_held.byKey) ||
           (event.type() == QEvent::KeyRelease && holdsButton(event) && g_held.byKey);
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

// The window an input asks to close, if any: an exit clicked or keyed.
QObject *exitOf(QObject *receiver, const QEvent &event, const exits::Click &click)
{
    if (click.exit().control)
        return click.exit().window();
    return closedByKey(receiver, event);
}

// One input of the customer's as it reaches the program again on its way (a
// key's shortcut override, its window, its focus).
struct Given {
    bool press = false;
    int code = 0;
    quint64 stamp = 0;
    bool operator==(const Given &) const = default;
};

Given givenOf(const QEvent &event)
{
    const QEvent::Type type = event.type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto &key = static_cast<const QKeyEvent &>(event);
        return {type != QEvent::KeyRelease, key.key(), key.timestamp()};
    }
    if (event.isInputEvent()) {
        const auto &input = static_cast<const QInputEvent &>(event);
        return {type == QEvent::MouseButtonPress, -int(type), input.timestamp()};
    }
    return {false, int(type), 0};
}

enum class ExitTaken {
    Now,       // this input takes the exit of its piece of work
    Already,   // this input took it, as it reached the program before
    ByAnother, // another input took it
};

// The one exit each piece of work takes from what the customer gave during
// it, wherever it is read: a second one, read once the first had closed its
// screen, would find the screen used before on top.
ExitTaken takeExitOf(quint64 work, const QEvent &event)
{
    static quint64 takenIn = 0;
    static Given takenBy;
    const Given given = givenOf(event);
    if (std::exchange(takenIn, work) != work) {
        takenBy = given;
        return ExitTaken::Now;
    }
    return takenBy == given ? ExitTaken::Already : ExitTaken::ByAnother;
}

// Closes a window: read ahead of a modal window, after the keys held before
// it; else as LongWork::close does.
void closeWindow(QObject *window)
{
    if (!window)
        return;
    if (aheadOfModal::readingAhead())
        aheadOfModal::holdClose(window);
    else
        LongWork::close(window);
}

// What is left of input that does not run: a close, and the first exit given
// during a piece of work, close their window (lost, the customer's wish to
// close would be ignored; carried out inside work, it would pull a screen
// from under it); a press that ends lets go.
void drop(QObject *receiver, QEvent &event, const exits::Click &click, std::optional<quint64> work)
{
    if (event.type() == QEvent::ShortcutOverride)
        event.accept(); // taken as the focus's own key, it runs no shortcut
    if (event.type() == QEvent::Close) {
        if (aheadOfModal::readingAhead())
            aheadOfModal::holdClose(receiver);
        else
            LongWork::closeWhenIdle(receiver);
        event.ignore();
        return;
    }
    if (QObject *window = exitOf(receiver, event, click);
        window && (!work || takeExitOf(*work, event) == ExitTaken::Now))
        closeWindow(window);
    if (endsHeldPress(event))
        letGo();
}

// Whether a click lands: a release goes with its press.
bool clickLands(const QEvent &event, const std::function<bool(qint64)> &inStretch)
{
    static QMap<int, bool> pressLanded;
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    const qint64 given = busy::givenAt(event);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        return pressLanded[int(mouse.button())] = !inStretch(given);
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        return pressLanded.value(int(mouse.button()), !inStretch(given));
    default:
        return !inStretch(given);
    }
}

bool isKey(QEvent::Type type)
{
    return type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

// Whether a key goes to a box that takes typed text: the focus of the window
// it reaches, or of the screen it was typed into when read ahead of a modal
// window.
bool goesIntoBox(QObject *receiver)
{
    QObject *focus = receiver;
    if (aheadOfModal::readingAhead())
        focus = aheadOfModal::focusMeantFor();
    else if (auto *window = qobject_cast<QWindow *>(receiver))
        focus = window->focusObject();
    auto *widget = qobject_cast<QWidget *>(focus);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

// Whether an input read outside a turn lands: given before the customer
// could see the program busy, or in a run of typing begun before.
bool lands(QObject *receiver, const QEvent &event)
{
    static Typing typing;
    if (!event.isInputEvent())
        return true;
    // A stamp of no clock of ours counts as given when read, whatever the run.
    if (!busy::believedStamp(event))
        return !busy::stretchGivenIn(event);
    const auto inStretch = [](qint64 given) { return busy::stretchAt(given); };
    if (isKey(event.type()))
        return typing.lands(static_cast<const QKeyEvent &>(event), busy::givenAt(event), goesIntoBox(receiver),
                            {inStretch, busy::busyWorkBegan});
    if (dynamic_cast<const QMouseEvent *>(&event))
        return clickLands(event, inStretch);
    return !busy::stretchGivenIn(event);
}

// When the customer gave the input that starts a piece of work: its stamp,
// or for a shortcut, the key it was given by.
std::optional<qint64> givenMoment(const QEvent &event)
{
    static std::optional<qint64> lastKey;
    if (isKey(event.type()) && event.spontaneous())
        lastKey = busy::givenAtStamp(quint32(static_cast<const QKeyEvent &>(event).timestamp()));
    if (event.type() == QEvent::Shortcut)
        return lastKey;
    if (!event.isInputEvent() || !event.spontaneous())
        return std::nullopt;
    return busy::givenAtStamp(quint32(static_cast<const QInputEvent &>(event).timestamp()));
}

// A press held through work, let go during it: its click would run a command
// the customer gave up on while he waited.
bool releaseOfPressHeldThroughWork(const QEvent &event)
{
    const std::optional<quint64> givenIn = busy::workGivenIn(event);
    return endsHeldPress(event) && g_held.control && g_held.work && givenIn && *givenIn >= *g_held.work;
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

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    windowSystemInput::install();
}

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
    aheadOfModal::follow(receiver, *event);
    windowSystemInput::follow(receiver, *event);
    if (event == g_letGo || !isUserInput(type))
        return QApplication::notify(receiver, event);
    const std::optional<qint64> given = givenMoment(*event);
    // What the program sends itself is the program acting on what the
    // customer gave: only what the window system gives is judged.
    const bool programs = event->isInputEvent() && !event->spontaneous() && !aheadOfModal::readingAhead();
    const exits::Click click(receiver, *event);
    // A key handed on was judged when it was read.
    if (!aheadOfModal::handingOn() && !programs) {
        // The turns of work read none of the window system's input: what
        // reaches one came through a way round them, and is dropped.
        if (LongWork::running() && LongWork::turning()) {
            drop(receiver, *event, click, busy::currentWork());
            return true;
        }
        if (!lands(receiver, *event)) {
            drop(receiver, *event, click, busy::workGivenIn(*event));
            return true;
        }
        if (aheadOfModal::readingAhead()) {
            if (!aheadOfModal::hold(*event))
                drop(receiver, *event, click, busy::workGivenIn(*event));
            return true;
        }
        if (releaseOfPressHeldThroughWork(*event)) {
            drop(receiver, *event, click, std::nullopt);
            return true;
        }
        // An exit that lands is the one exit of the work it was given in.
        if (const std::optional<quint64> work = busy::workGivenIn(*event))
            if (exitOf(receiver, *event, click) && takeExitOf(*work, *event) == ExitTaken::ByAnother) {
                if (type == QEvent::ShortcutOverride)
                    event->accept();
                return true;
            }
    }
    noteHeld(receiver, *event);

    // A close given outside work is carried out at once.
    std::optional<LongWork> work;
    if (!LongWork::running())
        work.emplace(type == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput, given);
    const auto deliver = [&] { return QApplication::notify(receiver, event); };
    if (auto *item = qobject_cast<QAction *>(click.exit().control))
        return click.throughPopup() ? exits::pressOnExitItem(*item, click.exit().window, deliver)
                                    : exits::releaseOnExitItem(*item, click.exit().window, deliver);
    return deliver();
}

} // namespace ui
