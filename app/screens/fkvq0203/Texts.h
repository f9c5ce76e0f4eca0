/*
 * Holds the screen's fixed texts as inline QString constants: caption, form and menu names,
 * subtotal and grand total labels, condition titles, option captions and lookup dialog texts.
 * Being inline, each constant is one object shared by every file that includes this header.
 */
#pragma once
// Every text the yarn receipt list shows, in one place.
#include <QString>

namespace fkvq0203::texts {

inline const QString caption = QStringLiteral("원사 입고.반품 내역 조회");
// Same text as the procedure name that procedureCall starts with.
inline const QString formName = QStringLiteral("FKVQ0203");
inline const QString menuItem = QStringLiteral("원사 입고반품 내역");
// The mark a drill-down leaves in Tag so that the next activation queries once.
inline const QString drillDownMark = QStringLiteral("FKVQ0107_1");

// The list rules append it to the customer name or the group key, so key "S1" labels its subtotal
// "S1 계".
inline const QString subtotalSuffix = QStringLiteral(" 계");
// The blanks are part of the label; the fill check compares the last row's text with it exactly.
inline const QString grandTotal = QStringLiteral("총    계");

// Condition titles.
inline const QString period = QStringLiteral("조 회 기 간");
inline const QString periodSeparator = QStringLiteral("~");
inline const QString styleNo = QStringLiteral("STYLE NO");
inline const QString customerName = QStringLiteral("거래처명");
inline const QString textileGroup = QStringLiteral("원단분류");
inline const QString yarnKind = QStringLiteral("사      종");
inline const QString yarnCount = QStringLiteral("번     수");
inline const QString sampleStyle = QStringLiteral("샘플스타일");
inline const QString dyeingClass = QStringLiteral("선염구분");
inline const QString colour = QStringLiteral("COLOR");
inline const QString melange = QStringLiteral("MELANGE");
inline const QString otherName = QStringLiteral("기타명칭");
inline const QString chargeMan = QStringLiteral("거래처담당자");
inline const QString buyer = QStringLiteral("바이어");
inline const QString lotNo = QStringLiteral("LOT NO");
inline const QString excelButton = QStringLiteral("엑셀보내기");

// Option groups.
inline const QString orderMain = QStringLiteral("본작업");
inline const QString orderSample = QStringLiteral("샘플");
inline const QString orderAll = QStringLiteral("전체");
inline const QString byStyle = QStringLiteral("스타일별");
inline const QString byYarn = QStringLiteral("사종별");

inline const QString blockHeader = QStringLiteral("BLOCK");

// Lookups.
inline const QString buyerDialog = QStringLiteral("바이어 찾기");
// Differs from buyerDialog only by the trailing blank.
inline const QString buyerDialogNarrowed = QStringLiteral("바이어 찾기 ");
inline const QString buyerCodeHeader = QStringLiteral("바이어 코드");
inline const QString buyerNameHeader = QStringLiteral("바이어명");
// Differs from buyerNameHeader only by the blank inside.
inline const QString buyerNameHeaderNarrowed = QStringLiteral("바이어 명");
inline const QString chargeManDialog = QStringLiteral("거래처 담당자 찾기");
inline const QString chargeManHeader = QStringLiteral("담당자명");
inline const QString chargeManNeedsCustomer = QStringLiteral("담당자 조회시 거래처를 입력해야 합니다");

} // namespace fkvq0203::texts
