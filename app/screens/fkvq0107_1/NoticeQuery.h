#pragma once
// What the yarn receipt notice sends: the procedure's fourteen arguments, and
// the requests of the printed notice and of a row's report. Every value is a
// bound argument or a quoted formula literal, never part of a statement.
#include "app/frame/ReportPrint.h"

#include <QString>
#include <QStringList>

namespace fkvq0107_1 {

// The condition boxes as the query and the print read them (codes are the
// hidden partners of the visible boxes).
struct Conditions {
    QString noticeDay;     // NOWDate
    QString customerCode;  // TxtCust_CODE
    QString progress;      // CBOGUBUN's text
    QString poNo;          // TXTPO_NO
    QString dyeingCode;    // CBOYCODE's text
    QString yarnGroup;     // txtYARN_GROUP1
    QString thickCode;     // txtTHICK_CODE
    QString colour;        // TXTCOLOR
    QString buyerCode;     // TXTBUY_CODE
    QString melange;       // TXTMI
    QString otherName;     // TXTETC
    QString chargeManName; // txtDIV_NAME, the name as shown
    QString styleNo;       // TXTSTYLE_NO, for the print's STYLE formula
};

inline constexpr int kArgumentCount = 14;

QString procedureCall();
QStringList procedureArguments(const Conditions &c);

using frame::ReportRequest;

// The printed notice: USER, JOB_GUBUN, STYLE and sixteen parameters.
ReportRequest noticeReport(const Conditions &c, const QString &userName, const QString &caption);

// A notice row's report: the notice day as "YYYY년 MM월 DD일 X요일"
// (weekDay the weekday's name), the user, the row's style, and its PO number,
// customer code and yarn code.
ReportRequest rowReport(const QString &noticeDay, const QString &weekDay, const QString &userName,
                        const QString &styleNo, const QString &poNo, const QString &customerCode,
                        const QString &yarnCode);

} // namespace fkvq0107_1
