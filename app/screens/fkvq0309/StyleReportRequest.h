#pragma once
// What the style-number report screen asks of the report engine, without a
// window: the template, the four formula texts and the seven parameters.
#include "app/frame/ReportPrint.h"

#include <QString>
#include <QStringList>

namespace fkvq0309 {

// The values that tell the two menu entries of this one screen apart.
struct Instance {
    QString code;            // form name, also the menu's screen code
    QString caption;         // window caption
    QString dateTitle;       // title of the period
    bool unionShown = false; // whether 대표 can be ticked at all
    QString reportName;      // template of one style
    QString unionReportName; // template of a representative style's members
};

// Yarn receipts and returns of a style.
const Instance &yarnInstance();
// Fabric shipments and returns of a style per combo.
const Instance &fabricInstance();

// The screen's condition boxes as the query reads them.
struct Conditions {
    QString fromDate;
    QString toDate;
    bool wholePeriod = true; // 전기간
    QString customerCode;
    QString styleNo;         // as typed: the report shows it untrimmed
    QString poNo;
    bool unionTicked = false; // 대표
    QString userName;        // the signed-in user's name from the status bar
    QString factoryName;
};

using frame::ReportRequest;

inline constexpr int kParameterCount = 7;

// serverDate "YYYY/MM/DD" followed by its weekday initial in parentheses,
// "()" when the date has no weekday name.
QString dateLabel(const QString &serverDate);

ReportRequest buildReportRequest(const Instance &instance, const Conditions &conditions,
                                 const QString &serverDate);

} // namespace fkvq0309
