/*
 * Holds as shared constants the caption, form name, condition labels, frame titles, lookup warning
 * and total labels of the style in/out history screen, so each caller reads one QString and not
 * its own literal.
 */
#pragma once
// Every text the style in/out history shows, in one place.
#include <QString>

namespace fkvq0118::texts {

inline const QString caption = QStringLiteral("스타일 입출고 내역");
inline const QString formName = QStringLiteral("FKVQ0118");

// Condition panel.
inline const QString period = QStringLiteral("조회기간");
inline const QString periodSeparator = QStringLiteral("~");
inline const QString chargeMan = QStringLiteral("거래처담당자");
inline const QString styleNo = QStringLiteral("STYLE NO");
inline const QString representativeStyle = QStringLiteral("대표 STYLE");
inline const QString representative = QStringLiteral("대표");
inline const QString buyer = QStringLiteral("바이어");
inline const QString textileGroup = QStringLiteral("원단분류");
inline const QString customerName = QStringLiteral("거래처명");
inline const QString team = QStringLiteral("영업팀");

// The five framed grids.
inline const QString orderFrame = QStringLiteral("1. 오더정보");
// Frame numbers follow the drill-down: order rows lead to yarns and their receipts, and to fabrics
// and their shipments.
inline const QString yarnFrame = QStringLiteral("2. 원사정보");
inline const QString receiptFrame = QStringLiteral("3. 원사세부정보");
inline const QString fabricFrame = QStringLiteral("4. 원단정보");
inline const QString shipmentFrame = QStringLiteral("5. 원단세부정보");

// Lookups.
inline const QString noCustomerForChargeMan = QStringLiteral("담당자 조회시 거래처를 입력해야 합니다");

// Total labels run from the innermost group, style, out to the whole order list; the grid tests
// expect these same texts in the rows' label cells.
inline const QString styleTotal = QStringLiteral("STYLE 계");
inline const QString buyerTotal = QStringLiteral("바이어 계");
inline const QString chargeTotal = QStringLiteral("담당자 계");
inline const QString customerTotal = QStringLiteral("거래처 계");
inline const QString orderTotal = QStringLiteral("오더 계");

} // namespace fkvq0118::texts
