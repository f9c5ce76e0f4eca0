#pragma once
// The workbook's shared string table: every distinct cell text once, in the
// order first met, with the number of references to all of them.
//
// An export of a large grid meets a million texts, most of them distinct, so
// the table keeps them without an allocation per text: each sits in one block
// exactly as the table's records hold it (its length, its option byte, then
// its characters, one byte a character when all fit in Latin-1, else UTF-16LE),
// and the index is an open-addressing table of hash and id pairs. Texts are
// hashed and compared in that stored form, so a text reads the same whether it
// arrives as Latin-1 or as UTF-16.
//
// Such a table is far larger than the processor's caches, and looking a text
// up waits for memory. So texts are taken a few at a time: a text's place in
// the index is fetched as the text arrives and looked at only when the batch
// is full, and the waits of a batch overlap instead of following one another.
// A text's id is written where the caller wants it once the batch is settled.
#include <QByteArray>
#include <QLatin1String>
#include <QStringView>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace xls {

class SharedStrings {
public:
    SharedStrings() = default;
    SharedStrings(const SharedStrings &) = delete;
    SharedStrings &operator=(const SharedStrings &) = delete;

    // Counts one reference to the text; its id goes into target at offset at
    // (four bytes, little-endian) once its batch settles. target must outlive
    // the next settle().
    void queue(QStringView text, QByteArray &target, qsizetype at);
    void queue(QLatin1String text, QByteArray &target, qsizetype at);
    // Settles the texts still waiting, adding those met for the first time.
    void settle();
    // Room for this many texts, some of them repeated, ahead of their coming.
    void reserve(size_t texts);

    std::uint32_t count() const { return std::uint32_t(m_starts.size()); }
    std::uint32_t references() const { return m_references; }
    size_t bytes() const { return m_bytes.size(); } // of all strings as stored, headers included

    static constexpr int kHeaderBytes = 3; // length (two bytes) and option byte
    // A string as stored: its header, its characters' bytes and how wide one
    // character is.
    struct Stored {
        const char *header;
        const char *bytes;
        qsizetype characters;
        bool wide; // two bytes a character
    };
    Stored at(std::uint32_t id) const;

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t idPlusOne = 0; // 0: free
    };
    struct Waiting {
        std::uint32_t hash;
        std::uint32_t start; // in m_waitingBytes
        std::uint32_t size;  // bytes
        bool wide;
        QByteArray *target;
        qsizetype at;
    };
    struct FreeSlots {
        void operator()(Slot *table) const { std::free(table); }
    };
    static constexpr size_t kBatch = 16;

    void wait(std::uint32_t start, bool wide, QByteArray &target, qsizetype at);
    std::uint32_t add(const char *bytes, std::uint32_t size, bool wide, std::uint32_t hash);
    bool equals(std::uint32_t id, const char *bytes, std::uint32_t size, bool wide) const;
    void rehash(size_t size); // a power of two

    std::vector<char> m_bytes;
    std::vector<std::uint64_t> m_starts; // where each string's header starts
    // Zeroed by the allocator, so a large table costs nothing until used.
    std::unique_ptr<Slot[], FreeSlots> m_slots;
    size_t m_slotCount = 0;
    std::vector<Waiting> m_waiting;
    std::vector<char> m_waitingBytes;
    std::uint32_t m_references = 0;
};

} // namespace xls
