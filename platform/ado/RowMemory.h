#pragma once
// Memory for one result, handed out by a bump pointer. A small result lives
// in a few small pieces; a large one in slabs of 2 MB that the system can back
// with one huge page each, so a million rows cost a hundred page faults
// rather than fifty thousand. Slabs a finished result gives back are kept
// (up to a bound) for the next result, which then needs no fresh pages at all.
#include <cstddef>
#include <vector>

namespace ado {

class RowMemory {
public:
    static constexpr size_t kSlabSize = size_t(2) << 20;

    RowMemory() = default;
    RowMemory(const RowMemory &) = delete;
    RowMemory &operator=(const RowMemory &) = delete;
    ~RowMemory();

    // bytes, 8-aligned and uninitialised, valid as long as this object.
    char *allocate(size_t bytes);

    // How many slabs wait for the next result (for tests).
    static size_t keptSlabs();

private:
    enum class Source { Heap, Slab, Mapping };
    struct Piece {
        char *at;
        size_t size;
        Source source;
    };
    void addPiece(size_t atLeast);

    std::vector<Piece> m_pieces;
    size_t m_reserved = 0; // bytes of all pieces, which sizes the next one
    char *m_next = nullptr;
    char *m_end = nullptr;
};

} // namespace ado
