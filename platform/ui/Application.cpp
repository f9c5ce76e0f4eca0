#include "platform/ui/Application.h"

#include "platform/ui/Exits.h"
#include "platform/ui/LongWork.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>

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

// The exit the press of the click under way was made on, if any.
QPointer<QObject> g_pressedExit;

// A left click as it reaches the application: its press and its release
// each arrive first at a window (or at a widget a test gives them to), and
// the window hands a copy on to the widget under the pointer. Followed where
// each first arrives, the click knows the exit it was pressed on, and its
// release whether it ends on that same exit: only then is it a click on it,
// as a button knows one outside work. A press a pop-up's window takes on a
// menu bar's exit item is the click whole (see pressOnExitItem).
class Click {
public:
    Click(QObject *receiver, const QEvent &event)
    {
        const QEvent::Type type = event.type();
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) || !isLeft(event))
            return;
        const auto &click = static_cast<const QMouseEvent &>(event);
        const Arrival arrival{type, click.globalPosition()};
        if (qobject_cast<QWindow *>(receiver))
            m_atWindow.emplace(s_atWindow, arrival);
        else if (s_atWindow == arrival)
            return;
        const exits::Exit under = exits::exitUnder(receiver, click);
        auto *popup = qobject_cast<QWindow *>(receiver);
        m_throughPopup = type == QEvent::MouseButtonPress && popup && popup->type() == Qt::Popup &&
                         qobject_cast<QAction *>(under.control);
        if (type == QEvent::MouseButtonPress)
            g_pressedExit = m_throughPopup ? nullptr : under.control; // carried out at once, if so
        if (m_throughPopup || (type == QEvent::MouseButtonRelease &&
                               std::exchange(g_pressedExit, nullptr) == under.control && under.control))
            m_exit = under;
    }

    // The exit the click is given on, by its release or by its press through
    // a pop-up; none for any other input.
    const exits::Exit &exit() const { return m_exit; }
    bool throughPopup() const { return m_throughPopup; }

private:
    struct Arrival {
        QEvent::Type type;
        QPointF global;
        bool operator==(const Arrival &) const = default;
    };
    // The press or release a window is handing on.
    static inline std::optional<Arrival> s_atWindow;
    std::optional<QScopedValueRollback<std::optional<Arrival>>> m_atWindow;
    exits::Exit m_exit;
    bool m_throughPopup = false;
};

// Whether a modal window keeps the user's clicks from window.
bool blockedByModal(const QWidget *window)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    return modal && modal != window->windowHandle();
}

// A click on a menu bar's item that closes its window, given while one of
// the bar's menus is down. The menu's pop-up holds the pointer until it
// closes, and the pointer's move onto the item closes it: as that move and
// the click race, the window system gives the press and the release to the
// pop-up or to the bar, or one to each, and the release may reach nobody
// once the hold has ended between the two. The pop-up takes a press made
// outside it for its own close and hands it on to nobody, and the bar
// carries out only a click it took whole. So a press the pop-up's window
// takes on the item is carried out at once and goes no further; a release
// on it that ends a press made there is carried out unless the bar did. A
// window that is modal over the bar's keeps the click from it.
bool pressOnExitItem(QAction &item, const std::function<QObject *()> &window, const std::function<bool()> &deliver)
{
    auto *barWindow = qobject_cast<QWidget *>(window());
    if (!barWindow || blockedByModal(barWindow))
        return deliver();
    item.trigger();
    return true;
}

bool releaseOnExitItem(QAction &item, const std::function<QObject *()> &window, const std::function<bool()> &deliver)
{
    const QPointer<QAction> alive(&item);
    bool carriedOut = false;
    bool done = false;
    {
        const QObject watch;
        QObject::connect(&item, &QAction::triggered, &watch, [&carriedOut] { carriedOut = true; });
        done = deliver();
    }
    auto *barWindow = qobject_cast<QWidget *>(window());
    if (alive && !carriedOut && barWindow && !blockedByModal(barWindow))
        alive->trigger();
    return done;
}

// What is left of the user's input given at a turn of the loop inside work:
// nothing runs, but a close, and what asks for one, is carried out once the
// work has ended (lost, the user's wish to close would be ignored; carried
// out in the middle, it would pull a screen from under the work), and a
// press that ends lets go.
void drop(QObject *receiver, QEvent &event, const Click &click)
{
    if (event.type() == QEvent::Close) {
        LongWork::closeWhenIdle(receiver);
        event.ignore();
        return;
    }
    const exits::Exit &exit = click.exit();
    if (QObject *window = exit.control ? exit.window() : exits::windowClosedByKey(receiver, event))
        LongWork::closeWhenIdle(window);
    if ((event.type() == QEvent::MouseButtonRelease && isLeft(event) && !g_held.byKey) ||
        (event.type() == QEvent::KeyRelease && holdsButton(event) && g_held.byKey))
        letGo();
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
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowDeactivate)
        windowLost(receiver);
    if (event == g_letGo || !isUserInput(type))
        return QApplication::notify(receiver, event);
    const Click click(receiver, *event);
    if (LongWork::running() && LongWork::turning()) {
        drop(receiver, *event, click);
        return true;
    }
    noteHeld(receiver, *event);

    // A close given outside work is carried out at once.
    std::optional<LongWork> work;
    if (!LongWork::running())
        work.emplace(type == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput);
    const auto deliver = [&] { return QApplication::notify(receiver, event); };
    if (auto *item = qobject_cast<QAction *>(click.exit().control))
        return click.throughPopup() ? pressOnExitItem(*item, click.exit().window, deliver)
                                    : releaseOnExitItem(*item, click.exit().window, deliver);
    return deliver();
}

} // namespace ui
