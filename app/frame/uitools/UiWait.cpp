#include "app/frame/uitools/UiWait.h"

#include "platform/ui/Services.h"

#include <QElapsedTimer>

namespace frame {

void waitFrom(quint32 start, quint32 ms, WaitBound bound)
{
    auto &s = ui::services();
    auto done = [&] {
        const quint32 elapsed = s.tickCount() - start;
        return bound == WaitBound::AtLeast ? elapsed >= ms : elapsed > ms;
    };
    // A tick count that never moves (a test clock left alone) must not hang
    // the program; real time ends such a wait well after its own length.
    QElapsedTimer real;
    real.start();
    while (!done() && real.elapsed() < 250 + qint64(ms))
        s.processEvents();
}

} // namespace frame
