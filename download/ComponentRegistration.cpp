/*
 * Decides which downloaded files need registering and runs regsvr32 on them. A refusal to start
 * the helper goes to tellRefusedHelper, which keeps the refusals already shown in the per-thread
 * download state.
 */
#include "download/ComponentRegistration.h"

#include "download/DownloadState.h"
#include "platform/ui/Services.h"
#include "platform/win/OwnProgram.h"

namespace download {

namespace {
// A registration that hangs must not hold the download for ever.
constexpr int kRegistrationLimitMs = 60000;
} // namespace

bool isRegisteredComponent(const QString &fileName)
{
    // Only the last three letters count, in any case after trimming, so "a.Ocx " qualifies and so
    // does a bare "DLL".
    const QString kind = fileName.trimmed().right(3).toUpper();
    return kind == QLatin1String("DLL") || kind == QLatin1String("OCX");
}

void runRegsvr32(const QString &path, bool unregister)
{
    QStringList arguments{QStringLiteral("/s")};
    if (unregister)
        arguments << QStringLiteral("/u");
    arguments << path;
    // Keeps the program's events flowing during the wait of up to a minute.
    const win::AwaitedRun awaited{kRegistrationLimitMs, [] { ui::services().processEvents(); }};
    tellRefusedHelper(win::startOwnProgram(win::OwnFolder::System, QStringLiteral("regsvr32"), arguments,
                                           win::WindowStyle::Minimized, awaited)
                          .refusal);
}

void tellRefusedHelper(const QString &refusal)
{
    QStringList &told = downloadState().toldHelperRefusals;
    // An empty refusal means the helper started; a refusal already told stays silent.
    if (refusal.isEmpty() || told.contains(refusal))
        return;
    told.append(refusal);
    ui::msgBox(refusal, QStringLiteral("에러"), ui::Icon::Exclamation);
}

} // namespace download
