#include "platform/ado/RowStore.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace ado {

namespace {

uint64_t bitsOf(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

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
    if (a >= 1e-4 && a < 1e15) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
        if (res.ec == std::errc())
            return QString::fromLatin1(buf, int(res.ptr - buf));
    }
    return vb::CStr(v);
}

RowStore::RowStore(std::vector<ColumnInfo> columns)
    : m_columns(std::move(columns)), m_width(std::max<size_t>(m_columns.size(), 1))
{
}

void RowStore::appendRow()
{
    const uint32_t phys = m_physicalRows++;
    if ((phys & (kBlockRows - 1)) == 0) {
        const size_t cells = size_t(kBlockRows) * m_width;
        m_payload.emplace_back(new uint64_t[cells]);
        m_kinds.emplace_back(new Kind[cells]());
    }
    m_order.push_back(phys);
}

void RowStore::setCell(int col, Kind k, uint64_t payload)
{
    const uint32_t phys = m_physicalRows - 1;
    const size_t at = offsetInBlock(phys, col);
    m_payload[phys >> kBlockShift][at] = payload;
    m_kinds[phys >> kBlockShift][at] = k;
}

void RowStore::setCellAt(int64_t row, int col, Kind k, uint64_t payload)
{
    *payloadAt(row, col) = payload;
    *kindAt(row, col) = k;
}

void RowStore::setReal(int col, double v) { setCell(col, Kind::Real, bitsOf(v)); }
void RowStore::setDate(int col, double oaDate) { setCell(col, Kind::Date, bitsOf(oaDate)); }

double RowStore::real(int64_t row, int col) const { return doubleOf(*payloadAt(row, col)); }

uint64_t RowStore::storeBytes(std::string_view bytes)
{
    const uint32_t len = uint32_t(bytes.size());
    const uint64_t need = uint64_t(len) + sizeof(uint32_t);
    if (m_chunks.empty() || m_chunkUsed + need > m_chunkCapacity) {
        m_chunkCapacity = uint32_t(std::max<uint64_t>(kChunkSize, need));
        m_chunks.emplace_back(new char[m_chunkCapacity]);
        m_chunkUsed = 0;
    }
    char *at = m_chunks.back().get() + m_chunkUsed;
    std::memcpy(at, &len, sizeof len);
    std::memcpy(at + sizeof len, bytes.data(), len);
    const uint64_t payload = (uint64_t(m_chunks.size() - 1) << 32) | m_chunkUsed;
    m_chunkUsed += uint32_t(need);
    return payload;
}

std::string_view RowStore::bytesAt(uint64_t payload) const
{
    const char *at = m_chunks[size_t(payload >> 32)].get() + uint32_t(payload);
    uint32_t len;
    std::memcpy(&len, at, sizeof len);
    return {at + sizeof len, len};
}

QString RowStore::displayText(int64_t row, int col) const
{
    switch (kind(row, col)) {
    case Kind::Null: return QString();
    case Kind::Integer:
        if (m_columns[size_t(col)].type == adBoolean)
            return integer(row, col) ? QStringLiteral("True") : QStringLiteral("False");
        return QString::number(integer(row, col));
    case Kind::Real: return numberText(real(row, col));
    case Kind::Date: return com::Variant::fromDate(real(row, col)).toString();
    case Kind::Text:
    case Kind::Blob: {
        const std::string_view b = bytes(row, col);
        return QString::fromUtf8(b.data(), qsizetype(b.size()));
    }
    }
    return QString();
}

com::Variant RowStore::value(int64_t row, int col) const
{
    const DataType type = m_columns[size_t(col)].type;
    switch (kind(row, col)) {
    case Kind::Null: return com::Variant::null();
    case Kind::Integer: {
        const int64_t i = integer(row, col);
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
    if (col < 0 || col >= columnCount())
        vb::raise(vb::errSubscript);
    switch (v.type()) {
    case com::VarType::Empty:
    case com::VarType::Null: setCellAt(row, col, Kind::Null, 0); return;
    case com::VarType::Boolean: setCellAt(row, col, Kind::Integer, v.toBool() ? 1 : 0); return;
    case com::VarType::Integer:
    case com::VarType::Long: setCellAt(row, col, Kind::Integer, uint64_t(int64_t(v.toLong()))); return;
    case com::VarType::Single:
    case com::VarType::Double:
    case com::VarType::Currency: setCellAt(row, col, Kind::Real, bitsOf(v.toDouble())); return;
    case com::VarType::Date: setCellAt(row, col, Kind::Date, bitsOf(v.toDate())); return;
    case com::VarType::String: {
        const QByteArray text = v.toString().toUtf8();
        setCellAt(row, col, Kind::Text, storeBytes({text.constData(), size_t(text.size())}));
        return;
    }
    case com::VarType::Object:
    case com::VarType::Error: break;
    }
    vb::raise(vb::errTypeMismatch);
}

void RowStore::removeRow(int64_t row)
{
    m_order.erase(m_order.begin() + row);
}

} // namespace ado
