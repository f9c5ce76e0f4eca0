/*
 * Converts between QString and code page 949 bytes through iconv, using one converter per thread
 * and direction kept in thread_local storage. Converter::run pushes input through a 1024-byte
 * buffer and hands each unconvertible spot to a per-direction handler. Encoding writes '?' for
 * each bad UTF-8 sequence, and decoding writes U+FFFD for each skipped byte. Length, code and
 * prefix all go through toCp949, so they count exactly the bytes it writes.
 */
#include "platform/win/Cp949.h"

#include <cerrno>
#include <iconv.h>

namespace win {

namespace {

// One converter per thread and direction: opening one costs far more than a
// short conversion.
class Converter {
public:
    // On failure iconv_open returns iconv_t(-1), which is kept, so valid() is false and run
    // returns empty output.
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return m_cd != iconv_t(-1); }

    // Converts in; on an input it cannot convert calls onBad(in, left, out) which
    // must consume input and may append replacement output.
    template <typename OnBad>
    QByteArray run(const QByteArray &input, OnBad onBad)
    {
        QByteArray out;
        if (!valid())
            return out;
        out.reserve(input.size() * 2 + 8);
        // Null arguments reset the descriptor's shift state, so state left by an earlier call on
        // this thread cannot affect this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *in = const_cast<char *>(input.constData());
        size_t inLeft = size_t(input.size());
        char buffer[1024];
        while (inLeft > 0) {
            char *o = buffer;
            size_t oLeft = sizeof buffer;
            // iconv advances in and o even when it fails partway, so o - buffer is always the
            // count produced.
            const size_t r = iconv(m_cd, &in, &inLeft, &o, &oLeft);
            out.append(buffer, qsizetype(o - buffer));
            if (r != size_t(-1))
                break;
            // E2BIG only means the buffer filled. Once its bytes are appended, the loop resumes
            // from where iconv stopped.
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut at the end)
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            // The state was just reset, so conversion restarts cleanly after whatever the handler
            // skips.
            onBad(in, inLeft, out);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

Converter &encoder()
{
    // Each thread opens its own converter on first use and closes it when the thread exits, so
    // iconv's per-descriptor state is never shared.
    thread_local Converter c("CP949", "UTF-8");
    return c;
}

Converter &decoder()
{
    thread_local Converter c("UTF-8", "CP949");
    return c;
}

// Gives the byte count a UTF-8 lead announces, for example 3 for 0xEA. Continuation or invalid
// bytes give 1, so such a byte is skipped alone.
int utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool isAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray toCp949(const QString &text)
{
    // ASCII bytes are identical in CP949 and Latin-1, so no converter is needed.
    if (isAscii(text))
        return text.toLatin1();
    return encoder().run(text.toUtf8(), [](char *&in, size_t &left, QByteArray &out) {
        // min keeps a sequence cut off at the end from stepping past the input. The whole sequence
        // becomes a single '?'.
        const size_t n = std::min(left, size_t(utf8SequenceLength(static_cast<unsigned char>(*in))));
        in += n;
        left -= n;
        out.append('?');
    });
}

QString fromCp949(const QByteArray &bytes)
{
    const QByteArray utf8 = decoder().run(bytes, [](char *&in, size_t &left, QByteArray &out) {
        ++in;
        --left;
        out.append("\xEF\xBF\xBD"); // U+FFFD
    });
    return QString::fromUtf8(utf8);
}

int cp949Length(const QString &text)
{
    return int(toCp949(text).size());
}

int cp949Code(QChar c)
{
    const QByteArray b = toCp949(QString(c));
    // 'A' gives 65. For two bytes, a lead of 0xB0 and a trail of 0xA1 join as 45217, which as
    // int16 is 45217 - 65536 = -20319.
    if (b.size() == 1)
        return static_cast<unsigned char>(b[0]);
    if (b.size() == 2)
        return static_cast<int16_t>(static_cast<uint16_t>((static_cast<unsigned char>(b[0]) << 8)
                                                         | static_cast<unsigned char>(b[1])));
    // Any other length, such as an empty result from an invalid converter, gives 63.
    return '?';
}

QString cp949Prefix(const QString &text, int maxBytes)
{
    int used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character: keep its halves together.
        const qsizetype step = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int bytes = cp949Length(text.mid(i, step));
        // Each character is converted alone, and the loop stops at the first one that would
        // overflow. With maxBytes 3 and "a", a two-byte character, then "b", the running totals
        // are 1 and 3, then 4 stops it, so two characters are kept.
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        i += step;
    }
    return text.left(i);
}

} // namespace win
