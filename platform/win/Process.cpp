/*
 * Maps window styles to and from the names carried in QM_WINDOW_STYLE, and records each requested
 * start instead of running it, answering with a preset result.
 */
#include "platform/win/Process.h"

namespace win {

QString windowStyleName(WindowStyle style)
{
    switch (style) {
    case WindowStyle::Minimized: return QStringLiteral("minimized");
    case WindowStyle::Hidden: return QStringLiteral("hidden");
    case WindowStyle::Normal: break;
    }
    return QStringLiteral("normal");
}

WindowStyle requestedWindowStyle()
{
    // Spaces and case are ignored, so " Hidden " reads as hidden; an unset or unknown value gives
    // Normal.
    const QString name = qEnvironmentVariable("QM_WINDOW_STYLE").trimmed().toLower();
    if (name == QLatin1String("minimized"))
        return WindowStyle::Minimized;
    if (name == QLatin1String("hidden"))
        return WindowStyle::Hidden;
    return WindowStyle::Normal;
}

bool RecordingProcessStarter::start(const QString &program, const QStringList &arguments, WindowStyle style)
{
    calls.push_back({program, arguments, style});
    return result;
}

} // namespace win
