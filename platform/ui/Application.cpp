#include "platform/ui/Application.h"

#include "platform/ui/LongWork.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>

#include <optional>
#include <utility>

namespace ui {

namespace {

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

constexpr char kClosesWindow[] = "qmClosesWindow";

// The button or scroll bar the user holds down, and whether with a key.
struct Held {
    QPointer<QWidget> control;
    bool byKey = false;
};

Held g_held;
// Set while a release made up here ends a press.
bool g_lettingGo = false;

bool isLeft(const QEvent &event)
{
    return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
}

// A key that holds a button down, as Space does; its own repeats aside.
bool holdsButton(const QEvent &event)
{
    const auto &key = static_cast<const QKeyEvent &>(event);
    return (key.key() == Qt::Key_Space || key.key() == Qt::Key_Select) && !key.isAutoRepeat();
}

// The widget a click was given to: the receiver itself, or the one at the
// click's place when the click reaches its window first.
QWidget *clickedWidget(QObject *receiver, const QMouseEvent &click)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowHandle() == receiver) {
            QWidget *child = window->childAt(click.position().toPoint());
            return child ? child : window;
        }
    return nullptr;
}

// The button, if any, that a click on widget goes to.
QAbstractButton *buttonOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button;
    return nullptr;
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
        const QScopedValueRollback passing(g_lettingGo, true);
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

// An item of a menu bar, marked as closing its window, under a point.
QAction *closingItemAt(QWidget *clicked, const QPoint &global)
{
    auto *bar = qobject_cast<QMenuBar *>(clicked);
    if (!bar)
        return nullptr;
    QAction *item = bar->actionAt(bar->mapFromGlobal(global));
    return item && item->isEnabled() && item->property(kClosesWindow).toBool() ? item : nullptr;
}

// The window that a click given at a turn of work asks to close, if any: a
// menu bar's item marked so closes the bar's window.
QObject *windowToClose(QObject *receiver, const QEvent &event)
{
    if (event.type() != QEvent::MouseButtonRelease || !isLeft(event))
        return nullptr;
    const auto &release = static_cast<const QMouseEvent &>(event);
    QWidget *clicked = clickedWidget(receiver, release);
    return closingItemAt(clicked, release.globalPosition().toPoint()) ? clicked->window() : nullptr;
}

// What is left of the user's input given at a turn of the loop inside work:
// nothing runs, but a close, and what asks for one, is carried out once the
// work has ended (lost, the user's wish to close would be ignored; carried
// out in the middle, it would pull a screen from under the work), and a
// press that ends lets go.
void drop(QObject *receiver, QEvent &event)
{
    if (event.type() == QEvent::Close) {
        LongWork::closeWhenIdle(receiver);
        event.ignore();
        return;
    }
    if (QObject *window = windowToClose(receiver, event))
        LongWork::closeWhenIdle(window);
    if ((event.type() == QEvent::MouseButtonRelease && isLeft(event) && !g_held.byKey) ||
        (event.type() == QEvent::KeyRelease && holdsButton(event) && g_held.byKey))
        letGo();
}

} // namespace

void Application::markClosesWindow(QAction &item)
{
    item.setProperty(kClosesWindow, true);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowDeactivate)
        windowLost(receiver);
    if (g_lettingGo || !isUserInput(type))
        return QApplication::notify(receiver, event);
    if (LongWork::running() && LongWork::turning()) {
        drop(receiver, *event);
        return true;
    }
    noteHeld(receiver, *event);

    // A close given outside work is carried out at once.
    std::optional<LongWork> work;
    if (!LongWork::running())
        work.emplace(type == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput);
    return QApplication::notify(receiver, event);
}

} // namespace ui
