/*
 * Collects the notice screen's fixed texts as inline QString constants, so each name stands for a
 * single object across every file that includes it. They fall into groups: the caption and form
 * name, the two query procedures chosen by the amounts flag, the two report template names, the
 * four subtotal labels, the query's busy messages, and the texts used for printing.
 */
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
// 계, 소계, 바이어계 and 거래처계 each sit in their own label column of a subtotal row (5, 4, 3 and 2). The
// fill and the tests identify a row's kind by comparing the cell text with these labels.
inline const QString styleTotal = QStringLiteral("소계");
inline const QString buyerTotal = QStringLiteral("바이어계");
inline const QString customerTotal = QStringLiteral("거래처계");

// Messages of the query.
inline const QString busyTitle = QStringLiteral("조회중입니다.");
inline const QString busyText = QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다.");
inline const QString fillingText = QStringLiteral("조회된 데이타를 화면에 표시중입니다.");

// Printing.
inline const QString orderWord = QStringLiteral("오더");
inline const QString dayPrefix = QStringLiteral("기준일자 : ");
inline const QString reporterPrefix = QStringLiteral("보 고 자 : ");
// The text is filled with arg for %1 and %2. The range it states is that of int16_t, the range
// wholeNumber16 accepts.
inline const QString notWholeNumber = QStringLiteral("%1 '%2' 은(는) -32,768 ~ 32,767 사이의 정수가 아니므로 출력하지 않습니다.");

} // namespace fkvq0107::texts
