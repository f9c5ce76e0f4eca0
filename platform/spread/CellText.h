#pragma once
// The text of one cell in 16 bytes. Short texts live inline (up to 15 Latin-1
// or 7 UTF-16 characters, which covers codes, numbers and most Korean names);
// longer ones in one heap block. A grid of 100 000 × 20 short texts thus costs
// no allocation per cell.
#include <QString>
#include <cstdint>
#include <cstring>

namespace spread {

class CellText {
public:
    CellText() { std::memset(m_bytes, 0, sizeof m_bytes); }
    explicit CellText(const QString &text) : CellText() { assign(text); }
    CellText(const CellText &other) : CellText() { copyFrom(other); }
    CellText(CellText &&other) noexcept
    {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memset(other.m_bytes, 0, sizeof other.m_bytes);
    }
    CellText &operator=(const CellText &other)
    {
        if (this != &other) {
            release();
            copyFrom(other);
        }
        return *this;
    }
    CellText &operator=(CellText &&other) noexcept
    {
        if (this != &other) {
            release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            std::memset(other.m_bytes, 0, sizeof other.m_bytes);
        }
        return *this;
    }
    ~CellText() { release(); }

    void assign(const QString &text) { assign(text.constData(), text.size()); }
    void assign(const QChar *chars, qsizetype n);
    void clear()
    {
        release();
        std::memset(m_bytes, 0, sizeof m_bytes);
    }

    bool isEmpty() const { return tag() == kEmpty; }
    // An empty text standing for a figure no digits can show: +1 beyond the
    // largest double, −1 beyond the smallest, 0 for any other text. It shows,
    // copies and exports as the empty text it is, but it merges with the same
    // figure beside it as two equal figures would.
    void setBeyondFigure(int sign)
    {
        clear();
        m_bytes[15] = sign > 0 ? kBeyondPlus : sign < 0 ? kBeyondMinus : 0;
    }
    int beyondFigure() const
    {
        if (tag() != kEmpty)
            return 0;
        return inlineLength() == kBeyondPlus ? 1 : inlineLength() == kBeyondMinus ? -1 : 0;
    }
    int size() const;
    QString toString() const;
    bool equals(const QString &text) const;
    // Hands the characters to use without building a QString: a QLatin1String
    // for texts kept one byte a character, else a QStringView (an inline one
    // copied out first, as its bytes need not sit on a two-byte boundary).
    template <class Use> decltype(auto) read(Use &&use) const
    {
        switch (tag()) {
        case kEmpty: return use(QStringView());
        case kLatin1: return use(QLatin1String(reinterpret_cast<const char *>(m_bytes), inlineLength()));
        case kUtf16: {
            char16_t chars[7];
            std::memcpy(chars, m_bytes, size_t(inlineLength()) * 2);
            return use(QStringView(chars, inlineLength()));
        }
        default: return use(QStringView(heap(), qsizetype(heapLength())));
        }
    }
    size_t heapBytes() const { return tag() == kHeap ? size_t(heapLength()) * 2 : 0; }

private:
    enum : std::uint8_t { kEmpty = 0, kLatin1 = 0x40, kUtf16 = 0x80, kHeap = 0xC0 };
    // Kept in an empty text's length bits, which it has no other use for.
    enum : std::uint8_t { kBeyondPlus = 1, kBeyondMinus = 2 };
    std::uint8_t tag() const { return m_bytes[15] & 0xC0; }
    std::uint8_t inlineLength() const { return m_bytes[15] & 0x3F; }
    char16_t *heap() const
    {
        char16_t *p;
        std::memcpy(&p, m_bytes, sizeof p);
        return p;
    }
    std::uint32_t heapLength() const
    {
        std::uint32_t n;
        std::memcpy(&n, m_bytes + 8, sizeof n);
        return n;
    }
    void copyFrom(const CellText &other);
    void release();

    // The pointer is kept by memcpy so that a cell packs to 20 bytes.
    unsigned char m_bytes[16];
};

} // namespace spread
