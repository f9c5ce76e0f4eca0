/*
 * Chooses the one mouse pointer shape shown over the whole program and keeps a single entry on
 * Qt's override-cursor stack for it. WaitPointer objects push their shape on construction and
 * remove it on destruction; each change recomputes the shape through show(). Work that shows busy
 * latches the wait shape until workEnded. A question being asked forces the arrow, and busy is
 * told each time the wait shape appears or goes.
 */
#include "platform/ui/WaitPointer.h"

#include "platform/ui/BusyShown.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

// owner lets a destructor remove exactly its own entry, wherever it sits in the vector.
struct Held {
    const WaitPointer *owner;
    QCursor shape;
};

struct State {
    std::vector<Held> held;
    // The work under way has shown the wait shape, and keeps it.
    bool workBusy = false;
    // Whether Qt's override stack holds the one shape we put on it.
    bool applied = false;
    // This is the last wait state reported to busy, so pointerUp and pointerDown alternate.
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

std::optional<QCursor> shapeToShow(State &s)
{
    // While a question is asked, the arrow replaces any shape, but only when some shape would be
    // shown at all.
    if (busy::asked())
        return s.held.empty() && !s.workBusy ? std::nullopt : std::optional<QCursor>(QCursor(Qt::ArrowCursor));
    const bool waitHeld = std::any_of(s.held.begin(), s.held.end(), [](const Held &h) { return isWait(h.shape); });
    // A wait shape held during work latches workBusy. It then stays until workEnded, even after
    // that pointer is destroyed.
    if (waitHeld && busy::working())
        s.workBusy = true;
    if (s.workBusy)
        return QCursor(Qt::WaitCursor);
    if (s.held.empty())
        return std::nullopt;
    // With no busy work, the most recently constructed pointer still alive wins.
    return s.held.back().shape;
}

void show()
{
    State &s = state();
    const std::optional<QCursor> shape = shapeToShow(s);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (!shape) {
            // The stack is popped only when our entry is on it, so an unbalanced restore never
            // happens.
            if (std::exchange(s.applied, false))
                QGuiApplication::restoreOverrideCursor();
        } else if (s.applied) {
            QGuiApplication::changeOverrideCursor(*shape);
        } else {
            QGuiApplication::setOverrideCursor(*shape);
            s.applied = true;
        }
    }
    const bool wait = shape && isWait(*shape);
    // busy hears only the changes, never repeats.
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
    // The old pointer is destroyed first, so its entry is gone before the new one is pushed and
    // shown.
    programShape().reset();
    if (shape)
        programShape() = std::make_unique<WaitPointer>(*shape);
}

bool WaitPointer::programShapeShown()
{
    return programShape() != nullptr;
}

void WaitPointer::workShowsBusy()
{
    state().workBusy = true;
    show();
}

void WaitPointer::workEnded()
{
    state().workBusy = false;
    show();
}

Asked::Asked()
{
    m_asked.emplace();
    show();
}

Asked::~Asked()
{
    m_asked.reset();
    show();
}

} // namespace ui
