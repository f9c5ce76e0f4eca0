#pragma once
// The hourglass for the time of a command; after it, the program's own
// pointer shape a step inside may have left up is down too. Each pointer
// another piece of work holds stays with it.
#include "platform/ui/WaitPointer.h"

namespace frame {

class BusyPointer {
public:
    BusyPointer() = default;
    ~BusyPointer() { restoreDefaultPointer(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    static void restoreDefaultPointer() { ui::WaitPointer::setProgramShape(std::nullopt); }

private:
    ui::WaitPointer m_pointer;
};

} // namespace frame
