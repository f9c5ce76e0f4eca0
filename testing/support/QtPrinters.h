#pragma once
// Readable failure messages for Qt values in GoogleTest: a text as its text,
// not as the bytes of its characters. Every test program includes this
// before its first line (qm_add_test), so that every comparison finds it.
#include <iosfwd>

class QByteArray;
class QDateTime;
class QRect;
class QString;

void PrintTo(const QString &text, std::ostream *out);
// Short byte strings as text, longer ones by their size.
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QDateTime &time, std::ostream *out);
// A place on the screen as its corner and size, not as the bytes of its coordinates.
void PrintTo(const QRect &rect, std::ostream *out);
