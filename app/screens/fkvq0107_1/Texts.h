/*
 * Fixed names for this screen: its form name and caption, the procedure, the two report names, and
 * the labels of the yarn, style, buyer and customer subtotal rows.
 */
#pragma once
// The yarn receipt notice's own texts.
#include <QString>

namespace fkvq0107_1::texts {

inline const QString formName = QStringLiteral("FKVQ0107_1");
inline const QString caption = QStringLiteral("일 (S/#) 원사입고 소요량 통보일지 조회");
inline const QString procedure = QStringLiteral("FKVQ0107_7");
inline const QString noticeReport = QStringLiteral("FKVQ0107_9");
inline const QString rowReport = QStringLiteral("FKVQ0107_8");

inline const QString yarnTotal = QStringLiteral("계");
inline const QString styleTotal = QStringLiteral("소계");
inline const QString buyerTotal = QStringLiteral("바이어계");
inline const QString customerTotal = QStringLiteral("거래처계");

} // namespace fkvq0107_1::texts
