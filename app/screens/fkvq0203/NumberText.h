#pragma once
// Display forms of the counted and weighed columns: "#,###" (0 decimals, 0
// shows empty) and "#,###.00" (2 decimals, no digit before the point below 1).
#include <QString>

#include <optional>

namespace fkvq0203 {

struct NumberMask {
    QString mask;
    int decimals;
};
extern const NumberMask kBoxesMask; // "#,###"
extern const NumberMask kKgMask;    // "#,###.00"

// A number in the mask's form.
QString formatNumber(double value, const NumberMask &mask);

// The same form built straight from the digits of a plain decimal text as
// the database delivers numbers ("1234", "-0.5"), which needs no rounding;
// nothing for any other text (more decimals than the mask, exponents,
// separators, blanks), which the caller formats as a number instead.
std::optional<QString> groupedDecimalText(const QString &text, const NumberMask &mask);

} // namespace fkvq0203
