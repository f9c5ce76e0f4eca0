#pragma once
// The order list's statement and the values it carries. Every value travels
// as a statement parameter; none is ever part of the text.
#include <QString>
#include <QStringList>

namespace fkvq0118 {

// The condition controls' texts as they stand; trimming happens here.
struct Conditions {
    QString fromDate, toDate;
    QString customerCode;        // hidden, always the signed-in customer's
    QString styleNo;             // as typed
    QString representativeCode;  // hidden partner of the style box in 대표 mode
    bool representative = false; // 대표
    QString buyerCode;           // hidden partner of 바이어
    QString chargeMan;           // hidden partner of 거래처담당자
    QString teamCode;            // stays empty on this screen
    QString textileGroupCode;    // hidden code of 원단분류; "" for 전체
};

constexpr int kArgumentCount = 9;
// "FKVQ0118 ?, ?, …" with one placeholder per argument.
QString procedureCall();
// The nine arguments in the procedure's order.
QStringList procedureArguments(const Conditions &conditions);

} // namespace fkvq0118
