#include "platform/xls/LargeBuffer.h"

#include <cstdint>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace xls {

namespace {
constexpr size_t kLargePage = size_t(2) << 20;

size_t pageSize()
{
    static const size_t size = size_t(::sysconf(_SC_PAGESIZE));
    return size;
}

size_t roundUp(size_t n, size_t to)
{
    return (n + to - 1) / to * to;
}

// A fresh mapping of size bytes, started on a large page's boundary when it
// spans one, so that the whole of it can be held in large pages.
char *map(size_t size)
{
    const size_t slack = size >= kLargePage ? kLargePage : 0;
    void *raw = ::mmap(nullptr, size + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    auto *start = static_cast<char *>(raw);
    if (slack) {
        auto *aligned = reinterpret_cast<char *>(roundUp(reinterpret_cast<std::uintptr_t>(start), kLargePage));
        if (aligned > start)
            ::munmap(start, size_t(aligned - start));
        if (const size_t tail = slack - size_t(aligned - start))
            ::munmap(aligned + size, tail);
        start = aligned;
        // Only a hint: a system without large pages gives small ones.
        ::madvise(start, size, MADV_HUGEPAGE);
    }
    return start;
}
} // namespace

LargeBuffer::~LargeBuffer()
{
    if (m_data)
        ::munmap(m_data, m_capacity);
}

LargeBuffer::LargeBuffer(LargeBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
{}

LargeBuffer &LargeBuffer::operator=(LargeBuffer &&other) noexcept
{
    if (this != &other) {
        LargeBuffer gone(std::move(*this));
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

void LargeBuffer::reserve(size_t bytes)
{
    if (bytes <= m_capacity)
        return;
    const size_t capacity = roundUp(bytes, bytes >= kLargePage ? kLargePage : pageSize());
    char *data = map(capacity);
    if (m_data) {
        std::memcpy(data, m_data, m_size);
        ::munmap(m_data, m_capacity);
    }
    m_data = data;
    m_capacity = capacity;
}

} // namespace xls
