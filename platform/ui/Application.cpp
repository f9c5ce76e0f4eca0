#include "platform/ui/Application.h"

#include "platform/ui/LongWork.h"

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

// The release of a click given to a menu bar ends it: an item that closes
// the window closes it once the work has ended, like the window's close box.
void letGo(QObject *receiver, const QMouseEvent &release)
{
    if (release.button() != Qt::LeftButton)
        return;
    if (auto *bar = qobject_cast<QMenuBar *>(clickedWidget(receiver, release))) {
        const QAction *item = bar->actionAt(bar->mapFromGlobal(release.globalPosition().toPoint()));
        if (item && item->isEnabled() && item->property(kClosesWindow).toBool())
            LongWork::closeWhenIdle(bar->window());
    }
}

// What is left of the user's input given at a turn of the loop inside work.
void drop(QObject *receiver, QEvent &event)
{
    if (event.type() == QEvent::Close) {
        // A window closed in the middle would pull its screen from under the
        // work; lost, the user's wish to close would be ignored.
        LongWork::closeWhenIdle(receiver);
        event.ignore();
    } else if (event.type() == QEvent::MouseButtonRelease) {
        letGo(receiver, static_cast<const QMouseEvent &>(event));
    }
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
    if (!LongWork::turning())
        return QApplication::notify(receiver, event);
    drop(receiver, *event);
    return true;
}

} // namespace ui
