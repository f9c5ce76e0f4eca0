#pragma once
// The workbook's shared string table: every distinct cell text once, in the
// order first met, with the number of references to all of them.
//
// An export of a large grid meets a million texts, most of them distinct, so
// the table keeps them without an allocation per text: the characters sit in
// one block already in the form the file stores them (one byte a character
// when all fit in Latin-1, else UTF-16LE), and the index is an open-addressing
// table of hash and id pairs.
#include <QStringView>
#include <cstdint>
#include <vector>

namespace xls {

class SharedStrings {
public:
    // The id of the text, adding it on first use; counts one reference.
    std::uint32_t add(QStringView text);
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
    bool equals(std::uint32_t id, QStringView text) const;
    void rehash(size_t size); // a power of two

    std::vector<char> m_bytes;
    // Where each string's bytes start (shifted up one bit, the low bit set for
    // wide strings), with one more entry marking the end of the last.
    std::vector<std::uint64_t> m_starts{0};
    std::vector<Slot> m_slots;
    std::uint32_t m_references = 0;
};

} // namespace xls
