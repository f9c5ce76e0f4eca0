#pragma once
// Every text the style in/out history shows, in one place.
#include <QString>

namespace fkvq0118::texts {

inline const QString caption = QStringLiteral("스타일 입출고 내역");
inline const QString formName = QStringLiteral("FKVQ0118");

inline const QString styleTotal = QStringLiteral("STYLE 계");
inline const QString buyerTotal = QStringLiteral("바이어 계");
inline const QString chargeTotal = QStringLiteral("담당자 계");
inline const QString customerTotal = QStringLiteral("거래처 계");
inline const QString orderTotal = QStringLiteral("오더 계");

} // namespace fkvq0118::texts
