/*
 * Builds the SST record in three stages. First, queue turns each text into its stored form in
 * m_waitingBytes, hashes it and prefetches its home slot. Then, every kBatch texts or on settle(),
 * add looks each text up in arrival order and writes its id to the text's target. Last, store
 * appends each new text to the records and its header's offset to m_starts. records() fills in
 * lengths and counts, so it must follow the final settle().
 */
#include "platform/xls/SharedStrings.h"

#include <QHashFunctions>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace xls {

namespace {
constexpr size_t kFirstSlots = 1024;
constexpr std::uint16_t kSst = 0x00FC, kContinue = 0x003C;
constexpr int kRecordHeader = 4;
constexpr int kCounts = 8; // references and distinct strings, after the SST record's header
} // namespace

SharedStrings::SharedStrings()
{
    // The record length is filled in by closeRecord and the two counts by records().
    char *head = m_records.grow(kRecordHeader + kCounts);
    qToLittleEndian(kSst, head);
    // The first record starts at 0, so place() and equals() always find a record at or before any
    // offset.
    m_recordStarts.push_back(0);
}

void SharedStrings::reserve(size_t texts)
{
    // Sized for every text being distinct and a dozen bytes long.
    m_starts.reserve(texts * sizeof(std::uint64_t));
    m_records.reserve(texts * 12);
    // The index, which is touched all over, is sized for half of them distinct.
    size_t size = kFirstSlots;
    while (size < texts)
        size *= 2;
    if (size > m_slotCount)
        rehash(size);
}

void SharedStrings::queue(QStringView text, IdTarget target, qsizetype at)
{
    const auto start = std::uint32_t(m_waitingBytes.size());
    const auto n = size_t(text.size());
    m_waitingBytes.resize(start + n);
    char *out = m_waitingBytes.data() + start;
    const char16_t *chars = text.utf16();
    size_t i = 0;
    // One byte a character until one above 0xFF is met; then the whole text is rewritten as
    // UTF-16LE.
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

void SharedStrings::queue(QLatin1String text, IdTarget target, qsizetype at)
{
    const auto start = std::uint32_t(m_waitingBytes.size());
    m_waitingBytes.insert(m_waitingBytes.end(), text.data(), text.data() + text.size());
    wait(start, false, target, at);
}

void SharedStrings::wait(std::uint32_t start, bool wide, IdTarget target, qsizetype at)
{
    ++m_references;
    // Without reserve(), the index starts at 1024 slots with the first text.
    if (!m_slotCount)
        rehash(kFirstSlots);
    const auto size = std::uint32_t(m_waitingBytes.size() - start);
    // The seed separates the two widths. The hash covers the stored bytes, so a text hashes alike
    // from either queue.
    const auto hash = std::uint32_t(qHashBits(m_waitingBytes.data() + start, size, wide ? 1 : 0));
    __builtin_prefetch(&slotTable()[hash & (m_slotCount - 1)]);
    m_waiting.push_back({hash, start, size, wide, target, at});
    if (m_waiting.size() == kBatch)
        settle();
}

void SharedStrings::settle()
{
    for (const Waiting &w : m_waiting) {
        const std::uint32_t id = add(m_waitingBytes.data() + w.start, w.size, w.wide, w.hash);
        // data() is read only now, so the target's block may have moved since queueing.
        qToLittleEndian(id, w.target.data() + w.at);
    }
    m_waiting.clear();
    m_waitingBytes.clear();
}

std::uint32_t SharedStrings::add(const char *bytes, std::uint32_t size, bool wide, std::uint32_t hash)
{
    const size_t mask = m_slotCount - 1;
    Slot *table = slotTable();
    size_t i = hash & mask;
    // Linear probing always reaches a free slot, because add keeps the table at most half full;
    // idPlusOne is 0 only in a free slot.
    for (; table[i].idPlusOne; i = (i + 1) & mask)
        if (table[i].hash == hash && equals(table[i].idPlusOne - 1, bytes, size, wide))
            return table[i].idPlusOne - 1;

    const std::uint32_t id = count();
    store(bytes, size, wide);
    table[i] = {hash, id + 1};
    // Kept at most half full, so that probes stay short.
    if (size_t(count()) * 2 > m_slotCount)
        rehash(m_slotCount * 2);
    return id;
}

// A string's length and option byte never split; its characters run on into
// a CONTINUE record after a fresh option byte.
void SharedStrings::store(const char *bytes, std::uint32_t size, bool wide)
{
    const size_t charBytes = wide ? 2 : 1;
    const auto used = [&] { return m_records.size() - m_recordStart - kRecordHeader; };
    // The header and first character never split. With 8220 bytes used, a Latin-1 text's 3 + 1
    // bytes just fit, so no CONTINUE record is started.
    if (used() + kHeaderBytes + (size ? charBytes : 0) > size_t(kMaxRecordData))
        startContinue();
    std::uint64_t start = m_records.size();
    char *header = m_records.grow(kHeaderBytes);
    qToLittleEndian(std::uint16_t(size / charBytes), header);
    header[2] = char(wide ? 1 : 0);
    for (size_t left = size; left > 0;) {
        // Room is rounded down to whole characters, so a UTF-16 unit never splits. In the example
        // above, one character of ten fits, then a CONTINUE record takes an option byte and the
        // other nine.
        const size_t room = (kMaxRecordData - used()) / charBytes * charBytes;
        if (room == 0) {
            startContinue();
            *m_records.grow(1) = char(wide ? 1 : 0);
            start |= kRunsOver;
            continue;
        }
        const size_t n = std::min(room, left);
        m_records.append(bytes, n);
        bytes += n;
        left -= n;
    }
    // start holds the header's offset, taken after any CONTINUE record begun above, plus kRunsOver
    // if the characters split.
    m_starts.append(&start, sizeof start);
}

void SharedStrings::closeRecord()
{
    const size_t length = m_records.size() - m_recordStart - kRecordHeader;
    qToLittleEndian(std::uint16_t(length), m_records.data() + m_recordStart + 2);
}

void SharedStrings::startContinue()
{
    closeRecord();
    m_recordStart = m_records.size();
    m_recordStarts.push_back(m_recordStart);
    char *head = m_records.grow(kRecordHeader);
    qToLittleEndian(kContinue, head);
}

QByteArray SharedStrings::records()
{
    closeRecord();
    qToLittleEndian(m_references, m_records.data() + kRecordHeader);
    qToLittleEndian(count(), m_records.data() + kRecordHeader + 4);
    // No copy is made: the bytes stay in m_records and move if it grows.
    return QByteArray::fromRawData(m_records.data(), qsizetype(m_records.size()));
}

std::uint64_t SharedStrings::startOf(std::uint32_t id) const
{
    std::uint64_t start;
    std::memcpy(&start, m_starts.data() + size_t(id) * sizeof start, sizeof start);
    return start;
}

SharedStrings::Place SharedStrings::place(std::uint32_t id) const
{
    const std::uint64_t at = startOf(id) & ~kRunsOver;
    // This finds the last record start not after at. With records at 0 and 8228, a header at 8300
    // gives inRecord 72, counting the record's four-byte header.
    const auto record = std::upper_bound(m_recordStarts.begin(), m_recordStarts.end(), at) - 1;
    return {at, std::uint16_t(at - *record)};
}

SharedStrings::Stored SharedStrings::at(std::uint32_t id) const
{
    const char *header = m_records.data() + (startOf(id) & ~kRunsOver);
    return {qFromLittleEndian<std::uint16_t>(header), header[2] != 0};
}

bool SharedStrings::equals(std::uint32_t id, const char *bytes, std::uint32_t size, bool wide) const
{
    const std::uint64_t start = startOf(id);
    const Stored s = at(id);
    if (s.wide != wide || size_t(s.characters) * (wide ? 2 : 1) != size)
        return false;
    size_t at = (start & ~kRunsOver) + kHeaderBytes;
    if (!(start & kRunsOver))
        return std::memcmp(m_records.data() + at, bytes, size) == 0;
    auto next = std::upper_bound(m_recordStarts.begin(), m_recordStarts.end(), at);
    for (size_t left = size; left > 0;) {
        // At a CONTINUE record's start, its header and repeated option byte are skipped; each
        // compared piece stops at the next record start.
        if (next != m_recordStarts.end() && at == *next) {
            at += kRecordHeader + 1; // the CONTINUE record's header and option byte
            ++next;
        }
        const size_t n = std::min<size_t>(left, next == m_recordStarts.end() ? left : *next - at);
        if (std::memcmp(m_records.data() + at, bytes, n) != 0)
            return false;
        at += n;
        bytes += n;
        left -= n;
    }
    return true;
}

void SharedStrings::rehash(size_t size)
{
    LargeBuffer table;
    // A fresh mapping reads as zeros, so every new slot starts free.
    table.grow(size * sizeof(Slot));
    auto *to = reinterpret_cast<Slot *>(table.data());
    const Slot *from = slotTable();
    const size_t mask = size - 1;
    for (size_t k = 0; k < m_slotCount; ++k) {
        const Slot &slot = from[k];
        if (!slot.idPlusOne)
            continue;
        // Reinsertion uses the new mask, which needs size to be a power of two. The old table is
        // released when m_slots is replaced.
        size_t i = slot.hash & mask;
        while (to[i].idPlusOne)
            i = (i + 1) & mask;
        to[i] = slot;
    }
    m_slots = std::move(table);
    m_slotCount = size;
}

} // namespace xls
