#include "platform/win/Process.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace win {

namespace {

class DetachedStarter : public ProcessStarter {
public:
    bool start(const QString &program, const QStringList &arguments, WindowStyle style) override
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QM_WINDOW_STYLE"), windowStyleName(style));
        process.setProcessEnvironment(env);
        return process.startDetached();
    }
};

ProcessStarter *&currentStarter()
{
    static DetachedStarter real;
    static ProcessStarter *current = &real;
    return current;
}

} // namespace

ProcessStarter &processStarter()
{
    return *currentStarter();
}

bool startProcess(const QString &program, const QStringList &arguments, WindowStyle style)
{
    return processStarter().start(program, arguments, style);
}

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

ScopedProcessStarter::ScopedProcessStarter(ProcessStarter &starter)
    : m_previous(currentStarter())
{
    currentStarter() = &starter;
}

ScopedProcessStarter::~ScopedProcessStarter()
{
    currentStarter() = m_previous;
}

} // namespace win
