#include "launcher/Installer.h"

#include "app/record/DatRecord.h"
#include "launcher/InstallerRegistry.h"
#include "launcher/LauncherSettings.h"

namespace launcher {

QString installerDownloadAddress()
{
    try {
        return frame::fnGetDatInfo(frame::datWebBase) + QStringLiteral("DOWNLOAD/");
    } catch (const std::exception &) {
        // Before the first sign-in there is no record and so no web folder to
        // ask; the launcher in the program folder is used as it is.
        return {};
    }
}

bool sbUpdateAndLaunch(const LauncherSettings &settings, const ProgressFn &progress)
{
    const QString address = installerDownloadAddress();
    if (!fnGetReg(kRegHttpLoc).isEmpty() && !address.isEmpty()) {
        DownRunner runner(address, settings.verifyKey, settings.downloadLimits());
        const bool updated = runner.run([&] {
            runner.refreshComponents(progress);
            runner.fnDownRun(QString::fromLatin1(kLauncherProgram), false);
            progress(3);
            runner.reportRefusals();
        });
        // Its download window closed: the user ended the installer, not only the refresh.
        if (!updated)
            return false;
    }
    return startProgram(QString::fromLatin1(kLauncherProgram));
}

} // namespace launcher
