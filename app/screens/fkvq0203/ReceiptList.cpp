#include "app/screens/fkvq0203/ReceiptList.h"

#include "app/screens/fkvq0203/NumberText.h"
#include "app/screens/fkvq0203/Texts.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

namespace fkvq0203 {

namespace {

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

QString formatBoxes(double value) { return formatNumber(value, kBoxesMask); }
QString formatKg(double value) { return formatNumber(value, kKgMask); }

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

    ListRow row;
    row.kind = RowKind::Data;
    row.cells = std::move(record);
    // Sums in the order the fields were always added, so that the first text
    // that is no number is the one reported.
    takeSummed(row.cells[fBoxesIn], &Sums::boxesIn, kBoxesMask);
    takeSummed(row.cells[fBoxesOut], &Sums::boxesOut, kBoxesMask);
    takeSummed(row.cells[fKgIn], &Sums::kgIn, kKgMask);
    takeSummed(row.cells[fKgOut], &Sums::kgOut, kKgMask);
    m_sink(std::move(row));
}

void ReceiptListBuilder::finish()
{
    if (m_records == 0)
        return;
    emitGroupSubtotal();
    emitTotal();
}

void ReceiptListBuilder::takeSummed(QString &text, double Sums::*member, const NumberMask &mask)
{
    if (isBlank(text)) {
        text.clear();
        return;
    }
    const auto value = numberIn(text);
    if (!value) {
        if (!m_firstBadNumber)
            m_firstBadNumber = text;
        return; // shown as it came, left out of the sums
    }
    m_group.*member += *value;
    m_customer.*member += *value;
    m_grand.*member += *value;
    if (auto shown = groupedDecimalText(text, mask))
        text = std::move(*shown);
    else
        text = formatNumber(*value, mask);
}

void ReceiptListBuilder::fillSums(ListRow &row, const Sums &sums) const
{
    row.cells[fBoxesIn] = formatBoxes(sums.boxesIn);
    row.cells[fKgIn] = formatKg(sums.kgIn);
    row.cells[fBoxesOut] = formatBoxes(sums.boxesOut);
    row.cells[fKgOut] = formatKg(sums.kgOut);
}

void ReceiptListBuilder::emitSummary(RowKind kind, const QString &keyText, int labelField, const QString &label,
                                     Sums &sums)
{
    ListRow row;
    row.kind = kind;
    row.cells[0] = m_customerCode;
    row.cells[1] = m_customerName;
    row.cells[2] = keyText;
    row.cells[size_t(labelField)] = label;
    fillSums(row, sums);
    sums = {};
    m_sink(std::move(row));
}

void ReceiptListBuilder::emitGroupSubtotal()
{
    // 사종별 keeps the hidden style number in column 5, so its label moves to 6.
    const int labelField = m_layout == Layout::ByStyle ? 4 : 5;
    emitSummary(RowKind::GroupSubtotal, m_groupKey, labelField, m_groupKey + texts::subtotalSuffix, m_group);
}

void ReceiptListBuilder::emitCustomerSubtotal()
{
    const QString label = m_customerName + texts::subtotalSuffix;
    emitSummary(RowKind::CustomerSubtotal, label, 2, label, m_customer);
}

void ReceiptListBuilder::emitTotal()
{
    Sums grand = m_grand; // the grand sums are never reset
    emitSummary(RowKind::Total, texts::grandTotal, 2, texts::grandTotal, grand);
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
