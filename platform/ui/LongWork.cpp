#include "platform/ui/LongWork.h"

#include "platform/ui/Services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QObject>

namespace ui {

namespace {

// Drops what the user does while work is under way; repaints, timers and
// posted calls pass.
class InputDrop : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // A window closed in the middle would pull its screen from under the work.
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

struct State {
    int depth = 0;
    bool turning = false;
    bool pointerShown = false;
    QElapsedTimer sinceTurn;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

LongWork::LongWork()
{
    State &s = state();
    if (s.depth++ == 0)
        s.sinceTurn.start();
}

LongWork::~LongWork()
{
    State &s = state();
    if (--s.depth > 0 || !s.pointerShown)
        return;
    s.pointerShown = false;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

void LongWork::turn() noexcept
{
    State &s = state();
    if (s.depth == 0 || s.turning || s.sinceTurn.elapsed() < kMomentMs)
        return;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    s.turning = true;
    try {
        if (!s.pointerShown) {
            s.pointerShown = true;
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        InputDrop drop;
        QCoreApplication::instance()->installEventFilter(&drop);
        try {
            services().processEvents();
        } catch (...) {
            // A failing handler must not break off the work that let it run.
        }
        QCoreApplication::instance()->removeEventFilter(&drop);
    } catch (...) {
    }
    s.turning = false;
    s.sinceTurn.start();
}

bool LongWork::turning() noexcept
{
    return state().turning;
}

} // namespace ui
