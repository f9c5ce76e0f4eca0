#pragma once
// The two statements of the yarn receipt list and the values they carry.
// Every value travels as a statement parameter; none is ever part of the text.
#include "app/screens/fkvq0203/ReceiptList.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fkvq0203 {

enum class OrderKind { Main, Sample, All }; // 본작업, 샘플, 전체

// The condition controls' texts as they stand; trimming happens here.
struct Conditions {
    QString fromDate, toDate;
    QString customerCode;     // hidden, always the signed-in customer's
    QString poNo;             // hidden partner of STYLE NO
    QString dyeingClassCode;  // hidden code combo of 선염구분
    QString yarnKind, yarnCount, colour, lotNo, sampleStyle;
    QString buyerCode, melange, otherName, chargeManCode;
    Layout layout = Layout::ByStyle;
    OrderKind orderKind = OrderKind::Main;
};

constexpr int kArgumentCount = 18;
// "FKVQ0203 ?, ?, …" with one placeholder per argument.
QString procedureCall();
// The 18 arguments in the procedure's order.
QStringList procedureArguments(const Conditions &conditions);

// The storage blocks that hold one receipt row's yarn.
QString blockListStatement();
// Whether a clicked row lists blocks at all (its cell texts by grid column,
// 1-based): not when it is empty or has no yarn name or label in column 5.
bool isBlockListRow(const std::function<QString(int col)> &cellText);
// The block statement's values, read from a row's cells.
QStringList blockListValues(const std::function<QString(int col)> &cellText);
// Both from one row: the values, or nothing for a row that lists no blocks.
std::optional<QStringList> blockListArguments(const std::function<QString(int col)> &cellText);

} // namespace fkvq0203
