/*
 * Builds the receipt procedure's call text and its 18 trimmed arguments from the condition boxes.
 * It also builds the block statement and the six values that statement takes from a clicked grid
 * row.
 */
#include "app/screens/fkvq0203/ReceiptQuery.h"

#include "app/screens/fkvq0203/ReceiptColumns.h"
#include "platform/vb/Strings.h"

namespace fkvq0203 {

QString procedureCall()
{
    QString call = QStringLiteral("FKVQ0203 ");
    // With kArgumentCount 3 this would give "FKVQ0203 ?, ?, ?". The placeholder count must equal
    // the length of the argument list.
    for (int i = 0; i < kArgumentCount; ++i)
        call += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return call;
}

QStringList procedureArguments(const Conditions &c)
{
    using vb::Trim;
    const QString layout = c.layout == Layout::ByStyle ? QStringLiteral("1") : QStringLiteral("2");
    // 전체 passes a null QString in place of a digit.
    const QString order = c.orderKind == OrderKind::Main     ? QStringLiteral("1")
                          : c.orderKind == OrderKind::Sample ? QStringLiteral("2")
                                                             : QString();
    // Positions 11 and 13 always carry a null QString; the layout and order digits close the list.
    return {
        Trim(c.fromDate),   Trim(c.toDate),     Trim(c.customerCode), Trim(c.poNo),
        Trim(c.dyeingClassCode), Trim(c.yarnKind), Trim(c.yarnCount), Trim(c.colour),
        Trim(c.lotNo),      Trim(c.sampleStyle), QString(),           Trim(c.buyerCode),
        QString(),          Trim(c.melange),    Trim(c.otherName),    Trim(c.chargeManCode),
        layout,             order,
    };
}

QString blockListStatement()
{
    return QStringLiteral(
        "SELECT RTRIM(K.BL_NAME) FROM MK_YARN_IPHA L"
        " JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
        " LEFT OUTER JOIN MK_BLOCK K ON K.CG_CODE = L.CG_CODE AND K.BL_CODE = L.BL_CODE"
        " WHERE H.PO_NO = ? AND H.COM_CODE = ? AND L.YARN_CODE = ? AND L.IPGO_COM = ?"
        " AND L.LOT_NO = ? AND L.IPHA_DATE = ?");
}

bool isBlockListRow(const std::function<QString(int col)> &cellText)
{
    return !vb::Trim(cellText(cCustomerCode)).isEmpty() && !vb::Trim(cellText(cLabelOrYarn)).isEmpty();
}

QStringList blockListValues(const std::function<QString(int col)> &cellText)
{
    QStringList args;
    // The order matches the statement's placeholders: PO, customer, yarn code, receiving company,
    // lot, receipt date.
    for (int col : {cPoNo, cCustomerCode, cYarnCode, cReceivingCompany, cLotNo, cReceiptDate})
        args << vb::Trim(cellText(col));
    return args;
}

std::optional<QStringList> blockListArguments(const std::function<QString(int col)> &cellText)
{
    if (!isBlockListRow(cellText))
        return std::nullopt;
    return blockListValues(cellText);
}

} // namespace fkvq0203
