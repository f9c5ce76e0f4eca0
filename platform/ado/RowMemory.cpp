#include "platform/ado/RowMemory.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <sys/mman.h>

namespace ado {

namespace {

constexpr size_t kFirstPiece = size_t(16) << 10;
// What stays reserved between results: enough for the rows a screen shows
// again and again, not so much that an idle program holds a large result.
constexpr size_t kKeptSlabLimit = 64;

size_t roundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// A mapping of size bytes aligned to a slab, so that huge pages can back it.
char *mapAligned(size_t size)
{
    const size_t span = size + RowMemory::kSlabSize;
    void *p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t start = uintptr_t(p);
    const uintptr_t aligned = roundUp(start, RowMemory::kSlabSize);
    if (aligned > start)
        munmap(p, aligned - start);
    const size_t tail = span - (aligned - start) - size;
    if (tail > 0)
        munmap(reinterpret_cast<void *>(aligned + size), tail);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<char *>(aligned);
}

class SlabShelf {
public:
    char *take()
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_slabs.empty()) {
                char *slab = m_slabs.back();
                m_slabs.pop_back();
                return slab;
            }
        }
        return mapAligned(RowMemory::kSlabSize);
    }
    void give(char *slab)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_slabs.size() < kKeptSlabLimit) {
                m_slabs.push_back(slab);
                return;
            }
        }
        munmap(slab, RowMemory::kSlabSize);
    }
    size_t count()
    {
        std::lock_guard lock(m_mutex);
        return m_slabs.size();
    }

private:
    std::mutex m_mutex;
    std::vector<char *> m_slabs;
};

SlabShelf &shelf()
{
    // Never destroyed: results may outlive the statics of the program.
    static SlabShelf *s = new SlabShelf;
    return *s;
}

} // namespace

RowMemory::~RowMemory()
{
    for (const Piece &p : m_pieces) {
        switch (p.source) {
        case Source::Heap: ::operator delete(p.at); break;
        case Source::Slab: shelf().give(p.at); break;
        case Source::Mapping: munmap(p.at, p.size); break;
        }
    }
}

size_t RowMemory::keptSlabs() { return shelf().count(); }

void RowMemory::addPiece(size_t atLeast)
{
    // Pieces grow with the result: a three-row lookup takes a few kilobytes,
    // a large result whole slabs.
    const size_t wanted = std::max({atLeast, kFirstPiece, m_reserved});
    Piece piece{};
    if (wanted < kSlabSize) {
        piece = {static_cast<char *>(::operator new(wanted)), wanted, Source::Heap};
    } else if (atLeast <= kSlabSize) {
        piece = {shelf().take(), kSlabSize, Source::Slab};
    } else {
        const size_t size = roundUp(atLeast, kSlabSize);
        piece = {mapAligned(size), size, Source::Mapping};
    }
    m_pieces.push_back(piece);
    m_reserved += piece.size;
    m_next = piece.at;
    m_end = piece.at + piece.size;
}

char *RowMemory::allocate(size_t bytes)
{
    bytes = roundUp(std::max<size_t>(bytes, 1), 8);
    if (size_t(m_end - m_next) < bytes)
        addPiece(bytes);
    char *at = m_next;
    m_next += bytes;
    return at;
}

} // namespace ado
