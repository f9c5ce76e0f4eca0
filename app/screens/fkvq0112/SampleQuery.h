#pragma once
// The one statement of the sample work order list and the sixteen values it
// carries, every one of them bound, none part of the text.
#include <QString>
#include <QStringList>

namespace fkvq0112 {

// The condition controls' texts as they stand; trimming happens here.
struct Conditions {
    QString fromDate, toDate;
    QString customerCode;    // hidden, always the signed-in customer's
    QString talkManCode;     // hidden partner of 상담자
    QString statusCode;      // hidden code list of 상태; empty for "전체"
    QString fileNo;          // as typed or picked
    QString teamCode, buyerCode, divisionCode;
    QString chargeMan;       // as typed or picked
    QString textileGroupCode; // hidden code list of 원단분류
    QString formationCode, subFormationCode;
    QString yarnKind;        // as typed
};

constexpr int kArgumentCount = 16;
// "FKVQ0112_1 ?, ?, …" with one placeholder per argument.
QString procedureCall();
// The sixteen values in the procedure's order.
QStringList procedureArguments(const Conditions &conditions);

} // namespace fkvq0112
