#pragma once
// The pointer's shape over the program's windows has one owner: each piece of
// code that wants a shape shown holds a WaitPointer while it does, and letting
// go takes down only its own, whatever others put up meanwhile; the newest
// held shows. A wait shape that stands a moment tells ui::busy that the
// customer sees the program busy.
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
};

} // namespace ui
