#include "platform/ui/Application.h"

#include "platform/ui/LongWork.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>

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

// The widget a click was given to: the receiver itself, or the one under the
// pointer when the click reaches its window first.
QWidget *clickedWidget(QObject *receiver, const QMouseEvent &click)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget;
    return QApplication::widgetAt(click.globalPosition().toPoint());
}

// The button, if any, that a click on widget goes to.
QAbstractButton *buttonOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button;
    return nullptr;
}

// The release of a click is dropped, but what the click began ends: a
// repeat the press began must not outlive it. A button held since before the
// work goes up and says it was released, with no click that would run its
// handler inside the work. A scroll bar takes the release itself: it only
// ends the press. An item of a menu bar that closes the window closes it once
// the work has ended, like the window's close box. False where the release
// goes on to its receiver.
bool letGo(QObject *receiver, const QMouseEvent &release)
{
    if (release.button() != Qt::LeftButton)
        return true;
    QWidget *clicked = clickedWidget(receiver, release);
    if (qobject_cast<QAbstractSlider *>(clicked))
        return false;
    if (QAbstractButton *button = buttonOf(clicked); button && button->isDown()) {
        // Moved off the button with the mouse held, as when the user drags away.
        QMouseEvent off(QEvent::MouseMove, QPointF(-1, -1), button->mapToGlobal(QPointF(-1, -1)), Qt::NoButton,
                        Qt::LeftButton, release.modifiers());
        QCoreApplication::sendEvent(button, &off);
    }
    if (auto *bar = qobject_cast<QMenuBar *>(clicked)) {
        const QAction *item = bar->actionAt(bar->mapFromGlobal(release.globalPosition().toPoint()));
        if (item && item->isEnabled() && item->property(kClosesWindow).toBool())
            LongWork::closeWhenIdle(bar->window());
    }
    return true;
}

// What is left of the user's input given at a turn of the loop inside work;
// false where it goes on to its receiver all the same.
bool drop(QObject *receiver, QEvent &event)
{
    if (event.type() == QEvent::Close) {
        // A window closed in the middle would pull its screen from under the
        // work; lost, the user's wish to close would be ignored.
        LongWork::closeWhenIdle(receiver);
        event.ignore();
    } else if (event.type() == QEvent::MouseButtonRelease) {
        return letGo(receiver, static_cast<const QMouseEvent &>(event));
    }
    return true;
}

} // namespace

void Application::markClosesWindow(QAction &item)
{
    item.setProperty(kClosesWindow, true);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (!isUserInput(event->type()))
        return QApplication::notify(receiver, event);
    if (!LongWork::running()) {
        // A close given outside work is carried out at once.
        const LongWork work(event->type() == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput);
        return QApplication::notify(receiver, event);
    }
    if (!LongWork::turning() || !drop(receiver, *event))
        return QApplication::notify(receiver, event);
    return true;
}

} // namespace ui
