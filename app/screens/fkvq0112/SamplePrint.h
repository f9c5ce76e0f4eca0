#pragma once
// What the printed sample work order list is asked for: its formula texts,
// its five parameters and the data source its template is bound to.
#include "app/frame/ReportPrint.h"
#include "platform/report/ReportData.h"

#include <QString>
#include <QStringList>

namespace fkvq0112 {

struct PrintRequest {
    frame::ReportFormulas formulas; // MON, FROMTO, STATUS
    QStringList parameters;         // from, to, customer, consultant, status code
    report::LogOnInfo logOn;
};

// From the condition texts as the controls hold them; every text reaches the
// template as a quoted formula literal or a bound parameter.
PrintRequest printRequest(const QString &fromDate, const QString &toDate, const QString &customerCode,
                          const QString &talkManCode, const QString &statusCode, const QString &statusName);

} // namespace fkvq0112
