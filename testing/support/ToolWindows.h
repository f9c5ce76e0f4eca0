#pragma once
// A window manager's way with a tool window (a small floating window such as
// the find window): it appears without the activation, which stays with the
// window the user was in, and becomes active only when the program asks for
// it. The offscreen platform activates every window it shows; while a
// ToolWindowsShowInactive lives, the activation goes straight back to the
// window that had it, before anything the program asks after the show.
#include <QObject>

namespace qmtest {

class ToolWindowsShowInactive : public QObject {
public:
    ToolWindowsShowInactive();
    ~ToolWindowsShowInactive() override;
    ToolWindowsShowInactive(const ToolWindowsShowInactive &) = delete;
    ToolWindowsShowInactive &operator=(const ToolWindowsShowInactive &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace qmtest
