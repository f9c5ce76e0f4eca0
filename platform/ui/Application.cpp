#include "platform/ui/Application.h"

#include "platform/ui/Exits.h"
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

using exits::buttonOf;
using exits::clickedWidget;
using exits::closingItemAt;
using exits::isLeft;
using exits::windowToClose;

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
// An item marked as closing its window that a click closing a pop-up lay on.
QPointer<QAction> g_throughPopup;
// Set while a release made up here ends a press.
bool g_lettingGo = false;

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
    if (g_lettingGo || !isUserInput(type))
        return QApplication::notify(receiver, event);
    if (LongWork::running() && LongWork::turning()) {
        drop(receiver, *event);
        return true;
    }
    noteHeld(receiver, *event);

    // A click on a menu bar's item that closes the window, given as the
    // pointer leaves a menu's pop-up, reaches the pop-up the pointer's move
    // has just closed, not the bar: the window system held the pointer for
    // the pop-up. It is carried out all the same, as on the desktop.
    const bool leftClick = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && isLeft(*event);
    auto *popup = leftClick ? qobject_cast<QWindow *>(receiver) : nullptr;
    if (popup && popup->type() != Qt::Popup)
        popup = nullptr;
    const QPoint global = leftClick ? static_cast<QMouseEvent *>(event)->globalPosition().toPoint() : QPoint();
    if (leftClick && type == QEvent::MouseButtonPress && qobject_cast<QWindow *>(receiver))
        g_throughPopup = popup ? closingItemAt(QApplication::widgetAt(global), global) : nullptr;
    else if (leftClick && type == QEvent::MouseButtonRelease && qobject_cast<QMenuBar *>(receiver))
        g_throughPopup = nullptr; // the bar takes its own click

    // A close given outside work is carried out at once.
    std::optional<LongWork> work;
    if (!LongWork::running())
        work.emplace(type == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput);
    const bool done = QApplication::notify(receiver, event);
    if (popup && type == QEvent::MouseButtonRelease) {
        QPointer<QAction> item = std::exchange(g_throughPopup, nullptr);
        if (item && closingItemAt(QApplication::widgetAt(global), global) == item)
            item->trigger();
    }
    return done;
}

} // namespace ui
