#include "platform/xls/SharedStrings.h"

#include <QHashFunctions>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <new>

namespace xls {

namespace {
constexpr size_t kFirstSlots = 1024;
} // namespace

void SharedStrings::reserve(size_t texts)
{
    // Reserved room is only address space until written, so it is sized for
    // every text being distinct and a dozen bytes long.
    m_starts.reserve(texts);
    m_bytes.reserve(texts * 12);
    // The index, which is touched all over, is sized for half of them distinct.
    size_t size = kFirstSlots;
    while (size < texts)
        size *= 2;
    if (size > m_slotCount)
        rehash(size);
}

void SharedStrings::queue(QStringView text, QByteArray &target, qsizetype at)
{
    const auto start = std::uint32_t(m_waitingBytes.size());
    const auto n = size_t(text.size());
    m_waitingBytes.resize(start + n);
    char *out = m_waitingBytes.data() + start;
    const char16_t *chars = text.utf16();
    size_t i = 0;
    for (; i < n && chars[i] <= 0xFF; ++i)
        out[i] = char(chars[i]);
    const bool wide = i < n;
    if (wide) {
        m_waitingBytes.resize(start + n * 2);
        out = m_waitingBytes.data() + start;
        for (i = 0; i < n; ++i)
            qToLittleEndian(chars[i], out + i * 2);
    }
    wait(start, wide, target, at);
}

void SharedStrings::queue(QLatin1String text, QByteArray &target, qsizetype at)
{
    const auto start = std::uint32_t(m_waitingBytes.size());
    m_waitingBytes.insert(m_waitingBytes.end(), text.data(), text.data() + text.size());
    wait(start, false, target, at);
}

void SharedStrings::wait(std::uint32_t start, bool wide, QByteArray &target, qsizetype at)
{
    ++m_references;
    if (!m_slotCount)
        rehash(kFirstSlots);
    const auto size = std::uint32_t(m_waitingBytes.size() - start);
    const auto hash = std::uint32_t(qHashBits(m_waitingBytes.data() + start, size, wide ? 1 : 0));
    __builtin_prefetch(&m_slots[hash & (m_slotCount - 1)]);
    m_waiting.push_back({hash, start, size, wide, &target, at});
    if (m_waiting.size() == kBatch)
        settle();
}

void SharedStrings::settle()
{
    for (const Waiting &w : m_waiting) {
        const std::uint32_t id = add(m_waitingBytes.data() + w.start, w.size, w.wide, w.hash);
        qToLittleEndian(id, w.target->data() + w.at);
    }
    m_waiting.clear();
    m_waitingBytes.clear();
}

std::uint32_t SharedStrings::add(const char *bytes, std::uint32_t size, bool wide, std::uint32_t hash)
{
    const size_t mask = m_slotCount - 1;
    size_t i = hash & mask;
    for (; m_slots[i].idPlusOne; i = (i + 1) & mask)
        if (m_slots[i].hash == hash && equals(m_slots[i].idPlusOne - 1, bytes, size, wide))
            return m_slots[i].idPlusOne - 1;

    const std::uint32_t id = count();
    char header[kHeaderBytes];
    qToLittleEndian(std::uint16_t(wide ? size / 2 : size), header);
    header[2] = char(wide ? 1 : 0);
    m_starts.push_back(m_bytes.size());
    m_bytes.insert(m_bytes.end(), header, header + kHeaderBytes);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    m_slots[i] = {hash, id + 1};
    // Kept at most half full, so that probes stay short.
    if (size_t(count()) * 2 > m_slotCount)
        rehash(m_slotCount * 2);
    return id;
}

SharedStrings::Stored SharedStrings::at(std::uint32_t id) const
{
    const char *header = m_bytes.data() + m_starts[id];
    return {header, header + kHeaderBytes, qFromLittleEndian<std::uint16_t>(header), header[2] != 0};
}

bool SharedStrings::equals(std::uint32_t id, const char *bytes, std::uint32_t size, bool wide) const
{
    const Stored s = at(id);
    return s.wide == wide && size_t(s.characters) * (wide ? 2 : 1) == size && std::memcmp(s.bytes, bytes, size) == 0;
}

void SharedStrings::rehash(size_t size)
{
    std::unique_ptr<Slot[], FreeSlots> table(static_cast<Slot *>(std::calloc(size, sizeof(Slot))));
    if (!table)
        throw std::bad_alloc();
    const size_t mask = size - 1;
    for (size_t k = 0; k < m_slotCount; ++k) {
        const Slot &slot = m_slots[k];
        if (!slot.idPlusOne)
            continue;
        size_t i = slot.hash & mask;
        while (table[i].idPlusOne)
            i = (i + 1) & mask;
        table[i] = slot;
    }
    m_slots = std::move(table);
    m_slotCount = size;
}

} // namespace xls
