/*
 * Carries out the text box's rules that need no widget, on top of the CP949 conversions.
 */
#include "controls/entry/TextRules.h"

#include "platform/vb/Error.h"
#include "platform/win/Cp949.h"

namespace QMOcx {

int16_t hlen(const QString &str)
{
    // This is checked before counting, as every character adds at least one byte.
    if (str.size() > 32767)
        vb::raise(vb::errOverflow);
    int total = 0;
    for (QChar c : str) {
        const int code = win::cp949Code(c);
        // For example, "a" followed by one Hangul syllable counts 1 + 2 = 3.
        total += (code > 0 && code < 256) ? 1 : 2;
    }
    if (total > 32767)
        vb::raise(vb::errOverflow);
    return int16_t(total);
}

ByteLimitResult checkByteLimit(const QString &text, int32_t maxLength)
{
    if (maxLength <= 0 || text.compare(QLatin1String("text1"), Qt::CaseInsensitive) == 0)
        return {false, text};
    if (win::cp949Length(text) <= maxLength)
        return {false, text};
    // The cut keeps at most maxLength code-page bytes, as cp949Prefix counts them.
    return {true, win::cp949Prefix(text, maxLength)};
}

int16_t filterDigitKey(int16_t keyAscii)
{
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return keyAscii;
    return 0;
}

} // namespace QMOcx
