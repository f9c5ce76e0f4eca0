#include "platform/win/OwnProgram.h"

#include "platform/win/Files.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace win {

namespace {

constexpr int kSliceMs = 20;

// A build its group may write, or a copy another user left, is the common
// case: the customer must know what the file has to be, not only what is wrong.
QString refusedProgram(const QString &path, const QString &why)
{
    return QStringLiteral("프로그램을 실행할 수 없습니다.\n%1\n%2\n"
                          "프로그램 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. 본인 계정으로 다시 "
                          "설치하거나 다른 사용자의 쓰기 권한을 없앤 뒤 다시 실행해 주십시오.")
        .arg(QDir::toNativeSeparators(path), why);
}

QProcessEnvironment environmentFor(WindowStyle style)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QM_WINDOW_STYLE"), windowStyleName(style));
    return environment;
}

class DetachedStarter : public ProcessStarter {
public:
    bool start(const QString &program, const QStringList &arguments, WindowStyle style) override
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessEnvironment(environmentFor(style));
        return process.startDetached();
    }
};

// The starter of the detached starts: the real one unless a test installed another.
ProcessStarter *&currentStarter()
{
    static DetachedStarter real;
    static ProcessStarter *current = &real;
    return current;
}

bool runAwaited(const QString &path, const QStringList &arguments, WindowStyle style, const AwaitedRun &awaited)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(style));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(path, arguments);
    if (!process.waitForStarted())
        return false;
    // The state is checked too: what meanwhile handed on may already have seen the end.
    for (int waited = 0; process.state() != QProcess::NotRunning; waited += kSliceMs) {
        if (process.waitForFinished(kSliceMs))
            break;
        if (waited >= awaited.limitMs) {
            process.kill();
            process.waitForFinished();
            break;
        }
        if (awaited.meanwhile)
            awaited.meanwhile();
    }
    return true;
}

} // namespace

OwnProgramStart startOwnProgram(OwnFolder folder, const QString &name, const QStringList &arguments, WindowStyle style,
                                const std::optional<AwaitedRun> &awaited)
{
    const QString directory = folder == OwnFolder::System ? systemDirectory() : programDirectory();
    // A folder that cannot be the user's alone is named as every program names it at its start.
    if (directory.isEmpty())
        return {false, settingsRefusal()};
    const QString path = QDir(directory).filePath(name);
    if (const QString why = ownFileRefusal(path); !why.isEmpty())
        return {false, refusedProgram(path, why)};
    if (!QFileInfo(path).isFile())
        return {};
    return {awaited ? runAwaited(path, arguments, style, *awaited) : currentStarter()->start(path, arguments, style),
            {}};
}

ScopedProcessStarter::ScopedProcessStarter(ProcessStarter &starter) : m_previous(currentStarter())
{
    currentStarter() = &starter;
}

ScopedProcessStarter::~ScopedProcessStarter()
{
    currentStarter() = m_previous;
}

} // namespace win
