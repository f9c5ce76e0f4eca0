#include "platform/ui/WaitPointer.h"

#include "platform/ui/BusyShown.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

struct Held {
    const WaitPointer *owner;
    QCursor shape;
};

struct State {
    std::vector<Held> held;
    // Whether Qt's override stack holds the one shape we put on it.
    bool applied = false;
    bool waitShown = false;
};

State &state()
{
    static State s;
    return s;
}

bool isWait(const QCursor &shape)
{
    return shape.shape() == Qt::WaitCursor || shape.shape() == Qt::BusyCursor;
}

void show()
{
    State &s = state();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (s.held.empty()) {
            if (std::exchange(s.applied, false))
                QGuiApplication::restoreOverrideCursor();
        } else if (s.applied) {
            QGuiApplication::changeOverrideCursor(s.held.back().shape);
        } else {
            QGuiApplication::setOverrideCursor(s.held.back().shape);
            s.applied = true;
        }
    }
    const bool wait = !s.held.empty() && isWait(s.held.back().shape);
    if (wait != s.waitShown) {
        s.waitShown = wait;
        wait ? busy::pointerUp() : busy::pointerDown();
    }
}

} // namespace

WaitPointer::WaitPointer(const QCursor &shape)
{
    state().held.push_back({this, shape});
    show();
}

WaitPointer::~WaitPointer()
{
    std::erase_if(state().held, [this](const Held &h) { return h.owner == this; });
    show();
}

namespace {

std::unique_ptr<WaitPointer> &programShape()
{
    static std::unique_ptr<WaitPointer> shape;
    return shape;
}

} // namespace

void WaitPointer::setProgramShape(const std::optional<QCursor> &shape)
{
    programShape().reset();
    if (shape)
        programShape() = std::make_unique<WaitPointer>(*shape);
}

bool WaitPointer::programShapeShown()
{
    return programShape() != nullptr;
}

} // namespace ui
