#pragma once
// A whole result held in memory, compact enough for a million rows: one
// 8-byte payload and one kind byte per cell, texts as UTF-8 in large chunks.
// Rows are reached through an order list so that deleting a row does not move
// the others.
#include "platform/ado/Types.h"
#include "platform/com/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ado {

struct ColumnInfo {
    QString name;
    DataType type = adVarWChar;
    long definedSize = 0;
    uint8_t precision = 0;
    uint8_t numericScale = 0;
};

class RowStore {
public:
    enum class Kind : uint8_t { Null, Integer, Real, Text, Blob, Date };

    explicit RowStore(std::vector<ColumnInfo> columns);
    RowStore(const RowStore &) = delete;
    RowStore &operator=(const RowStore &) = delete;

    int columnCount() const noexcept { return int(m_columns.size()); }
    const ColumnInfo &column(int index) const { return m_columns[size_t(index)]; }
    ColumnInfo &column(int index) { return m_columns[size_t(index)]; }
    int64_t rowCount() const noexcept { return int64_t(m_order.size()); }

    // Filling: appendRow() adds a row of nulls; the setters write into the
    // last row appended.
    void appendRow();
    void setInteger(int col, int64_t v) { setCell(col, Kind::Integer, uint64_t(v)); }
    void setReal(int col, double v);
    void setDate(int col, double oaDate);
    void setText(int col, std::string_view utf8) { setCell(col, Kind::Text, storeBytes(utf8)); }
    void setBlob(int col, std::string_view bytes) { setCell(col, Kind::Blob, storeBytes(bytes)); }

    Kind kind(int64_t row, int col) const { return *kindAt(row, col); }
    int64_t integer(int64_t row, int col) const { return int64_t(*payloadAt(row, col)); }
    double real(int64_t row, int col) const;
    std::string_view bytes(int64_t row, int col) const { return bytesAt(*payloadAt(row, col)); }

    // The value as the system reads it as text: Null as "", numbers in the
    // runtime's standard form.
    QString displayText(int64_t row, int col) const;
    // The value as an Automation value, typed by the column where it matters.
    com::Variant value(int64_t row, int col) const;
    void setValue(int64_t row, int col, const com::Variant &v);

    void removeRow(int64_t row);

private:
    static constexpr int kBlockShift = 10; // 1024 rows a block
    static constexpr int64_t kBlockRows = int64_t(1) << kBlockShift;
    static constexpr uint32_t kChunkSize = 1u << 20;

    size_t offsetInBlock(uint32_t phys, int col) const
    {
        return size_t(phys & (kBlockRows - 1)) * m_width + size_t(col);
    }
    const uint64_t *payloadAt(int64_t row, int col) const
    {
        const uint32_t phys = m_order[size_t(row)];
        return m_payload[phys >> kBlockShift].get() + offsetInBlock(phys, col);
    }
    uint64_t *payloadAt(int64_t row, int col)
    {
        return const_cast<uint64_t *>(std::as_const(*this).payloadAt(row, col));
    }
    const Kind *kindAt(int64_t row, int col) const
    {
        const uint32_t phys = m_order[size_t(row)];
        return m_kinds[phys >> kBlockShift].get() + offsetInBlock(phys, col);
    }
    Kind *kindAt(int64_t row, int col) { return const_cast<Kind *>(std::as_const(*this).kindAt(row, col)); }
    void setCell(int col, Kind k, uint64_t payload);
    void setCellAt(int64_t row, int col, Kind k, uint64_t payload);
    uint64_t storeBytes(std::string_view bytes);
    std::string_view bytesAt(uint64_t payload) const;

    std::vector<ColumnInfo> m_columns;
    size_t m_width;
    std::vector<uint32_t> m_order;  // logical row → physical row
    uint32_t m_physicalRows = 0;
    // Cells in blocks of kBlockRows rows, so growing never copies what is stored.
    std::vector<std::unique_ptr<uint64_t[]>> m_payload;
    std::vector<std::unique_ptr<Kind[]>> m_kinds;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    uint32_t m_chunkUsed = 0;
    uint32_t m_chunkCapacity = 0;
};

// The runtime's standard text of a double, fast for the common magnitudes.
QString numberText(double v);

} // namespace ado
