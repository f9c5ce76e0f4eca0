#include "platform/xls/SharedStrings.h"

#include <QHashFunctions>
#include <QtEndian>
#include <algorithm>

namespace xls {

namespace {
constexpr size_t kFirstSlots = 1024;

bool fitsLatin1(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}
} // namespace

void SharedStrings::reserve(size_t strings)
{
    m_starts.reserve(strings + 1);
    // A short text each, on the spreadsheet's typical cells.
    m_bytes.reserve(strings * 8);
    size_t size = kFirstSlots;
    while (size < strings * 2)
        size *= 2;
    if (size > m_slots.size())
        rehash(size);
}

std::uint32_t SharedStrings::queue(QStringView text)
{
    ++m_references;
    if (m_slots.empty())
        rehash(kFirstSlots);
    const auto hash = std::uint32_t(qHash(text, 0));
    __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
    m_waiting.push_back({hash, std::uint32_t(m_waitingChars.size()), std::uint32_t(text.size())});
    m_waitingChars.insert(m_waitingChars.end(), text.utf16(), text.utf16() + text.size());
    const auto ticket = std::uint32_t(m_ids.size());
    m_ids.push_back(0);
    if (m_waiting.size() == kBatch)
        settle();
    return ticket;
}

void SharedStrings::settle()
{
    auto ticket = std::uint32_t(m_ids.size() - m_waiting.size());
    for (const Waiting &w : m_waiting)
        m_ids[ticket++] = add(QStringView(m_waitingChars.data() + w.start, qsizetype(w.size)), w.hash);
    m_waiting.clear();
    m_waitingChars.clear();
}

std::uint32_t SharedStrings::add(QStringView text, std::uint32_t hash)
{
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    for (; m_slots[i].idPlusOne; i = (i + 1) & mask)
        if (m_slots[i].hash == hash && equals(m_slots[i].idPlusOne - 1, text))
            return m_slots[i].idPlusOne - 1;

    const std::uint32_t id = count();
    const bool wide = !fitsLatin1(text);
    const size_t start = m_bytes.size();
    m_bytes.resize(start + size_t(text.size()) * (wide ? 2 : 1));
    char *out = m_bytes.data() + start;
    for (QChar c : text) {
        if (wide) {
            qToLittleEndian(c.unicode(), out);
            out += 2;
        } else {
            *out++ = char(c.unicode());
        }
    }
    m_starts.back() = std::uint64_t(start) << 1 | (wide ? 1 : 0);
    m_starts.push_back(std::uint64_t(m_bytes.size()) << 1);
    m_slots[i] = {hash, id + 1};
    // Kept at most half full, so that probes stay short.
    if (size_t(count()) * 2 > m_slots.size())
        rehash(m_slots.size() * 2);
    return id;
}

SharedStrings::Stored SharedStrings::at(std::uint32_t id) const
{
    const std::uint64_t start = m_starts[id] >> 1, end = m_starts[id + 1] >> 1;
    const bool wide = m_starts[id] & 1;
    return {m_bytes.data() + start, qsizetype(wide ? (end - start) / 2 : end - start), wide};
}

bool SharedStrings::equals(std::uint32_t id, QStringView text) const
{
    const Stored s = at(id);
    if (s.characters != text.size())
        return false;
    for (qsizetype k = 0; k < s.characters; ++k) {
        const char16_t stored = s.wide ? qFromLittleEndian<char16_t>(s.bytes + 2 * k) : char16_t(std::uint8_t(s.bytes[k]));
        if (stored != text[k].unicode())
            return false;
    }
    return true;
}

void SharedStrings::rehash(size_t size)
{
    std::vector<Slot> old(size);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (!slot.idPlusOne)
            continue;
        size_t i = slot.hash & mask;
        while (m_slots[i].idPlusOne)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

} // namespace xls
