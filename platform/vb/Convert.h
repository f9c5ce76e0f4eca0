#pragma once
// Number and text conversions with the classic runtime's rules.
#include <QString>
#include <cstdint>

namespace vb {

// Leading-number rule: blanks, tabs and line feeds ignored (a carriage return
// ends the number); the longest leading part that forms a number (sign,
// digits, one ".", exponent with E or D; &H / &O prefixes) is read; no number
// gives 0. "1,234" reads 1. A magnitude beyond a double raises error 6.
double Val(const QString &text);

// Standard text form of a double: at most 15 significant digits, no group
// separators, no trailing point, exponent form below 1E-4 and from 1E+15
// ("1E-05", "1.5E+20"); the decimal point is "." as on the Korean locale.
QString CStr(double value);
// The same for a single-precision value: 7 significant digits.
QString CStrSingle(float value);

// Banker's rounding to the nearest integer, as every integer conversion does.
double roundHalfEven(double value);

// Integer conversions: half-even rounding, error 6 (Overflow) out of range.
int16_t CInt(double value);
int32_t CLng(double value);

// Text to number as CDbl does: the whole text must be a number (blanks around,
// group commas and &H / &O allowed), else error 13 (Type mismatch).
double CDbl(const QString &text);
bool isNumeric(const QString &text);

} // namespace vb
