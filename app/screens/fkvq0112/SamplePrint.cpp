#include "app/screens/fkvq0112/SamplePrint.h"

#include "app/frame/Globals.h"
#include "app/screens/fkvq0112/Texts.h"
#include "platform/vb/Strings.h"

namespace fkvq0112 {

PrintRequest printRequest(const QString &fromDate, const QString &toDate, const QString &customerCode,
                          const QString &talkManCode, const QString &statusCode, const QString &statusName)
{
    using frame::quotedFormulaText;
    using vb::Trim;
    const QString from = Trim(fromDate), to = Trim(toDate);
    PrintRequest r;
    r.formulas = {
        {QStringLiteral("MON"), quotedFormulaText(vb::Mid(from, 6, 2) + QStringLiteral(" 월 "))},
        {QStringLiteral("FROMTO"), quotedFormulaText(QStringLiteral("접수기간 : ") + from + u'~' + to)},
        {QStringLiteral("STATUS"), quotedFormulaText(QStringLiteral("상    태 : ") + statusName)},
    };
    r.parameters = {from, to, Trim(customerCode), Trim(talkManCode), Trim(statusCode)};
    // The template's table is bound to its own data source, which names the
    // database itself; only the program's login goes with it.
    r.logOn = report::LogOnInfo{texts::reportDataSource, QString(), frame::gSettings.dbLogin, frame::gSettings.dbPassword};
    return r;
}

} // namespace fkvq0112
