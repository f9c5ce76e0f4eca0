#pragma once
// Printing a report: the local report folder, bringing a template up to date
// from the web folder, and the one routine every screen prints with.
//
//   frame::printReport(QStringLiteral("FKVQ0215"),
//                      {{"USER", quotedFormulaText(userName)}, {"STYLE", quotedFormulaText(style)}},
//                      {fromDate, toDate, gComCode, poNo});
//
// A screen that shows the report in a viewer of its own calls openReport and
// hands the result to its report::ReportViewer (setReportSource, viewReport).
#include "platform/report/ReportData.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace report {
class Report;
}

namespace frame {

// The folder SORPT_OSTA of the program folder, with a closing "/"; made when
// it is missing. Empty when the program folder cannot be used.
QString fnRptPath();

// Brings one file of the web folder's templates (settings field 7, then
// "DOWNLOAD/SORPT_OSTA") up to date in fnRptPath(). A failed transfer shows
// the download message and leaves the local copy as it was. A folder another
// user holds is told, by its path and with what to do, and nothing is fetched
// into it.
void fnRptDown(const QString &fileName);

// fnRptDown with the trimmed report name followed by ".RPT"; form is not used.
void sbRptDownload(QWidget *form, const QString &reportName);

// The report the last print opened; it stays until a later print opens another.
extern std::shared_ptr<report::Report> gRptReport;

// Formula field name (any case) and its text as a formula literal: the text
// in single quotes with its quotes doubled (quotedFormulaText).
using ReportFormulas = std::vector<std::pair<QString, QString>>;

// 'text' with every quote in it doubled: how a formula text is written.
QString quotedFormulaText(const QString &text);

// What a print asks of a template: its name, its formula texts and its
// parameters in position order.
struct ReportRequest {
    QString reportName;
    ReportFormulas formulas;
    QStringList parameters;
};

// Brings the template up to date, opens it, logs it on (the program's
// connection values unless logOn is given), sets the formulas by name and the
// parameters by position (1 first) and runs it. A template that cannot be
// opened or read, one another user could have put there or changed (or
// could change in its folder), a value that is not of its parameter's type,
// or a failing procedure is shown in a message and gives nullptr, and gRptReport stays as
// it was; a value beyond the template's parameters is warned about and left
// out. On success the report becomes gRptReport.
std::shared_ptr<report::Report> openReport(const QString &reportName, const ReportFormulas &formulas,
                                           const QStringList &parameters,
                                           const std::optional<report::LogOnInfo> &logOn = std::nullopt);

// openReport under the hourglass, then the report window FrmRptView, modal,
// until the user closes it. False when the report could not be shown.
bool printReport(const QString &reportName, const ReportFormulas &formulas, const QStringList &parameters,
                 const std::optional<report::LogOnInfo> &logOn = std::nullopt);
inline bool printReport(const ReportRequest &request)
{
    return printReport(request.reportName, request.formulas, request.parameters);
}

} // namespace frame
