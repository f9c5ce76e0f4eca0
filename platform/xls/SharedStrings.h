#pragma once
// The workbook's shared string table: every distinct cell text once, in the
// order first met, with the number of references to all of them.
//
// An export of a large grid meets a million texts, most of them distinct, so
// the table keeps them without an allocation per text and without a second
// copy: each is written once, as it is met, straight into the table's records
// as the file holds them (its length, its option byte, then its characters, one
// byte a character when all fit in Latin-1, else UTF-16LE, run on into CONTINUE
// records where a record fills). The index is an open-addressing table of hash
// and id pairs. Texts are hashed and compared in that stored form, so a text
// reads the same whether it arrives as Latin-1 or as UTF-16.
//
// Such a table is far larger than the processor's caches, and looking a text
// up waits for memory. So texts are taken a few at a time: a text's place in
// the index is fetched as the text arrives and looked at only when the batch
// is full, and the waits of a batch overlap instead of following one another.
// A text's id is written where the caller wants it once the batch is settled.
#include "platform/xls/LargeBuffer.h"

#include <QByteArray>
#include <QLatin1String>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace xls {

class SharedStrings {
public:
    SharedStrings();
    SharedStrings(const SharedStrings &) = delete;
    SharedStrings &operator=(const SharedStrings &) = delete;

    // Where a text's id goes: four bytes, little-endian, at an offset of a
    // block that may move while the text waits.
    class IdTarget {
    public:
        IdTarget(QByteArray &bytes) : m_bytes(&bytes) {}
        IdTarget(LargeBuffer &buffer) : m_buffer(&buffer) {}
        char *data() const { return m_buffer ? m_buffer->data() : m_bytes->data(); }

    private:
        QByteArray *m_bytes = nullptr;
        LargeBuffer *m_buffer = nullptr;
    };

    // Counts one reference to the text; its id goes into target at offset at
    // once its batch settles. target must outlive the next settle().
    void queue(QStringView text, IdTarget target, qsizetype at);
    void queue(QLatin1String text, IdTarget target, qsizetype at);
    // Settles the texts still waiting, adding those met for the first time.
    void settle();
    // Room for this many texts, some of them repeated, ahead of their coming.
    void reserve(size_t texts);

    std::uint32_t count() const { return std::uint32_t(m_starts.size() / sizeof(std::uint64_t)); }
    std::uint32_t references() const { return m_references; }

    // The SST record and its CONTINUE records, whole, for the texts settled
    // so far; valid until the next text is settled.
    QByteArray records();
    // Where a string's header sits: from the start of the records, and from
    // the start of the record it is in.
    struct Place {
        std::uint64_t inRecords;
        std::uint16_t inRecord;
    };
    Place place(std::uint32_t id) const;

    // A string as stored: how many characters and how wide each is.
    struct Stored {
        qsizetype characters;
        bool wide; // two bytes a character
    };
    Stored at(std::uint32_t id) const;

private:
    static constexpr int kMaxRecordData = 8224;
    static constexpr int kHeaderBytes = 3; // length (two bytes) and option byte
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t idPlusOne = 0; // 0: free
    };
    struct Waiting {
        std::uint32_t hash;
        std::uint32_t start; // in m_waitingBytes
        std::uint32_t size;  // bytes
        bool wide;
        IdTarget target;
        qsizetype at;
    };
    static constexpr size_t kBatch = 16;
    // Marks in a string's start the strings that run over into a CONTINUE record.
    static constexpr std::uint64_t kRunsOver = std::uint64_t(1) << 63;

    void wait(std::uint32_t start, bool wide, IdTarget target, qsizetype at);
    std::uint32_t add(const char *bytes, std::uint32_t size, bool wide, std::uint32_t hash);
    void store(const char *bytes, std::uint32_t size, bool wide);
    void startContinue();
    void closeRecord();
    std::uint64_t startOf(std::uint32_t id) const;
    bool equals(std::uint32_t id, const char *bytes, std::uint32_t size, bool wide) const;
    void rehash(size_t size); // a power of two
    Slot *slotTable() { return reinterpret_cast<Slot *>(m_slots.data()); }

    LargeBuffer m_records;                     // the SST record and its CONTINUE records
    size_t m_recordStart = 0;                  // of the record being filled
    std::vector<std::uint64_t> m_recordStarts; // every record's, in order
    LargeBuffer m_starts;                      // each string's header's place, with kRunsOver
    LargeBuffer m_slots;                       // zeroed where never written
    size_t m_slotCount = 0;
    std::vector<Waiting> m_waiting;
    std::vector<char> m_waitingBytes;
    std::uint32_t m_references = 0;
};

} // namespace xls
