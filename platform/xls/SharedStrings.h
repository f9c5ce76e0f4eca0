#pragma once
// The workbook's shared string table: every distinct cell text once, in the
// order first met, with the number of references to all of them.
//
// An export of a large grid meets a million texts, most of them distinct, so
// the table keeps them without an allocation per text: the characters sit in
// one block already in the form the file stores them (one byte a character
// when all fit in Latin-1, else UTF-16LE), and the index is an open-addressing
// table of hash and id pairs.
//
// Such a table is far larger than the processor's caches, and looking a text
// up waits for memory. So texts are taken a few at a time: a text's place in
// the index is fetched as the text arrives and looked at only when the batch
// is full, and the waits of a batch overlap instead of following one another.
// A text gets a ticket at once and its id once the batch is settled.
#include <QStringView>
#include <cstdint>
#include <vector>

namespace xls {

class SharedStrings {
public:
    // A ticket for the text's id; counts one reference.
    std::uint32_t queue(QStringView text);
    // Settles the texts still waiting; idOf needs it after the last queue.
    void settle();
    // The id of a queued text, adding it at its first use.
    std::uint32_t idOf(std::uint32_t ticket) const { return m_ids[ticket]; }
    void reserve(size_t strings);

    std::uint32_t count() const { return std::uint32_t(m_starts.size() - 1); }
    std::uint32_t references() const { return m_references; }
    size_t bytes() const { return m_bytes.size(); } // of all characters as stored

    // A string as stored: its characters' bytes and how wide one character is.
    struct Stored {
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
        std::uint32_t start; // in m_waitingChars
        std::uint32_t size;
    };
    static constexpr size_t kBatch = 16;

    std::uint32_t add(QStringView text, std::uint32_t hash);
    bool equals(std::uint32_t id, QStringView text) const;
    void rehash(size_t size); // a power of two

    std::vector<char> m_bytes;
    // Where each string's bytes start (shifted up one bit, the low bit set for
    // wide strings), with one more entry marking the end of the last.
    std::vector<std::uint64_t> m_starts{0};
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_ids; // by ticket
    std::vector<Waiting> m_waiting;
    std::vector<char16_t> m_waitingChars;
    std::uint32_t m_references = 0;
};

} // namespace xls
