#include "launcher/DownRun.h"

#include "download/ComponentRegistration.h"
#include "download/VelDownload.h"
#include "download/Waiting.h"
#include "download/frmDown.h"
#include "platform/ui/Services.h"
#include "platform/win/OwnProgram.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {

QString folderFor(bool systemFolder)
{
    return systemFolder ? win::systemDirectory() : win::programDirectory();
}

} // namespace

QString text::cannotStart(const QString &fileName)
{
    return QStringLiteral("%1 프로그램을 실행할 수 없습니다.\n프로그램 종료후 다시 시도해 주십시요.").arg(fileName);
}

DownRunner::DownRunner(QString downloadAddress, QString verifyKey, download::DownloadLimits limits)
    : m_address(std::move(downloadAddress))
    , m_verifyKey(std::move(verifyKey))
    , m_limits(limits)
{}

bool DownRunner::run(const std::function<void()> &steps)
{
    // A window closed, or a refused helper told, in an earlier run of this
    // thread is no concern of this one.
    download::downloadState().abandoned = false;
    download::downloadState().toldHelperRefusals.clear();
    try {
        steps();
    } catch (const download::DownloadAbandoned &) {
        return false;
    }
    return true;
}

DownRunResult DownRunner::fnDownRun(const QString &fileName, bool systemFolder)
{
    const QString folder = folderFor(systemFolder);
    DownRunResult result;
    // A folder that cannot be the user's alone is given nothing to run.
    if (folder.isEmpty())
        return result;
    try {
        download::VelDownload downloader;
        downloader.setVerifyKey(m_verifyKey);
        downloader.setReportsRefusals(false);
        download::downloadState().limits = m_limits;
        result.available = downloader.Download(m_address, folder, fileName);
        result.transferred = downloader.IsDowned();
        if (downloader.lastRefusal() != download::SignatureRefusal::None)
            m_refused.append({fileName, downloader.lastRefusal(), QFileInfo(QDir(folder).filePath(fileName)).isFile()});
    } catch (const std::exception &e) {
        // Whatever broke off after the user closed the update is his doing, not news to him.
        download::raiseIfAbandoned();
        if (!m_failureShown)
            ui::showError(e, QStringLiteral("에러"));
        m_failureShown = true;
        result.available = QFileInfo(QDir(folder).filePath(fileName)).isFile();
    }
    // A close while this step handed events on (its message among them) ends
    // the run here: the next download would begin by forgetting it.
    download::raiseIfAbandoned();
    return result;
}

void DownRunner::reportRefusals()
{
    if (!m_refused.isEmpty())
        ui::msgBox(download::refusalMessage(m_refused), QString::fromUtf8(download::kUpdateWindowTitle),
                   ui::Icon::Exclamation);
    m_refused.clear();
    download::raiseIfAbandoned();
}

void DownRunner::refreshComponents(const ProgressFn &progress)
{
    int step = 0;
    for (const char *component : {kControlLibrary, kDataComponent}) {
        const QString fileName = QString::fromLatin1(component);
        fnDownRun(fileName, true);
        registerComponent(fileName);
        progress(++step);
    }
}

void registerComponent(const QString &fileName)
{
    download::tellRefusedHelper(win::startOwnProgram(win::OwnFolder::System, QStringLiteral("regsvr32"),
                                                     {QStringLiteral("/s"), win::systemFilePath(fileName)},
                                                     win::WindowStyle::Minimized)
                                    .refusal);
}

bool startProgram(const QString &fileName, const QStringList &arguments, bool available)
{
    if (available) {
        const win::OwnProgramStart start =
            win::startOwnProgram(win::OwnFolder::Program, fileName, arguments, win::WindowStyle::Normal);
        if (start.started)
            return true;
        // Its path and why tell the customer what to mend; trying again would change nothing.
        if (!start.refusal.isEmpty()) {
            ui::msgBox(start.refusal, QStringLiteral("에러"), ui::Icon::Exclamation);
            return false;
        }
    }
    ui::msgBox(text::cannotStart(fileName), QStringLiteral("에러"), ui::Icon::Exclamation);
    return false;
}

bool runStartSequence(const QString &downloadAddress, const QString &verifyKey, const QString &argument,
                      const ProgressFn &progress, const download::DownloadLimits &limits)
{
    DownRunner runner(downloadAddress, verifyKey, limits);
    const QString program = QString::fromLatin1(kInquiryProgram);
    DownRunResult fetched;
    const bool updated = runner.run([&] {
        runner.refreshComponents(progress);
        runner.fnDownRun(QString::fromLatin1(kBackground), false);
        progress(3);
        fetched = runner.fnDownRun(program, false);
        runner.reportRefusals();
    });
    return updated && startProgram(program, {argument}, fetched.available);
}

} // namespace launcher
