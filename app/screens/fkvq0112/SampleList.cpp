#include "app/screens/fkvq0112/SampleList.h"

#include "app/screens/fkvq0112/Texts.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Strings.h"

namespace fkvq0112 {

namespace {

// An empty text is 0; anything else must be a number.
std::optional<double> numberOf(const QString &text)
{
    if (vb::Trim(text).isEmpty())
        return 0.0;
    if (!vb::isNumeric(text))
        return std::nullopt;
    return vb::CDbl(text);
}

GridRow closingRow(RowKind kind, const QString &label, double value)
{
    GridRow row;
    row.kind = kind;
    row.cells[size_t(cLabel - 1)] = label;
    row.cells[size_t(cKnitQty - 1)] = numberText(value);
    return row;
}

} // namespace

int fieldOfColumn(int col)
{
    if (col <= 9)
        return col - 1;
    if (col == 10)
        return 27;
    return col - 2;
}

QString numberText(double value)
{
    // Sums of one-decimal quantities carry binary noise far below what the
    // cell shows; 15 significant digits drop it.
    return QString::number(value, 'g', 15);
}

GridRow SampleListBuilder::add(const Record &record)
{
    GridRow row;
    for (int col = 1; col <= kColumnCount; ++col)
        row.cells[size_t(col - 1)] = record[size_t(fieldOfColumn(col))];

    if (m_records == 0) {
        if (const auto total = numberOf(record[fYearTotal]))
            m_yearTotal = *total;
        else
            noteBad(record[fYearTotal], cKnitQty); // it has no column of its own; its "년계" stands here
    }
    // Only filled quantities count; an empty one adds nothing.
    const QString &quantity = record[fKnitQty];
    if (!quantity.isEmpty()) {
        if (const auto value = numberOf(quantity))
            m_subtotal += *value;
        else
            noteBad(quantity, cKnitQty);
    }
    ++m_records;
    return row;
}

std::vector<GridRow> SampleListBuilder::finish() const
{
    std::vector<GridRow> rows;
    if (m_records == 0) {
        GridRow blank;
        blank.kind = RowKind::Blank;
        rows.push_back(blank);
    }
    rows.push_back(closingRow(RowKind::Subtotal, texts::subtotal, m_subtotal));
    rows.push_back(closingRow(RowKind::YearTotal, texts::yearTotal, m_yearTotal));
    return rows;
}

void SampleListBuilder::noteBad(const QString &text, int column)
{
    if (!m_firstBadNumber)
        m_firstBadNumber = gridkit::BadNumber{text, column, m_records};
}

std::vector<GridRow> buildSampleList(const std::vector<Record> &records,
                                     std::optional<gridkit::BadNumber> *firstBadNumber)
{
    SampleListBuilder builder;
    std::vector<GridRow> rows;
    rows.reserve(records.size() + 2);
    for (const Record &r : records)
        rows.push_back(builder.add(r));
    for (GridRow &r : builder.finish())
        rows.push_back(std::move(r));
    if (firstBadNumber)
        *firstBadNumber = builder.firstBadNumber();
    return rows;
}

} // namespace fkvq0112
