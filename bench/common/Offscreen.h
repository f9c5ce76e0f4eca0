#pragma once
// Benchmarks that build windows run from a plain shell too: without a display
// the windows are still built and shown, just not on a screen.
#include <QByteArray>
#include <QtGlobal>

namespace bench {

inline void offscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench
