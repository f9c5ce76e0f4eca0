#include "app/screens/fkvq0203/ReceiptList.h"

#include "app/screens/fkvq0203/Texts.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

namespace fkvq0203 {

namespace {

const QString kBoxesMask = QStringLiteral("#,###");
const QString kKgMask = QStringLiteral("#,###.00");

bool isBlank(const QString &text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

// The number a summed field holds; nothing for a blank or a text that is not a number.
std::optional<double> numberIn(const QString &text)
{
    if (isBlank(text))
        return std::nullopt;
    try {
        return vb::CDbl(text);
    } catch (const vb::Error &) {
        return std::nullopt;
    }
}

QString formatField(const QString &text, const QString &mask)
{
    if (isBlank(text))
        return {};
    if (const auto value = numberIn(text))
        return vb::Format(*value, mask);
    return text;
}

} // namespace

std::optional<RowShade> shadeOf(RowKind kind)
{
    switch (kind) {
    case RowKind::Data:
        return std::nullopt;
    case RowKind::GroupSubtotal:
        return RowShade{3, 16, QColor(230, 230, 230)};
    case RowKind::CustomerSubtotal:
    case RowKind::Total:
        return RowShade{2, 16, QColor(220, 220, 220)};
    }
    return std::nullopt;
}

QString formatBoxes(double value) { return vb::Format(value, kBoxesMask); }
QString formatKg(double value) { return vb::Format(value, kKgMask); }
QString formatBoxesField(const QString &text) { return formatField(text, kBoxesMask); }
QString formatKgField(const QString &text) { return formatField(text, kKgMask); }

ReceiptListBuilder::ReceiptListBuilder(Layout layout, Sink sink)
    : m_layout(layout), m_sink(std::move(sink))
{
}

void ReceiptListBuilder::add(Record &&record)
{
    if (m_records == 0) {
        m_customerCode = record[fCustomerCode];
        m_customerName = record[fCustomerName];
        m_groupKey = record[fGroupKey];
    } else if (record[fCustomerCode] != m_customerCode) {
        emitGroupSubtotal();
        emitCustomerSubtotal();
        m_customerCode = record[fCustomerCode];
        m_customerName = record[fCustomerName];
        m_groupKey = record[fGroupKey];
    } else if (record[fGroupKey] != m_groupKey) {
        emitGroupSubtotal();
        m_groupKey = record[fGroupKey];
    }
    ++m_records;

    // Sums first (they read the texts as delivered), then the display forms.
    addToSums(record[fBoxesIn], &Sums::boxesIn);
    addToSums(record[fBoxesOut], &Sums::boxesOut);
    addToSums(record[fKgIn], &Sums::kgIn);
    addToSums(record[fKgOut], &Sums::kgOut);

    ListRow row;
    row.kind = RowKind::Data;
    row.cells = std::move(record);
    row.cells[fBoxesIn] = formatBoxesField(row.cells[fBoxesIn]);
    row.cells[fKgIn] = formatKgField(row.cells[fKgIn]);
    row.cells[fBoxesOut] = formatBoxesField(row.cells[fBoxesOut]);
    row.cells[fKgOut] = formatKgField(row.cells[fKgOut]);
    m_sink(std::move(row));
}

void ReceiptListBuilder::finish()
{
    if (m_records == 0)
        return;
    emitGroupSubtotal();
    emitTotal();
}

void ReceiptListBuilder::addToSums(const QString &text, double Sums::*member)
{
    if (isBlank(text))
        return;
    const auto value = numberIn(text);
    if (!value) {
        if (!m_firstBadNumber)
            m_firstBadNumber = text;
        return;
    }
    m_group.*member += *value;
    m_customer.*member += *value;
    m_grand.*member += *value;
}

void ReceiptListBuilder::fillSums(ListRow &row, const Sums &sums) const
{
    row.cells[fBoxesIn] = formatBoxes(sums.boxesIn);
    row.cells[fKgIn] = formatKg(sums.kgIn);
    row.cells[fBoxesOut] = formatBoxes(sums.boxesOut);
    row.cells[fKgOut] = formatKg(sums.kgOut);
}

void ReceiptListBuilder::emitGroupSubtotal()
{
    ListRow row;
    row.kind = RowKind::GroupSubtotal;
    row.cells[0] = m_customerCode;
    row.cells[1] = m_customerName;
    row.cells[2] = m_groupKey;
    // 사종별 keeps the hidden style number in column 5, so its label moves to 6.
    const int labelField = m_layout == Layout::ByStyle ? 4 : 5;
    row.cells[labelField] = m_groupKey + texts::subtotalSuffix;
    fillSums(row, m_group);
    m_group = {};
    m_sink(std::move(row));
}

void ReceiptListBuilder::emitCustomerSubtotal()
{
    ListRow row;
    row.kind = RowKind::CustomerSubtotal;
    row.cells[0] = m_customerCode;
    row.cells[1] = m_customerName;
    row.cells[2] = m_customerName + texts::subtotalSuffix;
    fillSums(row, m_customer);
    m_customer = {};
    m_sink(std::move(row));
}

void ReceiptListBuilder::emitTotal()
{
    ListRow row;
    row.kind = RowKind::Total;
    row.cells[0] = m_customerCode;
    row.cells[1] = m_customerName;
    row.cells[2] = texts::grandTotal;
    fillSums(row, m_grand);
    m_sink(std::move(row));
}

std::vector<ListRow> buildReceiptList(std::vector<Record> records, Layout layout,
                                      std::optional<QString> *firstBadNumber)
{
    std::vector<ListRow> rows;
    ReceiptListBuilder builder(layout, [&rows](ListRow &&row) { rows.push_back(std::move(row)); });
    for (Record &record : records)
        builder.add(std::move(record));
    builder.finish();
    if (firstBadNumber)
        *firstBadNumber = builder.firstBadNumber();
    return rows;
}

} // namespace fkvq0203
