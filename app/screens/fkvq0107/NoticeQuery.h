#pragma once
// The statement of the daily shipment requirement notice and the values it
// carries. Every value travels as a statement parameter; none is ever part of
// the text.
#include "data/BoundText.h"
#include "platform/com/Dispatch.h"

#include <QString>

#include <optional>

namespace fkvq0107 {

// The condition controls' texts as they stand; trimming happens here.
struct Conditions {
    QString noticeDay;        // NOWDate, "YYYY/MM/DD"
    QString customerCode;     // hidden, always the signed-in customer's
    QString fabricClassCode;  // hidden code list of 원단분류
    int progressIndex = -1;   // list index of 진행구분, −1 nothing chosen
    QString progressText;     // its text
    QString poNo;             // hidden partner of STYLE NO
    QString styleNo;          // STYLE NO as shown
    QString buyerCode;        // hidden partner of 바이어
    QString needleCount;      // 침수 as the number box holds it
    QString formationCode;    // hidden partner of 조직분류
    QString subFormationCode; // hidden partner of 조직소분류
    QString yarnKind;         // 사종 분류, free text
    QString combo;            // 콤보, free text
    QString chargeName;       // 담당자: the name, the procedure takes no code
    QString outCompanyCode;   // hidden partner of 출고처
    bool amounts = false;     // 금액($) chosen in place of 수량(Kg)
};

constexpr int kArgumentCount = 15;

// "FKVQ0107_4 ?, ?, …", or the amount procedure when amounts are chosen.
QString procedureCall(const Conditions &conditions);

// 침수 as a number: 0 for an empty box, nothing for a text that is no number.
std::optional<double> needleCount(const QString &text);

// The 15 arguments in the procedure's order, the 8th a number; nothing when
// 침수 holds a text that is no number.
std::optional<com::Args> procedureArguments(const Conditions &conditions);

// The call with its arguments; nothing when 침수 is no number.
std::optional<data::BoundText> noticeStatement(const Conditions &conditions);

} // namespace fkvq0107
