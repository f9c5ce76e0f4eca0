#pragma once
// The yarn receipt list's rows: result records in, grid rows out, with the
// group, customer and grand totals placed where the grid shows them. Nothing
// here touches a widget; the screen only writes the rows it is handed.
#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace fkvq0203 {

struct NumberMask;

// The procedure's 17 fields; field k is shown in grid column k + 1.
constexpr int kFieldCount = 17;
using Record = std::array<QString, kFieldCount>;

// 스타일별 groups by style (label in column 5), 사종별 by yarn name (label in column 6).
enum class Layout { ByStyle, ByYarn };

enum class RowKind { Data, GroupSubtotal, CustomerSubtotal, Total };

struct ListRow {
    RowKind kind = RowKind::Data;
    Record cells; // cells[k] is grid column k + 1; a subtotal leaves most of them empty
};

// The grey band a total row gets: columns first..last (grid numbering).
struct RowShade {
    int firstCol;
    int lastCol;
    QColor colour;
};
std::optional<RowShade> shadeOf(RowKind kind);

// Field positions the fill gives a meaning to.
enum Field : int {
    fCustomerCode = 0,
    fCustomerName = 1,
    fGroupKey = 2,
    fBoxesIn = 9,
    fKgIn = 10,
    fBoxesOut = 14,
    fKgOut = 15,
};

// Streams records into rows: each record's data row goes out at once, a
// subtotal row as soon as the next record shows that its run has ended.
// Records must arrive with each customer's and, within it, each group key's
// records together; keys compare exactly (case and blanks count).
class ReceiptListBuilder {
public:
    using Sink = std::function<void(ListRow &&row)>;

    ReceiptListBuilder(Layout layout, Sink sink);

    void add(Record &&record);
    // Closes the last group and writes the total row; an empty list gets neither.
    void finish();

    qint64 recordCount() const { return m_records; }
    // The first summed field that was not a number ("Type mismatch"), for one
    // message per query; such a field is left out of every sum and shown as it stands.
    const std::optional<QString> &firstBadNumber() const { return m_firstBadNumber; }

private:
    struct Sums {
        double boxesIn = 0, kgIn = 0, boxesOut = 0, kgOut = 0;
    };
    void emitGroupSubtotal();
    void emitCustomerSubtotal();
    void emitTotal();
    // A total row: key text in column 3, label where the kind shows it, the
    // sums (which start again afterwards).
    void emitSummary(RowKind kind, const QString &keyText, int labelField, const QString &label, Sums &sums);
    void fillSums(ListRow &row, const Sums &sums) const;
    // Adds a summed field to its three sums and turns it into its display form.
    void takeSummed(QString &text, double Sums::*member, const NumberMask &mask);

    Layout m_layout;
    Sink m_sink;
    qint64 m_records = 0;
    QString m_customerCode;
    QString m_customerName;
    QString m_groupKey;
    Sums m_group, m_customer, m_grand;
    std::optional<QString> m_firstBadNumber;
};

// The whole list at once, for callers that hold the records already.
std::vector<ListRow> buildReceiptList(std::vector<Record> records, Layout layout,
                                      std::optional<QString> *firstBadNumber = nullptr);

// Display forms of the counted and weighed columns.
QString formatBoxes(double value);   // "#,###": 0 shows empty
QString formatKg(double value);      // "#,###.00": 0 shows ".00"

} // namespace fkvq0203
