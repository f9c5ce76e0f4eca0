#pragma once
// Every text the fabric shipment screen shows, in one place.
#include <QString>

namespace fkvq0308::texts {

inline const QString caption = QStringLiteral("거래처 원단 출고 조회");
inline const QString formName = QStringLiteral("FKVQ0308");

inline const QString period = QStringLiteral("출 고 일");
inline const QString periodSeparator = QStringLiteral("~");
inline const QString customerName = QStringLiteral("거래처명");
inline const QString orderWork = QStringLiteral("본작업");
inline const QString sampleWork = QStringLiteral("샘플");
inline const QString allWork = QStringLiteral("전체");
inline const QString excelButton = QStringLiteral("엑셀보내기");
// The default export name after the date.
inline const QString exportName = QStringLiteral(" 원단출고 조회");

// The order's style number that marks a sample order.
inline const QString sampleStyle = QStringLiteral("샘플");

// Option 0 of a grouping combo: the level number, then this.
inline const QString noGroupingSuffix = QStringLiteral("차 분류");

inline const QString totalLabel = QStringLiteral("합  계");
inline const QString rollsHeader = QStringLiteral("절  수");
inline const QString weightHeader = QStringLiteral("출 고 량");
inline const QString cutHeader = QStringLiteral("컷 트 수");

inline const QString orderQtyNeedsCombo = QStringLiteral(" 오더량 조회시는 콤보를 선택해야 합니다.");
inline const QString nothingFound = QStringLiteral("조건에 맞는 데이터가 없습니다.");

} // namespace fkvq0308::texts
