#pragma once
// What the grid control's tests share: the application, a scripted service,
// and a small data object that answers to the members the fills call.
#include "platform/com/Dispatch.h"
#include "platform/com/RecordSource.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"

#include <QStringList>
#include <vector>

namespace QMOcx::tests {

using qmtest::app;
using qmtest::AppInit;

struct Scripted {
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
};

// Rows of values (a missing Variant is Null) walked by EOF and MoveNext.
// rowCount is what RowCount reports (-1: the count is not known); failAtRow
// makes Fields raise on that row (1-based), as a broken connection would.
class TableData : public com::Dispatch {
public:
    TableData(std::vector<std::vector<com::Variant>> rows, int rowCount, int fields, bool withRecordCount = false)
        : m_rows(std::move(rows)), m_rowCount(rowCount)
    {
        using com::Args;
        using com::Variant;
        addProperty(QStringLiteral("RowCount"), 1, [this](Args &) { return Variant(int32_t(m_rowCount)); });
        addProperty(QStringLiteral("Eof"), 2, [this](Args &) { return Variant(m_pos >= int(m_rows.size())); });
        addMethod(QStringLiteral("MoveNext"), 3, [this](Args &) {
            ++m_pos;
            ++moves;
            return Variant(true);
        });
        addMethod(QStringLiteral("MoveFirst"), 4, [this](Args &) {
            m_pos = 0;
            return Variant(true);
        });
        addProperty(QStringLiteral("Fields"), 5, [this](Args &a) {
            if (m_pos + 1 == failAtRow)
                throw std::runtime_error("연결이 끊어졌습니다.");
            const auto &row = m_rows.at(size_t(m_pos));
            const size_t i = size_t(a.at(0).toInteger());
            return i < row.size() ? row[i] : Variant::null();
        });
        addProperty(QStringLiteral("AbsolutePosition"), 6,
                    [this](Args &) { return Variant(int16_t(m_pos < int(m_rows.size()) ? m_pos + 1 : 0)); });
        addProperty(QStringLiteral("GData"), 7, [this](Args &a) {
            const auto &row = m_rows.at(size_t(m_pos));
            const size_t i = size_t(a.at(0).toInteger());
            return Variant(i < row.size() ? row[i].displayText() : QString());
        });
        addProperty(QStringLiteral("MaxCols"), 8, [fields](Args &) { return Variant(int32_t(fields)); });
        if (withRecordCount)
            addProperty(QStringLiteral("RecordCount"), 9, [this](Args &) { return Variant(int32_t(m_rows.size())); });
        addMethod(QStringLiteral("OpenResult"), 10, [this](Args &a) {
            statements.append(a.at(0).toString());
            m_pos = 0;
            return Variant(openSucceeds);
        });
    }
    QString typeName() const override { return QStringLiteral("TableData"); }
    void moveTo(int index) { m_pos = index; }

    int failAtRow = 0;
    bool openSucceeds = true;
    int moves = 0;
    QStringList statements;

private:
    std::vector<std::vector<com::Variant>> m_rows;
    int m_rowCount;
    int m_pos = 0;
};

// The same rows offering the record face as well, as the query object does;
// the face answers through the members, so both ways read the same values.
class RecordTable final : public TableData, public com::RecordSource {
public:
    using TableData::TableData;
    bool recordEof() override { return get(QStringLiteral("Eof")).toBool(); }
    bool recordMoveNext() override { return call(QStringLiteral("MoveNext")).toBool(); }
    com::Variant recordField(int index) override { return get(QStringLiteral("Fields"), {com::Variant(int16_t(index))}); }
};

// n rows of fields columns: "r<row>c<col>".
inline std::vector<std::vector<com::Variant>> numberedRows(int n, int fields)
{
    std::vector<std::vector<com::Variant>> rows;
    for (int r = 1; r <= n; ++r) {
        std::vector<com::Variant> row;
        for (int c = 1; c <= fields; ++c)
            row.emplace_back(QStringLiteral("r%1c%2").arg(r).arg(c));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace QMOcx::tests
