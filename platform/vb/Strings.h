#pragma once
// Text functions with the runtime's 1-based positions. An impossible position or
// length (start below 1, negative length) raises error 5 as the runtime does.
#include <QString>

namespace vb {

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

// Position (1-based) of find in text at or after start, 0 when absent. An empty
// find gives start (0 when start is past the end).
int InStr(int start, const QString &text, const QString &find, CompareMethod compare = vbBinaryCompare);
int InStr(const QString &text, const QString &find, CompareMethod compare = vbBinaryCompare);
// Last position of find at or before start (-1: from the end), 0 when absent.
int InStrRev(const QString &text, const QString &find, int start = -1, CompareMethod compare = vbBinaryCompare);

QString Mid(const QString &text, int start);
QString Mid(const QString &text, int start, int length);
QString Left(const QString &text, int length);
QString Right(const QString &text, int length);

// Only blanks (U+0020) are trimmed, not tabs or line breaks.
QString Trim(const QString &text);
QString LTrim(const QString &text);
QString RTrim(const QString &text);

QString UCase(const QString &text);
QString LCase(const QString &text);
QString Space(int count);
QString String(int count, QChar c);
QString Replace(const QString &text, const QString &find, const QString &with);

} // namespace vb
