#pragma once
// Rules of the text entry box that need no widget: the code-page byte count,
// the byte-limit cut and the digits-only key filter.
#include <QString>
#include <cstdint>

namespace QMOcx {

// Bytes of a text in the Korean ANSI code page the way the box's hlen member
// counts them: a character that maps to one non-zero byte counts 1, anything
// else (Hangul, NUL) 2. Overflow (error 6) past 32767 characters.
int16_t hlen(const QString &str);

// What the byte-limit check does to a text after a change.
struct ByteLimitResult {
    bool tooLong = false; // the warning is due and the text was cut
    QString text;         // the text to keep (unchanged unless tooLong)
};

// maxLength 0 means no limit; the literal "text1" in any case is exempt, as
// a freshly placed box carries that text.
ByteLimitResult checkByteLimit(const QString &text, int32_t maxLength);

// Digits-only filter: the key code to pass on (0 drops it). Backspace and
// the ASCII digits pass.
int16_t filterDigitKey(int16_t keyAscii);

inline const QString &tooManyCharactersMessage()
{
    static const QString text = QStringLiteral("너무 많은 문자를 입력하였습니다!");
    return text;
}

} // namespace QMOcx
