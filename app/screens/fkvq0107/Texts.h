#pragma once
// Every text the daily shipment requirement notice screen shows, in one place.
#include <QString>

namespace fkvq0107::texts {

inline const QString caption = QStringLiteral("일 (S/#) 출고소요량 통보일지 조회");
inline const QString formName = QStringLiteral("FKVQ0107");
inline const QString queryProcedure = QStringLiteral("FKVQ0107_4");
inline const QString amountProcedure = QStringLiteral("FKVQ0107_4_AMT");
inline const QString noticeReport = QStringLiteral("FKVR0107_1");
inline const QString rowReport = QStringLiteral("FKVQ0107_1");

// Subtotal labels, innermost first.
inline const QString fabricTotal = QStringLiteral("계");
inline const QString styleTotal = QStringLiteral("소계");
inline const QString buyerTotal = QStringLiteral("바이어계");
inline const QString customerTotal = QStringLiteral("거래처계");

// The result tooltip of the total grid.
inline const QString tipTitle = QStringLiteral("조회정보");
inline const QString tipNone = QStringLiteral("없음");

// Messages of the query.
inline const QString dayTitle = QStringLiteral("조회일자 확인");
inline const QString dayText = QStringLiteral("일자가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오.\r\n\r\n"
                                              "※ 형식 : YYYY/MM/DD (예:2000/01/01)");
inline const QString queryTitle = QStringLiteral("조회 확인");
inline const QString requeryText = QStringLiteral("조회된 데이타가 있습니다.\r\n다시 조회를 하시겠습니까?");
inline const QString allDataText = QStringLiteral("입력된 조회조건이 없습니다.\r\n모든 데이타를 조회 하시겠습니까?");
inline const QString busyTitle = QStringLiteral("조회중입니다.");
inline const QString busyText = QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다.");
inline const QString fillingText = QStringLiteral("조회된 데이타를 화면에 표시중입니다.");
inline const QString noRowsTitle = QStringLiteral("조회된 데이타가 없습니다.");
inline const QString noRowsText = QStringLiteral("조회조건을 다시한번 확인하여 주십시오.");

// Printing.
inline const QString orderWord = QStringLiteral("오더");
inline const QString dayPrefix = QStringLiteral("기준일자 : ");
inline const QString reporterPrefix = QStringLiteral("보 고 자 : ");
inline const QString notWholeNumber = QStringLiteral("%1 '%2' 은(는) -32,768 ~ 32,767 사이의 정수가 아니므로 출력하지 않습니다.");

} // namespace fkvq0107::texts
