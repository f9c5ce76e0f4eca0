/*
 * Turns the conditions and grid cells into report requests: noticeRequest for the whole notice and
 * rowReportRequest for one requirement row. Each request carries formulas and positional
 * parameters. Values the reports take as 16-bit whole numbers go through wholeNumber16, and the
 * first failure sets the request's refusal, which callers check with ok() before printing.
 * noticePrintable and rowReportPrintable decide from the cells whether there is anything to print.
 */
#include "app/screens/fkvq0107/NoticePrint.h"

#include "app/screens/fkvq0107/NoticeList.h"
#include "app/screens/fkvq0107/Texts.h"
#include "app/services/DateText.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <cmath>
#include <limits>

namespace fkvq0107 {

using frame::quotedFormulaText;
using vb::Trim;

namespace {

// The text of a 16-bit parameter, or the refusal naming it.
QString wholeNumberParameter(const QString &name, const QString &text, QString &refusal)
{
    const std::optional<int16_t> value = wholeNumber16(text);
    if (!value) {
        // Only the first failure is named: if NAME_NO is "x" and STEP is "y", the refusal names
        // NAME_NO.
        if (refusal.isEmpty())
            refusal = texts::notWholeNumber.arg(name, Trim(text));
        // The parameter becomes empty text, but the refusal keeps the request from printing.
        return QString();
    }
    return QString::number(*value);
}

} // namespace

std::optional<int16_t> wholeNumber16(const QString &text)
{
    double value = 0;
    try {
        value = vb::CDbl(Trim(text));
    } catch (const vb::Error &) {
        return std::nullopt;
    }
    // "12" gives 12, while "3.5" (not whole) and "40000" (above 32767) give no value.
    if (value != std::floor(value) || value < std::numeric_limits<int16_t>::min()
        || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(value);
}

QString dayText(const QString &noticeDay)
{
    const QString day = Trim(noticeDay);
    QString weekday;
    try {
        weekday = services::fnWeekName(day).left(1);
    } catch (const vb::Error &) {
        // A day the calendar does not have has no weekday.
    }
    // The text is cut by position: characters 0–3, 5–6 and 8–9 of the trimmed day become year,
    // month and day. An unreadable day leaves the weekday empty, so the text ends in "요일" alone.
    return day.mid(0, 4) + QStringLiteral("년 ") + day.mid(5, 2) + QStringLiteral("월 ") + day.mid(8, 2)
           + QStringLiteral("일 ") + weekday + QStringLiteral("요일");
}

bool noticePrintable(const RowCells &firstRow)
{
    // Both the customer and NAME_NO must be filled in row 1 for the notice to be printable.
    return !Trim(firstRow(cCustomer)).isEmpty() && !Trim(firstRow(cNameNo)).isEmpty();
}

bool rowReportPrintable(const RowCells &row)
{
    // A subtotal row copies only the columns before its label (the label stands in column 2 to 5),
    // so its NAME_NO in column 8 is blank and it is refused.
    for (int col : {cCustomer, cStyle, cFabric, cNameNo})
        if (Trim(row(col)).isEmpty())
            return false;
    return true;
}

PrintRequest noticeRequest(const Conditions &c, const QString &caption, const QString &loginName)
{
    PrintRequest p;
    frame::ReportRequest &r = p.request;
    r.reportName = texts::noticeReport;
    const QString progress = Trim(c.progressText);
    r.formulas = {
        {QStringLiteral("JOB_GUBUN"), caption.contains(texts::orderWord) ? QStringLiteral("'1'") : QStringLiteral("'4'")},
        {QStringLiteral("STYLE"), quotedFormulaText(Trim(c.styleNo))},
        {QStringLiteral("GUBUN"), quotedFormulaText(progress.isEmpty() ? QString() : u'(' + progress + u')')},
        {QStringLiteral("USER"), quotedFormulaText(loginName)},
    };
    // An empty 침수 box is 0; any other text must be a whole number.
    const QString needles = Trim(c.needleCount);
    // The parameters are positional, so their order must match the report's parameter order.
    r.parameters = {
        Trim(c.noticeDay),
        Trim(c.customerCode),
        Trim(c.fabricClassCode),
        QString::number(c.progressIndex),
        Trim(c.poNo),
        needles.isEmpty() ? QStringLiteral("0") : wholeNumberParameter(QStringLiteral("침수"), needles, p.refusal),
        QStringLiteral("1"),
        QStringLiteral("1"),
        Trim(c.outCompanyCode),
        Trim(c.buyerCode),
        Trim(c.chargeName),
        Trim(c.yarnKind),
        Trim(c.subFormationCode),
        Trim(c.formationCode),
    };
    return p;
}

PrintRequest rowReportRequest(const RowCells &row, const Conditions &c, const QString &loginName,
                              const QString &userName)
{
    PrintRequest p;
    frame::ReportRequest &r = p.request;
    r.reportName = texts::rowReport;
    r.formulas = {
        {QStringLiteral("TODAY"), quotedFormulaText(texts::dayPrefix + dayText(c.noticeDay))},
        {QStringLiteral("USER"), quotedFormulaText(loginName)},
        {QStringLiteral("USER_NAME"), quotedFormulaText(texts::reporterPrefix + userName)},
        // The condition box, not the row: the report is titled by what was asked for.
        {QStringLiteral("STYLE"), quotedFormulaText(Trim(c.styleNo))},
    };
    r.parameters = {
        Trim(row(cPoNo)),
        Trim(row(cCustomer)),
        wholeNumberParameter(QStringLiteral("NAME_NO"), row(cNameNo), p.refusal),
        wholeNumberParameter(QStringLiteral("WS_SERL"), row(cWsSerl), p.refusal),
        wholeNumberParameter(QStringLiteral("STEP"), row(cStep), p.refusal),
        Trim(row(cSubCom)),
        Trim(row(cOutCom)),
        Trim(c.yarnKind),
        Trim(c.subFormationCode),
        Trim(c.formationCode),
        Trim(c.fabricClassCode),
    };
    return p;
}

} // namespace fkvq0107
