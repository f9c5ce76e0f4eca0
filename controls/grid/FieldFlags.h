#pragma once
// The grid control's column flag words: word i describes column i + 1.
// Words written before the grid is prepared survive the preparation, which
// only pads the list to the grid's columns; a word that is missing reads 0,
// so no routine that walks the columns fails on a short list.
#include <cstdint>
#include <vector>

namespace QMOcx {

// Bits of a column flag word.
enum FieldFlagBit : int16_t {
    flagKey = 1,          // locked in loaded rows, editable in new ones
    flagLocked = 4,       // locked, pale yellow
    flagYearMonth = 8,    // fills append ".01"
    flagLockedAlways = 64, // locked, not subject to flagNoLockColour
    flagNoLockColour = 256, // keeps a flagLocked column out of sbSSUnLock2's colouring
};

// The bit test the system calls fnIsPart: -1 when any bit of part is set in tagVal.
inline int16_t fnIsPart(int16_t tagVal, int16_t part) { return (tagVal & part) != 0 ? -1 : 0; }

class FieldFlags {
public:
    // FieldProperty: stores the word at the append index and advances it.
    void append(int16_t word);
    // SetFieldProperty: the list ends at index, which gets the word; raises 9 for a negative index.
    void set(int index, int16_t word);
    // GetFieldProperty: raises 9 outside the list.
    int16_t at(int index) const;
    // The word of column col (1-based); 0 when the list holds none for it.
    int16_t ofColumn(int col) const;

    // The flag preparation: pads the list to columns words (keeping those there) once.
    void prepare(int columns);
    bool ready() const { return m_ready; }
    // A host that empties the grid to describe its columns again starts at column 1.
    void restartAppends() { m_appendIndex = 0; }

    int size() const { return int(m_words.size()); }
    int appendIndex() const { return m_appendIndex; }

private:
    std::vector<int16_t> m_words;
    int m_appendIndex = 0;
    bool m_ready = false;
};

} // namespace QMOcx
