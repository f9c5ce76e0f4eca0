#include "platform/ui/Application.h"

#include "platform/ui/LongWork.h"

#include <QEvent>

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

// What is left of the user's input given at a turn of the loop inside work.
void drop(QObject *receiver, QEvent &event)
{
    if (event.type() == QEvent::Close) {
        // A window closed in the middle would pull its screen from under the
        // work; lost, the user's wish to close would be ignored.
        LongWork::closeWhenIdle(receiver);
        event.ignore();
    }
}

} // namespace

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
