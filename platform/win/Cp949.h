#pragma once
// The Korean ANSI code page (949) as the system counts and codes text: ASCII one
// byte, Hangul and other double-byte characters two. A character the code page
// cannot hold becomes the one replacement byte "?" (63).
#include <QByteArray>
#include <QChar>
#include <QString>

namespace win {

int cp949Length(const QString &text);
QByteArray toCp949(const QString &text);
QString fromCp949(const QByteArray &bytes);

// The character's code as the runtime's character-code function gives it: a
// single byte 0..255; a double byte lead * 256 + trail read as a signed 16-bit
// value (so every Hangul syllable is negative); an unmappable character 63.
int cp949Code(QChar c);

// The longest leading part of text whose cp949 length is at most maxBytes,
// never splitting a double-byte character.
QString cp949Prefix(const QString &text, int maxBytes);

} // namespace win
