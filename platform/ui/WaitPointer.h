#pragma once
// The pointer's shape over the program's windows has one owner: each piece of
// code that wants a shape shown holds a WaitPointer while it does, and letting
// go takes down only its own, whatever others put up meanwhile; the newest
// held shows. Work that has once shown the wait shape keeps it up until it
// ends, whatever is let go inside it: the arrow back tells the customer the
// program is his again, and must not come while it is not. While he is asked
// something (ui::Asked) the arrow shows, over any work: he waits for no work
// then. The wait shape shown is the sign ui::busy follows.
#include "platform/ui/BusyShown.h"

#include <QCursor>

#include <optional>

namespace ui {

class WaitPointer {
public:
    explicit WaitPointer(const QCursor &shape = QCursor(Qt::WaitCursor));
    ~WaitPointer();
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;

    // The program's own shape over all its windows, as a screen sets it: one
    // at a time, none for each window's own. Let go of with none, it takes
    // down only itself.
    static void setProgramShape(const std::optional<QCursor> &shape);
    static bool programShapeShown();

    // The work under way shows the wait shape until it ends; the outermost
    // piece of work has ended.
    static void workShowsBusy();
    static void workEnded();
};

// While one lives, the customer is asked something: the arrow shows over the
// program's windows, and no busy sign stands.
class Asked {
public:
    Asked();
    ~Asked();
    Asked(const Asked &) = delete;
    Asked &operator=(const Asked &) = delete;

private:
    std::optional<busy::Asked> m_asked;
};

} // namespace ui
