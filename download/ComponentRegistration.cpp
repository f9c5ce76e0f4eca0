#include "download/ComponentRegistration.h"

#include "platform/ui/Services.h"
#include "platform/win/Paths.h"
#include "platform/win/Process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace download {

namespace {
// A registration that hangs must not hold the download for ever.
constexpr int kRegistrationLimitMs = 60000;
constexpr int kSliceMs = 20;
} // namespace

bool isRegisteredComponent(const QString &fileName)
{
    const QString kind = fileName.trimmed().right(3).toUpper();
    return kind == QLatin1String("DLL") || kind == QLatin1String("OCX");
}

void runRegsvr32(const QString &path, bool unregister)
{
    // The system folder's helper only where no one else could have put it
    // there or changed it: it has no path then.
    QStringList places;
    if (const QString helper = win::systemFilePath(QStringLiteral("regsvr32")); !helper.isEmpty())
        places << QFileInfo(helper).absolutePath();
    if (QCoreApplication::instance())
        places << QCoreApplication::applicationDirPath();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("regsvr32"), places);
    if (program.isEmpty())
        return;

    QStringList arguments{QStringLiteral("/s")};
    if (unregister)
        arguments << QStringLiteral("/u");
    arguments << path;

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QM_WINDOW_STYLE"), win::windowStyleName(win::WindowStyle::Minimized));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return;
    // The state is checked too: handing events on may already have seen the end.
    for (int waited = 0; process.state() != QProcess::NotRunning; waited += kSliceMs) {
        if (process.waitForFinished(kSliceMs))
            break;
        if (waited >= kRegistrationLimitMs) {
            process.kill();
            process.waitForFinished();
            return;
        }
        ui::services().processEvents();
    }
}

} // namespace download
