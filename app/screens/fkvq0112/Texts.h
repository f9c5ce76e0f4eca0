/*
 * Holds the screen's fixed texts as inline constants, so every file that includes them shares one
 * definition.
 */
#pragma once
// Every text the sample work order screen shows, in one place.
#include <QString>

namespace fkvq0112::texts {

inline const QString caption = QStringLiteral("샘플 작업지시서 조회");
inline const QString formName = QStringLiteral("FKVQ0112");
// reportName matches the template FKVQ0112.RPT that the print test opens.
inline const QString reportName = QStringLiteral("FKVQ0112");
// The data source the printed list's template is bound to.
inline const QString reportDataSource = QStringLiteral("QMCONF");

// These are the labels of the two closing rows in column cLabel; the fill tests compare cells with
// these exact texts.
inline const QString subtotal = QStringLiteral("소계");
inline const QString yearTotal = QStringLiteral("년계");
// Stands for no status filter; the condition's status code is then empty.
inline const QString all = QStringLiteral("전체");

// Condition titles.
inline const QString period = QStringLiteral("조 회 기 간");
// Goes between the two dates of the period.
inline const QString periodSeparator = QStringLiteral("~");
inline const QString team = QStringLiteral("영업팀");
inline const QString buyer = QStringLiteral("바이어");
inline const QString division = QStringLiteral("DIVISION");
inline const QString chargeMan = QStringLiteral("거래처담당자");
inline const QString fileNo = QStringLiteral("FILE NO");
inline const QString talkMan = QStringLiteral("상  담  자");
inline const QString status = QStringLiteral("상      태");
inline const QString yarnKind = QStringLiteral("사종 분류");
inline const QString textileGroup = QStringLiteral("원단분류");
inline const QString formation = QStringLiteral("중  분  류");
inline const QString subFormation = QStringLiteral("소  분  류");
inline const QString customerName = QStringLiteral("거래처명");

} // namespace fkvq0112::texts
