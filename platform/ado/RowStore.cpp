/*
 * Keeps each result's cells in blocks of kBlockRows physical rows taken from the store's
 * RowMemory. Each block holds all its payloads first and then all its tags. appendRow opens a row
 * of nulls and points the setters at it. Readers find a logical row's physical slot through
 * m_order, so removeRow only edits that list. The readers turn a tag and payload back into text, a
 * number or a Variant, and the column's declared type decides how flags, currency and small
 * integers come out.
 */
#include "platform/ado/RowStore.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace ado {

namespace {

// Copies the double's bit pattern into a 64-bit payload; memcpy avoids reading one type through a
// pointer to another.
uint64_t bitsOf(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Reverse of bitsOf, so a Real or Date payload reads back as exactly the double that was written.
double doubleOf(uint64_t bits)
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

QString numberText(double v)
{
    // In this range the 15-digit general form is exactly the runtime's fixed
    // form; outside it the runtime's own rules (exponent spelling) apply.
    const double a = std::fabs(v);
    // Example: 1.0/3 gives "0.333333333333333". Values of 1e15 and above, values below 1e-4, zero,
    // and any value to_chars cannot format fall through to vb::CStr.
    if (a >= 1e-4 && a < 1e15) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
        if (res.ec == std::errc())
            return QString::fromLatin1(buf, int(res.ptr - buf));
    }
    return vb::CStr(v);
}

// m_width is at least 1, so a store with no columns still has blocks of nonzero size. Example: 3
// columns give tags at offset 256*3*8 = 6144 and a block of 6144 + 768 = 6912 bytes.
RowStore::RowStore(std::vector<ColumnInfo> columns)
    : m_columns(std::move(columns)), m_width(std::max<size_t>(m_columns.size(), 1)),
      m_tagsOffset(size_t(kBlockRows) * m_width * sizeof(uint64_t))
{
}

void RowStore::appendRow()
{
    // Physical indices only grow and removed rows keep their slots, so a physical row always lives
    // in block phys >> kBlockShift.
    const uint32_t phys = m_physicalRows++;
    // A new block starts at physical rows 0, 256, 512 and so on.
    if ((phys & (kBlockRows - 1)) == 0)
        m_blocks.push_back(m_memory.allocate(m_tagsOffset + size_t(kBlockRows) * m_width));
    char *block = m_blocks.back();
    // The setters write through these pointers without another lookup; they point into memory
    // RowMemory keeps for the store's lifetime.
    m_lastPayload = reinterpret_cast<uint64_t *>(block) + cellIndex(phys, 0);
    m_lastTags = reinterpret_cast<uint8_t *>(block + m_tagsOffset) + cellIndex(phys, 0);
    std::memset(m_lastTags, 0, m_width); // all Null
    m_order.push_back(phys);
}

// payloadAt and tagAt are const accessors, and the casts let this method reuse them to overwrite a
// cell of any existing row through the order list.
void RowStore::setCellAt(int64_t row, int col, uint8_t tag, uint64_t payload)
{
    *const_cast<uint64_t *>(payloadAt(row, col)) = payload;
    *const_cast<uint8_t *>(tagAt(row, col)) = tag;
}

void RowStore::setReal(int col, double v) { setCell(col, Kind::Real, bitsOf(v)); }
void RowStore::setDate(int col, double oaDate) { setCell(col, Kind::Date, bitsOf(oaDate)); }

double RowStore::real(int64_t row, int col) const { return doubleOf(*payloadAt(row, col)); }

void RowStore::setBytes(int col, Kind k, std::string_view bytes)
{
    // The tag comes from storeBytes because, for short values, it also carries the length.
    m_lastTags[col] = storeBytes(k, bytes, m_lastPayload[col]);
}

uint8_t RowStore::storeBytes(Kind k, std::string_view bytes, uint64_t &payload)
{
    // Example: Text "abc" (kind 3) gives tag 3 | (4 << 3) = 35. Because length + 1 is stored, an
    // empty inline text still has nonzero high bits and is told apart from a long one, whose high
    // bits are 0.
    if (bytes.size() <= kInlineBytes) {
        // Zeroing first leaves the unused payload bytes at zero, so two equal short values have
        // equal payloads for the TextMemo comparison.
        payload = 0;
        std::memcpy(&payload, bytes.data(), bytes.size());
        return uint8_t(uint8_t(k) | ((bytes.size() + 1) << kKindBits));
    }
    const uint32_t len = uint32_t(bytes.size());
    // A value longer than 8 bytes is copied into the store's memory as a 4-byte length followed by
    // its bytes, and the payload keeps only the address.
    char *at = m_memory.allocate(sizeof len + len);
    std::memcpy(at, &len, sizeof len);
    std::memcpy(at + sizeof len, bytes.data(), len);
    payload = uint64_t(reinterpret_cast<uintptr_t>(at));
    return uint8_t(k);
}

std::string_view RowStore::bytesOf(uint8_t tag, const uint64_t *payload)
{
    // Nonzero high bits mean the bytes sit in the payload itself, with a length one less than that
    // number.
    if (const unsigned inlineLength = tag >> kKindBits)
        return {reinterpret_cast<const char *>(payload), inlineLength - 1};
    const char *at = reinterpret_cast<const char *>(uintptr_t(*payload));
    uint32_t len;
    std::memcpy(&len, at, sizeof len);
    return {at + sizeof len, len};
}

QString RowStore::displayText(int64_t row, int col) const
{
    const uint8_t tag = *tagAt(row, col);
    const uint64_t *payload = payloadAt(row, col);
    switch (kindOf(tag)) {
    case Kind::Null: return QString();
    case Kind::Integer:
        if (m_columns[size_t(col)].type == adBoolean)
            return *payload ? QStringLiteral("True") : QStringLiteral("False");
        return QString::number(int64_t(*payload));
    case Kind::Real: return numberText(doubleOf(*payload));
    case Kind::Date: return com::Variant::fromDate(doubleOf(*payload)).toString();
    case Kind::Text:
    case Kind::Blob: {
        const std::string_view b = bytesOf(tag, payload);
        return QString::fromUtf8(b.data(), qsizetype(b.size()));
    }
    }
    return QString();
}

// Works with the non-memo overload. A cell whose tag, column type and value match the last one
// converted in its column returns that text; otherwise the entry is refilled and the plain
// overload converts.
QString RowStore::displayText(int64_t row, int col, TextMemo &memo) const
{
    const uint8_t tag = *tagAt(row, col);
    const uint64_t payload = *payloadAt(row, col);
    const Kind kind = kindOf(tag);
    if (kind == Kind::Null)
        return QString();
    // The entries grow on demand so that any column index has one.
    if (memo.m_entries.size() <= size_t(col))
        memo.m_entries.resize(size_t(col) + 1);
    TextMemo::Entry &last = memo.m_entries[size_t(col)];
    const DataType type = m_columns[size_t(col)].type;
    // A long text's payload is where its bytes are kept: those are compared.
    const bool kept = (kind == Kind::Text || kind == Kind::Blob) && (tag >> kKindBits) == 0;
    // The type takes part because an Integer payload reads as True/False in a Boolean column but
    // as a number elsewhere. An equal tag also guarantees an equal kind and inline length.
    if (tag == last.tag && type == last.type) {
        if (kept ? bytesOf(tag, &payload) == last.bytes : payload == last.payload)
            return last.text;
    }
    last.tag = tag;
    last.payload = payload;
    last.type = type;
    if (kept)
        last.bytes.assign(bytesOf(tag, &payload));
    last.text = displayText(row, col);
    return last.text;
}

// Boolean columns also store Integer cells, but they are refused here, so a flag never counts as a
// number.
bool RowStore::number(int64_t row, int col, double &value) const
{
    const uint64_t payload = *payloadAt(row, col);
    switch (kindOf(*tagAt(row, col))) {
    case Kind::Integer:
        if (m_columns[size_t(col)].type == adBoolean)
            return false;
        value = double(int64_t(payload));
        return true;
    case Kind::Real: value = doubleOf(payload); return true;
    default: return false;
    }
}

com::Variant RowStore::value(int64_t row, int col) const
{
    const DataType type = m_columns[size_t(col)].type;
    switch (kind(row, col)) {
    case Kind::Null: return com::Variant::null();
    case Kind::Integer: {
        const int64_t i = integer(row, col);
        // Integers narrow by column type. Currency multiplies by 10000 for the fixed-point form.
        // SmallInt and TinyInt values that fit become int16. Other values become int32 when they
        // fit, and anything larger becomes a double; for example 3000000000 in an adInteger column
        // gives a double.
        if (type == adBoolean)
            return com::Variant(i != 0);
        if (type == adCurrency)
            return com::Variant::fromCurrency(i * 10000);
        if ((type == adSmallInt || type == adTinyInt) && i >= INT16_MIN && i <= INT16_MAX)
            return com::Variant(int16_t(i));
        if (i >= INT32_MIN && i <= INT32_MAX)
            return com::Variant(int32_t(i));
        return com::Variant(double(i));
    }
    case Kind::Real: {
        const double d = real(row, col);
        // The scaled value is rounded, so 1.23456 becomes llround(12345.6) = 12346
        // ten-thousandths.
        if (type == adCurrency)
            return com::Variant::fromCurrency(std::llround(d * 10000.0));
        if (type == adSingle)
            return com::Variant(float(d));
        return com::Variant(d);
    }
    case Kind::Date: return com::Variant::fromDate(real(row, col));
    case Kind::Text:
    case Kind::Blob: return com::Variant(displayText(row, col));
    }
    return {};
}

void RowStore::setValue(int64_t row, int col, const com::Variant &v)
{
    // Writes into an existing row. Boolean is stored as Integer 1/0, Single/Double/Currency all as
    // Real, and String as Text via storeBytes. Object and Error fall out of the switch into a type
    // mismatch.
    if (col < 0 || col >= columnCount())
        vb::raise(vb::errSubscript);
    switch (v.type()) {
    case com::VarType::Empty:
    case com::VarType::Null: setCellAt(row, col, uint8_t(Kind::Null), 0); return;
    case com::VarType::Boolean: setCellAt(row, col, uint8_t(Kind::Integer), v.toBool() ? 1 : 0); return;
    case com::VarType::Integer:
    case com::VarType::Long: setCellAt(row, col, uint8_t(Kind::Integer), uint64_t(int64_t(v.toLong()))); return;
    case com::VarType::Single:
    case com::VarType::Double:
    case com::VarType::Currency: setCellAt(row, col, uint8_t(Kind::Real), bitsOf(v.toDouble())); return;
    case com::VarType::Date: setCellAt(row, col, uint8_t(Kind::Date), bitsOf(v.toDate())); return;
    case com::VarType::String: {
        const QByteArray text = v.toString().toUtf8();
        uint64_t payload;
        const uint8_t tag = storeBytes(Kind::Text, {text.constData(), size_t(text.size())}, payload);
        setCellAt(row, col, tag, payload);
        return;
    }
    case com::VarType::Object:
    case com::VarType::Error: break;
    }
    vb::raise(vb::errTypeMismatch);
}

void RowStore::removeRow(int64_t row)
{
    // Only the order entry goes away; the physical cells and any long bytes stay allocated until
    // the store is destroyed.
    m_order.erase(m_order.begin() + row);
}

} // namespace ado
