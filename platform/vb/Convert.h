#pragma once
// Number and text conversions with the classic runtime's rules.
#include <QString>
#include <cstdint>

namespace vb {

// Leading-number rule: blanks, tabs and line feeds ignored; the longest leading
// part that forms a number (sign, digits, one ".", exponent; &H / &O prefixes)
// is read; no number gives 0. "1,234" reads 1.
double Val(const QString &text);

// Standard text form of a double: at most 15 significant digits, no group
// separators, no trailing point, exponent form for very large/small magnitudes.
QString CStr(double value);

// Banker's rounding to the nearest integer, as every integer conversion does.
double roundHalfEven(double value);

// Integer conversions: half-even rounding, error 6 (Overflow) out of range.
int16_t CInt(double value);
int32_t CLng(double value);

// Text to number as CDbl does: the whole text must be a number (blanks around
// allowed, group commas allowed), else error 13 (Type mismatch).
double CDbl(const QString &text);
bool isNumeric(const QString &text);

} // namespace vb
