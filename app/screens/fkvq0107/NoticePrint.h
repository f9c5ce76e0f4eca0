#pragma once
// What the two prints of the notice ask of their templates, without a
// window: the daily notice for the screen's conditions (FKVR0107_1, four
// formulas and 14 parameters) and the report of one shown row (FKVQ0107_1,
// four formulas and 11 parameters).
#include "app/frame/ReportPrint.h"
#include "app/screens/fkvq0107/NoticeQuery.h"

#include <QString>

#include <functional>
#include <optional>

namespace fkvq0107 {

// A cell of a grid row by column.
using RowCells = std::function<QString(int col)>;

// The request, or the message that stops the print: a value that must be a
// whole number from −32,768 to 32,767 and is not.
struct PrintRequest {
    frame::ReportRequest request;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};

// A 16-bit whole number from a trimmed text; nothing for any other text.
std::optional<int16_t> wholeNumber16(const QString &text);

// "2004년 03월 15일 월요일" from "2004/03/15"; "요일" alone when the day has
// no weekday.
QString dayText(const QString &noticeDay);

// Whether the grid holds a result to print: row 1 has a customer code and a NAME_NO.
bool noticePrintable(const RowCells &firstRow);
// Whether a row is a data row of a requirement (subtotal and empty rows are not).
bool rowReportPrintable(const RowCells &row);

// The daily notice; caption is the window caption, loginName the signed-in user's.
PrintRequest noticeRequest(const Conditions &conditions, const QString &caption, const QString &loginName);

// The report of one row; userName is what the main window's status bar shows.
PrintRequest rowReportRequest(const RowCells &row, const Conditions &conditions, const QString &loginName,
                              const QString &userName);

} // namespace fkvq0107
