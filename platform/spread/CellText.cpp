/*
 * Implements CellText's 16-byte storage. Byte 15 holds a two-bit tag and, for inline texts, a
 * six-bit length. Texts of up to 15 characters, each at or below 0xFF, are kept one byte a
 * character; other texts of up to 7 characters are kept as UTF-16 in the first 14 bytes; longer
 * ones go in a malloc'd block whose pointer sits at the start and whose length sits in bytes 8 to
 * 11. assign, copyFrom and release keep each heap-tagged text holding its own block.
 */
#include "platform/spread/CellText.h"

#include <cstdlib>
#include <new>

namespace spread {

namespace {
constexpr int kLatin1Capacity = 15;
constexpr int kUtf16Capacity = 7;

bool isLatin1(const QChar *chars, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (chars[i].unicode() > 0xFF)
            return false;
    return true;
}
} // namespace

void CellText::assign(const QChar *chars, qsizetype n)
{
    release();
    // Zeroing leaves the tag at kEmpty for an empty text and clears any beyond-figure marker left
    // in the length bits.
    std::memset(m_bytes, 0, sizeof m_bytes);
    if (n == 0)
        return;
    // "Hello" is stored byte for byte with tag 0x40 | 5 = 0x45. A three-character Korean name
    // fails isLatin1 and falls through to UTF-16 with tag 0x83.
    if (n <= kLatin1Capacity && isLatin1(chars, n)) {
        for (qsizetype i = 0; i < n; ++i)
            m_bytes[i] = static_cast<unsigned char>(chars[i].unicode());
        m_bytes[15] = kLatin1 | std::uint8_t(n);
        return;
    }
    if (n <= kUtf16Capacity) {
        std::memcpy(m_bytes, chars, size_t(n) * 2);
        m_bytes[15] = kUtf16 | std::uint8_t(n);
        return;
    }
    // A heap text's tag carries no length bits; its length is the 32-bit value at byte 8.
    auto *block = static_cast<char16_t *>(std::malloc(size_t(n) * 2));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(block, chars, size_t(n) * 2);
    const auto length = std::uint32_t(n);
    std::memcpy(m_bytes, &block, sizeof block);
    std::memcpy(m_bytes + 8, &length, sizeof length);
    m_bytes[15] = kHeap;
}

int CellText::size() const
{
    switch (tag()) {
    case kEmpty: return 0;
    case kHeap: return int(heapLength());
    default: return inlineLength();
    }
}

QString CellText::toString() const
{
    switch (tag()) {
    case kEmpty: return {};
    case kLatin1: return QString::fromLatin1(reinterpret_cast<const char *>(m_bytes), inlineLength());
    case kUtf16: {
        char16_t chars[kUtf16Capacity];
        std::memcpy(chars, m_bytes, size_t(inlineLength()) * 2);
        return QString(reinterpret_cast<const QChar *>(chars), inlineLength());
    }
    default: return QString(reinterpret_cast<const QChar *>(heap()), qsizetype(heapLength()));
    }
}

bool CellText::equals(const QString &text) const
{
    // Checking the size first lets each case below compare only the stored length.
    if (text.size() != size())
        return false;
    switch (tag()) {
    case kEmpty: return true;
    case kLatin1:
        // Latin-1 bytes can be compared directly with UTF-16 code units, because Latin-1 maps onto
        // the first 256 Unicode code points.
        for (int i = 0; i < inlineLength(); ++i)
            if (text.at(i).unicode() != m_bytes[i])
                return false;
        return true;
    case kUtf16: return std::memcmp(text.constData(), m_bytes, size_t(inlineLength()) * 2) == 0;
    default: return std::memcmp(text.constData(), heap(), size_t(heapLength()) * 2) == 0;
    }
}

void CellText::copyFrom(const CellText &other)
{
    // This copies the tag and any inline characters. For a heap text the copied pointer is then
    // replaced by a new block, so the two objects never share one. If allocation fails the bytes
    // are zeroed, so this object does not keep the other's pointer to free later.
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    if (other.tag() == kHeap) {
        const size_t bytes = size_t(other.heapLength()) * 2;
        auto *block = static_cast<char16_t *>(std::malloc(bytes));
        if (!block) {
            std::memset(m_bytes, 0, sizeof m_bytes);
            throw std::bad_alloc();
        }
        std::memcpy(block, other.heap(), bytes);
        std::memcpy(m_bytes, &block, sizeof block);
    }
}

void CellText::release()
{
    // Only heap texts own memory; callers zero or overwrite the bytes afterwards, so the freed
    // pointer is not read again.
    if (tag() == kHeap)
        std::free(heap());
}

} // namespace spread
