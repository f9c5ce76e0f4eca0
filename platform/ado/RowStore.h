#pragma once
// A whole result held in memory, compact enough for a million rows: one
// 8-byte payload and one tag byte per cell, longer texts as UTF-8 beside them,
// all in the result's own memory (RowMemory.h). Rows are reached through an
// order list so that deleting a row does not move the others.
#include "platform/ado/RowMemory.h"
#include "platform/ado/Types.h"
#include "platform/com/Variant.h"

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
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
    void setText(int col, std::string_view utf8) { setBytes(col, Kind::Text, utf8); }
    void setBlob(int col, std::string_view bytes) { setBytes(col, Kind::Blob, bytes); }

    Kind kind(int64_t row, int col) const { return kindOf(*tagAt(row, col)); }
    int64_t integer(int64_t row, int col) const { return int64_t(*payloadAt(row, col)); }
    double real(int64_t row, int col) const;
    std::string_view bytes(int64_t row, int col) const { return bytesOf(*tagAt(row, col), payloadAt(row, col)); }

    // The value as the system reads it as text: Null as "", numbers in the
    // runtime's standard form.
    QString displayText(int64_t row, int col) const;
    // The texts a reader took last, one per column. A value that stands in
    // the next row as it stood in the last (a customer, a style, a day
    // repeated down a list) gives the same text again without converting
    // it: what is compared is the value itself, never where it is kept.
    class TextMemo {
        friend class RowStore;
        struct Entry {
            uint8_t tag = 0; // Null: nothing kept
            uint64_t payload = 0;
            DataType type = adEmpty;
            std::string bytes; // a text too long to sit in the payload
            QString text;
        };
        std::vector<Entry> m_entries;
    };
    QString displayText(int64_t row, int col, TextMemo &memo) const;
    // The value as a number where it is one (Integer or Real, not a flag):
    // the number displayText shows in the runtime's form.
    bool number(int64_t row, int col, double &value) const;
    // The value as an Automation value, typed by the column where it matters.
    com::Variant value(int64_t row, int col) const;
    void setValue(int64_t row, int col, const com::Variant &v);

    void removeRow(int64_t row);

private:
    // A cell is an 8-byte payload and a tag byte. The tag's low bits hold the
    // kind; a text or blob of up to 8 bytes sits in the payload itself, its
    // length + 1 in the tag's high bits, and a longer one is a pointer to its
    // length and bytes. Codes and dates, most of what a result holds, thus
    // cost no more than a number.
    static constexpr int kKindBits = 3;
    static constexpr size_t kInlineBytes = sizeof(uint64_t);
    static constexpr int kBlockShift = 8; // 256 rows a block
    static constexpr int64_t kBlockRows = int64_t(1) << kBlockShift;

    static Kind kindOf(uint8_t tag) { return Kind(tag & ((1 << kKindBits) - 1)); }
    static std::string_view bytesOf(uint8_t tag, const uint64_t *payload);

    // A block holds kBlockRows rows: their payloads, then their tags.
    size_t cellIndex(uint32_t phys, int col) const { return size_t(phys & (kBlockRows - 1)) * m_width + size_t(col); }
    const uint64_t *payloadAt(int64_t row, int col) const
    {
        const uint32_t phys = m_order[size_t(row)];
        return reinterpret_cast<const uint64_t *>(m_blocks[phys >> kBlockShift]) + cellIndex(phys, col);
    }
    const uint8_t *tagAt(int64_t row, int col) const
    {
        const uint32_t phys = m_order[size_t(row)];
        return reinterpret_cast<const uint8_t *>(m_blocks[phys >> kBlockShift] + m_tagsOffset) + cellIndex(phys, col);
    }
    void setCell(int col, Kind k, uint64_t payload)
    {
        m_lastPayload[col] = payload;
        m_lastTags[col] = uint8_t(k);
    }
    void setBytes(int col, Kind k, std::string_view bytes);
    void setCellAt(int64_t row, int col, uint8_t tag, uint64_t payload);
    // Writes bytes as the cell's payload and returns the tag.
    uint8_t storeBytes(Kind k, std::string_view bytes, uint64_t &payload);

    std::vector<ColumnInfo> m_columns;
    size_t m_width;
    size_t m_tagsOffset;            // of a block's tags from its start
    std::vector<uint32_t> m_order;  // logical row → physical row
    uint32_t m_physicalRows = 0;
    std::vector<char *> m_blocks;
    uint64_t *m_lastPayload = nullptr;
    uint8_t *m_lastTags = nullptr;
    RowMemory m_memory;
};

// The runtime's standard text of a double, fast for the common magnitudes.
QString numberText(double v);

} // namespace ado
