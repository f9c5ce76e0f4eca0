#pragma once
// Room for one of the writer's large tables (cell records, shared strings,
// their index), filled from its start, in large pages where the system has them.
//
// An export of a full sheet fills tens of megabytes that did not exist a moment
// before. In pages of 4 KB every first touch is a fault of its own, and under a
// virtual machine those faults cost more than the writing does; pages of 2 MB
// take a five-hundredth of them and keep the index's scattered reads within
// the address cache. Room asked for ahead is only address space until written,
// and bytes never written read as zeros.
#include <cstddef>
#include <cstring>

namespace xls {

class LargeBuffer {
public:
    LargeBuffer() = default;
    ~LargeBuffer();
    LargeBuffer(LargeBuffer &&other) noexcept;
    LargeBuffer &operator=(LargeBuffer &&other) noexcept;
    LargeBuffer(const LargeBuffer &) = delete;
    LargeBuffer &operator=(const LargeBuffer &) = delete;

    // Room for bytes in all; what is held stays as it is. Throws std::bad_alloc.
    void reserve(size_t bytes);
    // n more bytes at the end.
    char *grow(size_t n)
    {
        if (n > m_capacity - m_size)
            reserve(m_size + n < 2 * m_capacity ? 2 * m_capacity : m_size + n);
        char *at = m_data + m_size;
        m_size += n;
        return at;
    }
    void append(const void *bytes, size_t n)
    {
        if (n)
            std::memcpy(grow(n), bytes, n);
    }

    char *data() { return m_data; }
    const char *data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    char *m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0; // of the mapping
};

} // namespace xls
