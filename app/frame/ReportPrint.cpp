#include "app/frame/ReportPrint.h"
#include "app/frame/BusyPointer.h"
#include "app/frame/FrmRptView.h"
#include "app/frame/Globals.h"
#include "app/record/DatRecord.h"
#include "download/VelDownload.h"
#include "download/Waiting.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

#include <QDir>

#include <new>

namespace frame {

std::shared_ptr<report::Report> gRptReport;

namespace {

const QString kReportFolder = QStringLiteral("SORPT_OSTA");

void warn(const QString &text)
{
    ui::msgBox(text, gMsgTitle, ui::Icon::Exclamation);
}

// Why the template folder may not be used: another user holds it, so what is
// fetched into it and printed from it would be in that user's hands. Named
// with what to do: the folder is made anew, the user's alone, once it is gone.
QString templateFolderRefusal(const QString &folder)
{
    if (win::makeOwnerOnlyFolder(folder, win::ExistingFolder::TightenThroughOwnLink))
        return {};
    return QStringLiteral("보고서 양식 폴더를 사용할 수 없습니다.\n%1\n%2\n"
                          "보고서 양식 폴더는 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. "
                          "이 폴더를 지운 뒤 다시 시도해 주십시오.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), win::ownerOnlyFolderRefusal(folder));
}

} // namespace

QString fnRptPath()
{
    const QString program = win::programDirectory();
    if (program.isEmpty())
        return {};
    const QString folder = program + u'/' + kReportFolder;
    // As with any failed step the path is still given: the open that follows reports the missing file.
    if (!QDir(folder).exists() && !win::makeOwnerOnlyFolder(folder))
        warn(QStringLiteral("폴더를 만들 수 없습니다.\r\n%1").arg(folder));
    return folder + u'/';
}

void fnRptDown(const QString &fileName)
{
    try {
        const QString webFolder = fnGetDatInfo(datWebBase) + QStringLiteral("DOWNLOAD/") + kReportFolder;
        const QString folder = fnRptPath();
        if (folder.isEmpty()) {
            warn(win::settingsRefusal());
            return;
        }
        if (const QString refusal = templateFolderRefusal(folder); !refusal.isEmpty()) {
            warn(refusal);
            return;
        }
        download::VelDownload component;
        component.Download(webFolder, folder, fileName);
    } catch (const std::exception &) {
        // The user closed the download window: no error to tell him; the copy on the disk is used.
        if (!download::downloadAbandoned())
            warn(QStringLiteral("프로그램 다운로드중 에러가 발생하였습니다.\r\n프로그램 종료후 다시 시도해 주십시요."));
    }
}

void sbRptDownload(QWidget *, const QString &reportName)
{
    fnRptDown(reportName.trimmed() + QStringLiteral(".RPT"));
}

QString quotedFormulaText(const QString &text)
{
    QString doubled = text;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

std::shared_ptr<report::Report> openReport(const QString &reportName, const ReportFormulas &formulas,
                                           const QStringList &parameters,
                                           const std::optional<report::LogOnInfo> &logOn)
{
    const QString name = reportName.trimmed();
    sbRptDownload(nullptr, name);
    std::shared_ptr<report::Report> opened;
    // The download just told the customer why there is no folder to open it from.
    const QString folder = fnRptPath();
    if (folder.isEmpty() || !templateFolderRefusal(folder).isEmpty())
        return nullptr;
    const QString fileName = name + QStringLiteral(".RPT");
    // Another user could have put it there or changed it. The download has
    // fetched such a copy again when the server answered; one that is still
    // there is the server's failure, and printing it would print whatever
    // that user wrote.
    if (const QString why = win::ownFileRefusal(folder + fileName); !why.isEmpty()) {
        warn(QStringLiteral("보고서 양식 %1을(를) 열 수 없습니다: %2").arg(fileName, why));
        return nullptr;
    }
    try {
        opened = report::Report::open(folder + fileName);
        opened->logOn(logOn.value_or(report::LogOnInfo{gSettings.server, gSettings.dbName, gSettings.dbLogin, gSettings.dbPassword}));
        for (const auto &[field, text] : formulas)
            opened->setFormula(field, text);
        for (int position = 1; position <= parameters.size(); ++position) {
            if (position > opened->parameterCount())
                warn(QStringLiteral("보고서 %1에는 매개변수 %2이(가) 없습니다.").arg(name).arg(position));
            else
                opened->setParameterValue(position, parameters[position - 1]);
        }
        opened->run();
    } catch (const report::ReportError &e) {
        warn(QString::fromStdString(e.what()));
        return nullptr;
    } catch (const std::bad_alloc &) {
        // A report too large for memory stops this print only, in the system's words.
        warn(QStringLiteral("보고서 %1: %2").arg(name, vb::standardDescription(vb::errOutOfMemory)));
        return nullptr;
    }
    if (!opened->warnings().isEmpty())
        warn(opened->warnings().join(QStringLiteral("\r\n")));
    gRptReport = opened;
    return opened;
}

bool printReport(const QString &reportName, const ReportFormulas &formulas, const QStringList &parameters,
                 const std::optional<report::LogOnInfo> &logOn)
{
    BusyPointer busy;
    const std::shared_ptr<report::Report> opened = openReport(reportName, formulas, parameters, logOn);
    if (!opened)
        return false;
    FrmRptView window;
    window.CRViewer1->setReportSource(opened);
    ui::services().execDialog(window);
    return true;
}

} // namespace frame
